#pragma once
// Block operations on the 80x25 text screen's memory (video_memory.S): a whole screen
// saved or restored with one string move each, and the runs of cells that differ from
// the program's screen found with string compares and written in one move each.
// `segment` is that of text memory (B800h, or B000h on a monochrome adapter); `cells`
// lie in the program's data segment, row after row, in text memory's own layout
// (character, then attribute).
#include <cstdint>

#include "platform/console.h"

extern "C" {
// The first cell at or after `from` (at most kCells) where text memory differs from
// `cells`, or kCells where none does.
int VideoFirstDifference(const console::Cell* cells, uint16_t segment, int from);
// The first cell at or after `from` where text memory equals `cells` again, or kCells.
int VideoRunEnd(const console::Cell* cells, uint16_t segment, int from);
// cells[from] to cells[from + count - 1] into text memory at the same places.
void VideoWrite(const console::Cell* cells, uint16_t segment, int from, int count);
// All of text memory's screen into `cells`.
void VideoRead(console::Cell* cells, uint16_t segment);
}
