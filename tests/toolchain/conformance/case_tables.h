#pragma once
// The shapes of the case tables and the loops that run them: each operand passes through
// Opaque, so the operation itself runs on the machine under test.
#include <cstddef>
#include <string_view>

#include "tests/toolchain/conformance/report.h"

template <typename T, typename R = T>
struct BinaryCase {
  T a;
  T b;
  R expected;
};

template <typename T, typename R = T>
struct UnaryCase {
  T a;
  R expected;
};

template <typename T, typename R, size_t N, typename Operation>
void CheckEach(Report& report, std::string_view name, const BinaryCase<T, R> (&cases)[N],
               Operation operation) {
  for (const auto& c : cases) {
    report.Check(name, c.a, c.b, static_cast<R>(operation(Opaque(c.a), Opaque(c.b))),
                 c.expected);
  }
}

template <typename T, typename R, size_t N, typename Operation>
void CheckEach(Report& report, std::string_view name, const UnaryCase<T, R> (&cases)[N],
               Operation operation) {
  for (const auto& c : cases) {
    report.Check(name, c.a, static_cast<R>(operation(Opaque(c.a))), c.expected);
  }
}
