#pragma once
// Option 12 run so that a test can watch the process from outside: send it
// signals, take its terminal away, see how much processor time it uses and
// whether anything it started is left behind.
//
// The pane's shell keeps the terminal modes (stty -g) before and after the
// run, and runs the program in a shell of its own that writes its process
// number to output/pid and then becomes the program; so the number is the
// program's, and the pane's shell gets its exit status (128 + N for signal
// N). The end is marked as thenMarkTheEnd does.
#include <sys/types.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "index_support.h"

namespace addrlist::e2e {

// What /proc says about a process.
struct ProcessState {
  // R running, S sleeping, Z ended but not yet reaped, and so on.
  char state = '?';
  // The processor time used, user and system, in clock ticks.
  long long cpuTicks = 0;
};

// The state of process `pid`, or nothing when there is no such process.
std::optional<ProcessState> processState(pid_t pid);
// Whether process `pid` still runs: it exists and has not ended.
bool processRuns(pid_t pid);
// The processes `pids` with their command lines, for failure messages.
std::string describeProcesses(const std::vector<pid_t>& pids);
// Clock ticks per second, the unit of ProcessState::cpuTicks.
long long ticksPerSecond();

class WatchedRunTest : public IndexListingTest {
 protected:
  void TearDown() override;

  // Starts the watched run; `launcher` comes before the program's own
  // shell ("setsid ", say), `arguments` are the program's, as shell words.
  std::unique_ptr<TmuxSession> startWatched(const std::string& launcher = "", const std::string& arguments = "ctx.json");
  // The program's process number, once its shell has written it; 0 when
  // it never does.
  pid_t programPid() const;
  // The processes started for this test that still run: everything whose
  // environment is the test's.
  std::vector<pid_t> testProcesses() const;
  // The terminal modes that the pane's shell found before and after the run.
  std::optional<std::string> modesBefore() const { return readFile("output/modes-before"); }
  std::optional<std::string> modesAfter() const { return readFile("output/modes-after"); }
  // The modes of the pane's terminal as they are now, while the program
  // has it; nothing when they cannot be read.
  static std::optional<std::string> modesNow(const TmuxSession& session);

 private:
  pid_t panePid_ = 0;
};

}  // namespace addrlist::e2e
