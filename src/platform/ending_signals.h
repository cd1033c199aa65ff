#pragma once
// The signals that end the program: SIGTERM, SIGHUP, SIGINT, SIGQUIT,
// SIGUSR1, SIGUSR2, SIGALRM, SIGPIPE, SIGXFSZ, SIGXCPU, SIGVTALRM, SIGPROF
// and the faults (SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT, SIGSYS,
// SIGTRAP). On each the hook runs (the terminal's modes are put back), a
// print command is ended with its whole process group (SIGTERM, then
// SIGKILL after a second), a half-written temporary file is removed, and
// the program ends as the signal would have ended it: status 128 + N.

namespace addrlist {

// Installs the handlers; safe to call more than once.
void installEndingSignalHandlers();
// Ends the program as an ending signal does, also where no signal came (the
// terminal is gone, which ends it as a hang-up); async-signal-safe.
[[noreturn]] void endAsSignalled(int signalNumber);
// The hook runs first on an ending signal; it must be async-signal-safe.
void setBeforeEndingHook(void (*hook)());

}  // namespace addrlist
