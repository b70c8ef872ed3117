#pragma once
// Block operations on the 80x25 text screen's memory (video_memory.S): a whole screen
// saved or restored with one string move each, and the runs of cells that differ from
// the program's screen found with string compares and written in one move each.
// `segment` is that of text memory (B800h, or B000h on a monochrome adapter); `cells`
// lie in the program's data segment, row after row, in text memory's own layout
// (character, then attribute). The routines take their arguments on the stack.
#include <cstdint>

#include "platform/console.h"

extern "C" {
// Both compare the cells from the pair that holds `from` up to `end`, an even cell
// number no greater than kCells (a row's start), two at a time.
// The first cell of that pair on where text memory differs from `cells`, or `end` where
// none does.
[[gnu::regparm(0)]] int VideoFirstDifference(const console::Cell* cells, uint16_t segment, int from,
                                             int end);
// The even cell where a run of changes that starts in the pair holding `from` ends: the
// first pair text memory holds already that begins 48 such pairs in a row (`end` where
// the run reaches it). A run thus takes in shorter gaps of unchanged cells, and one
// unchanged cell at either end.
[[gnu::regparm(0)]] int VideoRunEnd(const console::Cell* cells, uint16_t segment, int from, int end);
// cells[from] to cells[from + count - 1] into text memory at the same places.
[[gnu::regparm(0)]] void VideoWrite(const console::Cell* cells, uint16_t segment, int from, int count);
// All of text memory's screen into `cells`.
[[gnu::regparm(0)]] void VideoRead(console::Cell* cells, uint16_t segment);
}
