#include "platform/temporary_file_slot.h"

#include <csignal>
#include <unistd.h>

namespace addrlist {
namespace {

// A signal handler reaches the file only through a global.
const char* volatile gHeldPath = nullptr;

}  // namespace

void holdTemporaryFile(const char* path) { gHeldPath = path; }

void clearTemporaryFile() { gHeldPath = nullptr; }

void removeHeldTemporaryFile() {
  const char* path = gHeldPath;
  if (path != nullptr) ::unlink(path);
  gHeldPath = nullptr;
}

SignalsHeldBack::SignalsHeldBack() {
  sigset_t all;
  sigfillset(&all);
  ::sigprocmask(SIG_BLOCK, &all, &before_);
}

SignalsHeldBack::~SignalsHeldBack() { ::sigprocmask(SIG_SETMASK, &before_, nullptr); }

}  // namespace addrlist
