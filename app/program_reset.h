#pragma once
// The whole program back to how it starts: the state each module keeps for the whole run.
// A real start gets it from the loader; the tests run the program many times in one
// process and reset it in between with this one call, so that no module is forgotten.

// The forms facility, the probes' state, the findings and the diagnosis's buffers, each
// as at program start.
void ResetProgram();
