#pragma once
// Block operations on the 80x25 text screen's memory (video_memory.S): a whole screen
// saved or restored with one string move each, and the runs of cells that differ from
// the program's screen found with string compares and written in one move each.
// `segment` is that of text memory (B800h, or B000h on a monochrome adapter); `cells`
// lie in the program's data segment, row after row, in text memory's own layout
// (character, then attribute). `from` and `end` are cell numbers, `end` no greater than
// kCells.
#include <cstdint>

#include "platform/console.h"

extern "C" {
// The first cell from `from` on where text memory differs from `cells`, or `end` where
// none does.
uint16_t VideoFirstDifference(const console::Cell* cells, uint16_t segment,
                                                  uint16_t from, uint16_t end);
// Where a run of changes that starts at `from` ends: the first cell text memory holds
// already that begins 97 such cells in a row (`end` where the run reaches it). A run thus
// takes in shorter gaps of unchanged cells.
uint16_t VideoRunEnd(const console::Cell* cells, uint16_t segment,
                                         uint16_t from, uint16_t end);
// cells[from] up to cells[end] into text memory at the same places.
void VideoWrite(const console::Cell* cells, uint16_t segment, uint16_t from,
                                    uint16_t end);
// All of text memory's screen into `cells`.
void VideoRead(console::Cell* cells, uint16_t segment);
}
