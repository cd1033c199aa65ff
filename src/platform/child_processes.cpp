#include "platform/child_processes.h"

#include <csignal>

namespace addrlist {
namespace {

// A signal handler reaches the children only through a global; the program
// starts at most one print command at a time.
volatile pid_t gChild = 0;

}  // namespace

void registerChildToEnd(pid_t child) { gChild = child; }

void unregisterChildToEnd(pid_t child) {
  if (gChild == child) gChild = 0;
}

void endRegisteredChildren() {
  // The child leads a process group of its own: end all of it.
  const pid_t child = gChild;
  if (child > 0) ::kill(-child, SIGTERM);
}

}  // namespace addrlist
