#pragma once
// Start-up, dispatch and the way back to the menu program.
#include "app/hand_over.h"

namespace addrlist {

struct Run;

// Carries out the run for the context in run.context. Without a context it
// clears the screen and ends; otherwise it hands control to MENU, which
// returns here only in tests. Returns the program's exit status.
int runProgram(Run& run, const MenuHandOver& handOver);

}  // namespace addrlist
