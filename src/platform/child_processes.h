#pragma once
// The child processes that must not outlive the run: the print command,
// which leads a process group of its own. Every process of that group is
// part of the run (the shell, what it starts, what those leave behind), so
// the group as a whole is ended: SIGTERM first, then SIGKILL for what is
// still there after a grace of one second. A command that wants work of its
// own to go on after the run starts it in a session of its own (setsid).
// Safe to use from a signal handler.
#include <sys/types.h>

namespace addrlist {

// How long the processes of a group have after SIGTERM before SIGKILL,
// in milliseconds: enough for a spooler's client to clean up, short enough
// that the program ends at once for the user.
inline constexpr int kGroupEndingGraceMs = 1000;

// `leader` leads the process group to end when the program ends; it stays
// registered after it has been reaped, for the rest of its group.
void registerChildToEnd(pid_t leader);
void unregisterChildToEnd(pid_t leader);
// Ends every process of the group that `leader` leads (SIGTERM, the grace,
// SIGKILL) and reaps `leader` when it has not been reaped yet. Returns when
// none is left (kill(-group, 0) fails), or at most half a second after
// the SIGKILL. Async-signal-safe.
void endProcessGroup(pid_t leader);
// endProcessGroup for the registered group; async-signal-safe.
void endRegisteredChildren();

}  // namespace addrlist
