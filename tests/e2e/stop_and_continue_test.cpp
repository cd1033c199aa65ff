// Ctrl-Z and fg under a shell with job control: the program gives the
// terminal back as it found it before it stops, and on fg takes raw mode
// again and draws its whole screen anew over what the shell wrote.
#include <chrono>

#include "index_support.h"
#include "watched_run.h"

namespace addrlist::e2e {
namespace {

class StopAndContinueTest : public WatchedRunTest {};

TEST_F(StopAndContinueTest, CtrlZRestoresTheTerminalAndFgDrawsTheScreenAgainInRawMode) {
  // bash with job control: a stopped program gives the script back, which
  // keeps the modes, writes over the screen, waits for a line and resumes
  // the program with fg.
  const auto session = startInTmux(
      "stty -g > \"$OUT/modes-before\"; exec bash --norc --noprofile -c '"
      "set -m; \"$PROGRAM\" ctx.json 2>\"$OUT/stderr\"; "
      "status=$?; stty -g > \"$OUT/modes-stopped\"; echo \"$status\" > \"$OUT/stopped-status\"; "
      "printf \"the shell writes here\\n\"; read line; fg'");
  ASSERT_TRUE(session->waitForScreen(indexDeviceScreen()));
  session->sendKeys({"C-z"});
  ASSERT_TRUE(session->waitUntil([&] { return readFile("output/stopped-status").has_value(); },
                                 "the program to stop"));
  EXPECT_EQ(readFile("output/stopped-status"), "148\n") << "stopped by SIGTSTP";
  EXPECT_EQ(readFile("output/modes-stopped"), readFile("output/modes-before")) << "the modes while stopped";

  session->sendText("\r");
  ASSERT_TRUE(session->waitForScreen(indexDeviceScreen())) << "the whole screen drawn again";
  const std::optional<std::string> modesDuring = modesNow(*session);
  ASSERT_TRUE(modesDuring.has_value());
  EXPECT_NE(*modesDuring, readFile("output/modes-before")) << "raw mode again";
  // Keys reach the program at once again, and the run goes on.
  session->sendText("S\r");
  EXPECT_TRUE(session->waitForScreen(indexStartingEntryScreen(kIndexEntries)));
  session->sendKeys({"F1"});
  EXPECT_TRUE(session->waitUntil([&] { return menuStarted(); }, "MENU to start"));
}

}  // namespace
}  // namespace addrlist::e2e
