/*
 * Defines the shared findings, which start out with no problem recorded.
 */
#include "app/findings.h"

uint16_t CriticalBits = 0;
uint16_t WarningBits = 0;
bool NoReport = false;

void ResetFindings() {
  CriticalBits = 0;
  WarningBits = 0;
  NoReport = false;
}
