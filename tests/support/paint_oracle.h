#pragma once
// The painting oracle: whenever the headless console's screen must be right (after each
// ShowScreen, at each wait for input, after each facility operation a test or fuzzer
// makes), it must equal, cell for cell and attribute for attribute, the screen painted
// from scratch from the facility's state. A difference throws PaintMismatch, which no
// code under test catches: the test or the fuzzer fails with where the cells differ.
#include <stdexcept>
#include <string>

namespace paint_oracle {

struct PaintMismatch : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Has the headless console call the oracle at each ShowScreen, wait and release.
void Install();

// Compares now; `when` names the moment in the message. While the facility does not hold
// the screen, the console shows what is not the facility's, and nothing is compared.
void Check(const char* when);

}  // namespace paint_oracle
