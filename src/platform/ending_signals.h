#pragma once
// The signals that end the program: SIGTERM, SIGHUP, SIGINT, SIGQUIT,
// SIGUSR1, SIGUSR2, SIGALRM, SIGPIPE, SIGXFSZ, SIGXCPU, SIGVTALRM, SIGPROF
// and the faults (SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT, SIGSYS,
// SIGTRAP). On each the hook runs (the terminal's modes are put back), a
// print command is ended, a half-written temporary file is removed, and the
// program ends as the signal would have ended it: status 128 + N.

namespace addrlist {

// Installs the handlers; safe to call more than once.
void installEndingSignalHandlers();
// The hook runs first on an ending signal; it must be async-signal-safe.
void setBeforeEndingHook(void (*hook)());

}  // namespace addrlist
