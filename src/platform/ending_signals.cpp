#include "platform/ending_signals.h"

#include <csignal>
#include <unistd.h>

#include "platform/child_processes.h"
#include "platform/temporary_file_slot.h"

namespace addrlist {
namespace {

constexpr int kEndingSignals[] = {SIGTERM, SIGHUP,  SIGINT,    SIGQUIT, SIGUSR1, SIGUSR2, SIGALRM,
                                  SIGPIPE, SIGXFSZ, SIGXCPU,   SIGVTALRM, SIGPROF, SIGSEGV, SIGBUS,
                                  SIGFPE,  SIGILL,  SIGABRT,   SIGSYS,  SIGTRAP};

void (*volatile gBeforeEnding)() = nullptr;

// A stack of its own for the handler, so that a stack overflow (SIGSEGV)
// still puts the terminal back.
alignas(16) char gHandlerStack[64 * 1024];

extern "C" void onEndingSignal(int signalNumber) { endAsSignalled(signalNumber); }

}  // namespace

void endAsSignalled(int signalNumber) {
  if (auto hook = gBeforeEnding) hook();
  endRegisteredChildren();
  removeHeldTemporaryFile();
  // End as the signal would have ended the program: status 128 + signal.
  ::signal(signalNumber, SIG_DFL);
  sigset_t unblocked;
  sigemptyset(&unblocked);
  sigaddset(&unblocked, signalNumber);
  ::sigprocmask(SIG_UNBLOCK, &unblocked, nullptr);
  ::raise(signalNumber);
  ::_exit(128 + signalNumber);
}

void setBeforeEndingHook(void (*hook)()) { gBeforeEnding = hook; }

void installEndingSignalHandlers() {
  stack_t handlerStack {};
  handlerStack.ss_sp = gHandlerStack;
  handlerStack.ss_size = sizeof gHandlerStack;
  ::sigaltstack(&handlerStack, nullptr);
  struct sigaction action {};
  action.sa_handler = onEndingSignal;
  action.sa_flags = SA_ONSTACK;
  sigemptyset(&action.sa_mask);
  for (const int signalNumber : kEndingSignals) {
    struct sigaction before {};
    ::sigaction(signalNumber, nullptr, &before);
    // A signal that the program was started with ignored (as under nohup)
    // stays so.
    if (before.sa_handler == SIG_IGN) continue;
    ::sigaction(signalNumber, &action, nullptr);
  }
}

}  // namespace addrlist
