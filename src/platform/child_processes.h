#pragma once
// The child processes that must not outlive the program when a signal ends
// it: a print command, for one. Safe to use from a signal handler.
#include <sys/types.h>

namespace addrlist {

void registerChildToEnd(pid_t child);
void unregisterChildToEnd(pid_t child);
// Sends SIGTERM to the process groups that the registered children lead;
// async-signal-safe.
void endRegisteredChildren();

}  // namespace addrlist
