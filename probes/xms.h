#pragma once
// The extended-memory (XMS) driver: found through the multiplex interrupt 2Fh and asked
// through its control function, a far entry point the driver hands out.
#include <cstdint>

#include "platform/real_mode.h"

// Nonzero once DetectXmsDriver has found a driver (it is decremented, so it becomes -1).
extern int16_t XmsPresent;
// The driver's control function; valid only while XmsPresent is nonzero.
extern real_mode::FarAddress XmsEntry;

// 0 when a driver answered, -1 when none did.
int16_t DetectXmsDriver();
// Function 00h: the version (AX) and the driver's revision (BX), one byte each, passed on
// as the driver gives them (binary-coded decimal, not decoded). Nothing is written while no
// driver has been found.
void GetXmsVersion(int16_t& version_major, int16_t& version_minor, int16_t& revision_major,
                   int16_t& revision_minor);
// Function 08h: the total free extended memory (DX) in kilobytes, whatever error the driver
// reports. Nothing is written while no driver has been found.
void GetXmsFreeMemory(uint16_t& free_kb);
