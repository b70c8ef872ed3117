#pragma once
// The probe module's state (XmsPresent, XmsEntry, VesaInfoBuffer) lives for the whole run.

// Back to the values of program start: no XMS driver found, the info block all zero.
void ResetProbeState();
