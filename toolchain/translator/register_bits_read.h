#pragma once
// Which bits of a register the code after a line can read. Two translations build bits the
// MSP430 defines but a program often never reads: a copy of the status word, of which the
// back end reads one flag (C with AND #1, Z after one RRA), and the high byte that a byte
// operation clears in its register, which a byte compare or store then ignores. Each costs
// the 8086 instructions, which are left out where no path reads the bits.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "toolchain/translator/msp430_line.h"

namespace i8086 {

// The bits of `bits` that register `reg`, as written by line `at`, can be read by any path
// after it; all of them where a path does with the register what the walk does not follow
// (reads it whole, passes it to a call, returns it, jumps through a table).
uint16_t BitsRead(const std::vector<msp430::Line>& lines,
                  const std::map<std::string, size_t>& labels, size_t at, int reg, uint16_t bits);

}  // namespace i8086
