/*
 * Chains the reset functions of forms, probes, findings and diagnosis.
 */
#include "app/program_reset.h"

#include "app/diagnosis.h"
#include "app/findings.h"
#include "probes/probe_state.h"
#include "screens/forms/forms.h"

void ResetProgram() {
  ResetFormsFacility();
  ResetProbeState();
  ResetFindings();
  ResetDiagnosisBuffers();
}
