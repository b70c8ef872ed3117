#pragma once
// Which bits of the MSP430's status word a program reads after copying it into a
// register: the back end copies SR to turn one flag into a value (C with AND #1, Z with one
// RRA first, N with two), and building the bits nobody reads would cost the 8086 a jump
// and a LEA each.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "toolchain/translator/msp430_line.h"

namespace i8086 {

// The status-word bits (of C bit 0, Z bit 1, N bit 2, V bit 8) that any path after line
// `at`, which copied SR into `reg`, can read; all four where a path does with the register
// what the analysis does not follow.
uint16_t StatusBitsRead(const std::vector<msp430::Line>& lines,
                        const std::map<std::string, size_t>& labels, size_t at, int reg);

}  // namespace i8086
