#pragma once
// The number-to-text functions every shown number passes through, and the texts built
// from them: versions and the mode line of a hi-colour mode.
#include <cstdint>

#include "screens/forms/types/capacities.h"
#include "screens/forms/types/fixed_text.h"

using NumberText = FixedText<capacity::kNumberText>;
using VersionNumberText = FixedText<capacity::kVersionText>;
using ModeLineText = FixedText<capacity::kListItem>;

// The signed decimal form without its sign position: 640 gives "640", 0 gives "0" and a
// negative value gives the digits of its absolute value with no sign (-5 gives "5").
NumberText IntText(int16_t value);
NumberText LongText(int32_t value);

// Two bytes joined by ".", each as plain decimal digits (3 and 95 give "3.95").
VersionNumberText VersionText(int16_t major, int16_t minor);

enum class HiColourDepth : uint8_t { Bits15 = 15, Bits16 = 16 };

// "Mode  110h 640 x 480 32,768 Colors, 15 Bit Per Pixel": the mode number in upper-case
// hex right-aligned after "Mode " (a four-digit number stands alone), the X resolution
// padded to 4, " x ", the Y resolution, and the colour count of the depth.
ModeLineText ModeLine(uint16_t mode_number, uint16_t x_resolution, uint16_t y_resolution,
                      HiColourDepth depth);
