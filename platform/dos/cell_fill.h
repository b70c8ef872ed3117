#pragma once
// The program's own cells filled and written by string instructions, a cell a step
// (cell_fill.S), for the console's FillCells and WriteCells.
#include <cstdint>

#include "platform/console.h"

extern "C" {
void FillCellWords(console::Cell* at, uint16_t cell, uint16_t count);
void WriteTextCells(console::Cell* at, const char* text, uint16_t count,
                                        uint8_t attribute);
}
