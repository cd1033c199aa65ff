// The terminal goes away while the program waits for a key: the user closes
// the window, or the terminal server ends. Nobody is left to answer, so the
// program ends at once, as a hang-up ends it, without using up the processor
// on a terminal that only ever says "end of input", and without starting
// MENU or touching the context file.
#include <chrono>
#include <functional>
#include <thread>

#include "addrlist_fixture.h"
#include "index_support.h"
#include "watched_run.h"
#include "support/case_name.h"

namespace addrlist::e2e {
namespace {

// How long a program may take to notice that its terminal is gone.
constexpr std::chrono::milliseconds kNoticeTime{1000};
// How long the key wait is watched before the terminal goes.
constexpr std::chrono::milliseconds kWatch{300};

struct TerminalGoneCase {
  const char* name;
  // Comes before the program's shell: "setsid " puts the program in a
  // session of its own, so that no hang-up signal reaches it when the
  // terminal closes and only the end of input on the terminal tells.
  std::string launcher;
  // Takes the terminal away.
  std::function<void(std::unique_ptr<TmuxSession>&)> endTheTerminal;
};

void PrintTo(const TerminalGoneCase& testCase, std::ostream* out) { *out << testCase.name; }

class TerminalGoneTest : public WatchedRunTest, public ::testing::WithParamInterface<TerminalGoneCase> {};

TEST_P(TerminalGoneTest, EndsTheProgramWithinASecond) {
  const TerminalGoneCase& param = GetParam();
  const std::string context = readFile("work/ctx.json").value_or("");
  const std::vector<std::string> workFiles = filesIn("work");
  std::unique_ptr<TmuxSession> session = startWatched(param.launcher);
  const pid_t pid = programPid();
  ASSERT_GT(pid, 0) << "the program's shell wrote no process number";
  ASSERT_TRUE(session->waitForScreen(indexDeviceScreen()));

  // A key wait sleeps until a key comes.
  const std::optional<ProcessState> waitStart = processState(pid);
  std::this_thread::sleep_for(kWatch);
  const std::optional<ProcessState> waitEnd = processState(pid);
  ASSERT_TRUE(waitStart && waitEnd) << "the program ended before the terminal did";
  const long long watchedTicks = ticksPerSecond() * kWatch.count() / 1000;
  EXPECT_LE(waitEnd->cpuTicks - waitStart->cpuTicks, watchedTicks / 4)
      << "processor time used in " << kWatch.count() << " ms of waiting for a key, in ticks of "
      << 1000 / ticksPerSecond() << " ms";

  const long long ticksBefore = waitEnd->cpuTicks;
  const auto goneAt = std::chrono::steady_clock::now();
  param.endTheTerminal(session);
  long long ticksAfter = ticksBefore;
  while (processRuns(pid) && std::chrono::steady_clock::now() - goneAt < kNoticeTime) {
    if (const std::optional<ProcessState> state = processState(pid)) ticksAfter = state->cpuTicks;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  const auto waited = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - goneAt);
  EXPECT_FALSE(processRuns(pid)) << "the program still runs " << kNoticeTime.count()
                                 << " ms after its terminal went away";
  // However long it took, it spent most of that time asleep.
  const long long waitedTicks = ticksPerSecond() * waited.count() / 1000;
  EXPECT_LE(ticksAfter - ticksBefore, waitedTicks / 2 + 2)
      << "processor time used in the " << waited.count() << " ms after the terminal went away, in ticks of "
      << 1000 / ticksPerSecond() << " ms";

  EXPECT_FALSE(menuStarted());
  EXPECT_EQ(readFile("work/ctx.json"), context) << "the context file";
  EXPECT_EQ(filesIn("work"), workFiles) << "no file is added or removed";
}

INSTANTIATE_TEST_SUITE_P(
    Terminals, TerminalGoneTest,
    ::testing::Values(
        TerminalGoneCase{"PaneClosed", "", [](std::unique_ptr<TmuxSession>& session) { session->killPane(); }},
        TerminalGoneCase{"TerminalServerEnded", "", [](std::unique_ptr<TmuxSession>& session) { session.reset(); }},
        TerminalGoneCase{"PaneClosedUnderAProgramOfAnotherSession", "setsid ",
                         [](std::unique_ptr<TmuxSession>& session) { session->killPane(); }}),
    test_support::byCaseName);

}  // namespace
}  // namespace addrlist::e2e
