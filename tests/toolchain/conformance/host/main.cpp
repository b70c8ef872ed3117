/*
 * Starts RunConformance on the host and exits with its result.
 */
#include "tests/toolchain/conformance/report.h"

int main() { return RunConformance(); }
