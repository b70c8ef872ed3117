/*
 * Clears the XMS and VESA globals, so XMS queries return early again.
 */
#include "probes/probe_state.h"

#include "probes/vesa.h"
#include "probes/xms.h"

void ResetProbeState() {
  XmsPresent = 0;
  XmsEntry = {0, 0};
  VesaInfoBuffer.fill(0);
}
