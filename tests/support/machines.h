#pragma once
// The named machines the whole-program tests run on, each built on the simulated PC as
// ResetPc leaves it (an 80486 without drivers). A case that needs a variation installs it
// on top: a second InstallXmsDriver or InstallVesaBios replaces the first.
#include "platform/sim/sim_pc.h"

namespace machines {

// An S3 Trio64 VESA BIOS 1.2, OEM text "S3 Incorporated. Trio64": modes 100h (8 bits per
// pixel, so not listed), 110h (15 bits, 640 x 480), 111h (16 bits, 640 x 480) and 117h
// (16 bits, 1024 x 768), in that order.
sim::VesaBios S3Trio64Bios();

// Everything the software wants: the 80486, HIMEM 3.0 (revision 3.95) with 40000 KB free,
// a mouse driver 8.32, the Voyetra driver and S3Trio64Bios.
void BuildGoodS3Machine();

// An 80386 with HIMEM and the mouse driver but no Voyetra driver, and a VESA BIOS 1.2 with
// an 80-character OEM text and ten hi-colour modes (10Dh to 117h), two of them refused
// (10Fh and 115h, judged from the record of the mode before them) and the 24-bit 112h
// left out.
void BuildFair386();

}  // namespace machines
