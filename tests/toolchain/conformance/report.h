#pragma once
// What every case of the conformance program reports: one line with its name, its
// operands and the value it computed, and " expected " with the table's value when the
// two differ. The same lines come from the host and the 16-bit DOS program, so that the
// two outputs can be compared byte for byte beside the failure count.
#include <cstdint>
#include <string_view>
#include <type_traits>

// Writes the text to standard output; the host and DOS programs each bring their own.
extern "C" void WriteOutput(const char* text, uint16_t length);
// Ends a line as the platform's text files do.
extern "C" void WriteLineEnd();

// A value of one of the tested integer types, widened to 32 bits as its type widens.
struct CaseValue {
  uint32_t bits;
  bool is_signed;
};

template <typename T>
CaseValue ValueOf(T value) {
  if constexpr (std::is_signed_v<T>) {
    return {static_cast<uint32_t>(static_cast<int32_t>(value)), true};
  } else {
    return {static_cast<uint32_t>(value), false};
  }
}

// Hands a value through a volatile object, so that the optimiser cannot fold a case's
// operation at compile time.
template <typename T>
T Opaque(T value) {
  volatile T kept = value;
  return kept;
}

class Report {
 public:
  // "NAME OPERANDS... = VALUE", with " expected EXPECTED" when VALUE differs.
  void Check(std::string_view name, const CaseValue* operands, uint16_t operand_count,
             CaseValue value, CaseValue expected);

  template <typename T>
  void Check(std::string_view name, T value, T expected) {
    Check(name, nullptr, 0, ValueOf(value), ValueOf(expected));
  }
  template <typename T, typename R>
  void Check(std::string_view name, T a, R value, R expected) {
    const CaseValue operands[] = {ValueOf(a)};
    Check(name, operands, 1, ValueOf(value), ValueOf(expected));
  }
  template <typename T, typename R>
  void Check(std::string_view name, T a, T b, R value, R expected) {
    const CaseValue operands[] = {ValueOf(a), ValueOf(b)};
    Check(name, operands, 2, ValueOf(value), ValueOf(expected));
  }

  // The last line: "failed: N" in decimal.
  void WriteSummary() const;
  uint16_t Failures() const { return failures_; }

 private:
  uint16_t failures_ = 0;
};

// Each group of cases, in the order the program runs them.
void CheckArithmetic(Report& report);
void CheckCompares(Report& report);
void CheckShifts(Report& report);
void CheckDivision(Report& report);
void CheckControlFlow(Report& report);
void CheckAlgorithms(Report& report);
void CheckMemoryOperands(Report& report);
