#include "platform/child_processes.h"

#include <cerrno>
#include <csignal>
#include <ctime>
#include <sys/wait.h>

namespace addrlist {
namespace {

// A signal handler reaches the children only through a global; the program
// starts at most one print command at a time.
volatile pid_t gLeader = 0;

constexpr int kSliceMs = 10;
constexpr int kAfterKillMs = 500;

// The leader, once ended, would stay in its group as a zombie until it is
// reaped; someone else's reaping (the caller's) leaves nothing to reap.
void reapIfEnded(pid_t leader) {
  int status = 0;
  while (::waitpid(leader, &status, WNOHANG) < 0 && errno == EINTR) {
  }
}

// Whether no process of the group is left that this program may signal.
bool groupGone(pid_t leader) {
  reapIfEnded(leader);
  return ::kill(-leader, 0) != 0;
}

// Waits, a slice apart, until the group is gone: true, or false after
// about `ms` milliseconds. Only calls that a signal handler may make.
bool goneWithin(pid_t leader, int ms) {
  const struct timespec slice {0, kSliceMs * 1000000L};
  for (int waited = 0; !groupGone(leader); waited += kSliceMs) {
    if (waited >= ms) return false;
    ::nanosleep(&slice, nullptr);
  }
  return true;
}

}  // namespace

void registerChildToEnd(pid_t leader) { gLeader = leader; }

void unregisterChildToEnd(pid_t leader) {
  if (gLeader == leader) gLeader = 0;
}

void endProcessGroup(pid_t leader) {
  if (leader <= 0) return;
  if (::kill(-leader, SIGTERM) != 0) {
    reapIfEnded(leader);
    return;
  }
  if (goneWithin(leader, kGroupEndingGraceMs)) return;
  ::kill(-leader, SIGKILL);
  goneWithin(leader, kAfterKillMs);
}

void endRegisteredChildren() { endProcessGroup(gLeader); }

}  // namespace addrlist
