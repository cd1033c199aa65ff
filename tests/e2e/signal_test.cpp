// A signal that ends the program (SIGTERM, SIGHUP, SIGINT, SIGQUIT, SIGUSR1,
// SIGALRM, SIGPIPE, SIGXFSZ, ...) wherever the
// program waits: the program ends with status 128 + the signal, the terminal
// is in the modes it had before, the context file is as the menu program
// wrote it, MENU is not started, and nothing that the run started is left
// running, a print command included.
#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <optional>

#include "addrlist_fixture.h"
#include "index_support.h"
#include "listing_support.h"
#include "watched_run.h"
#include "support/case_name.h"

namespace addrlist::e2e {
namespace {

const std::string kWarning = "TURN ON PRINTER. YOU HAVE APPROXIMATELY 5 SECONDS.";

// The screen of a listing to the printer that was stopped at once: the
// starting screen and the notice stay, the stopped screen comes below.
Screen stoppedPrinterListingScreen() {
  std::vector<std::string> lines = kStartingScreen;
  append(lines, {"", " OUTPUT WILL BE TO THE PRINTER. PLEASE NOTE MESSAGE IMMEDIATELY PRECEDING.", "",
                 "PRESS  ANY  KEY TO CONTINUE."});
  append(lines, kStoppedScreen);
  return lastRows(lines);
}

enum class Moment {
  deviceQuestion,
  stoppedScreenListing,
  printerWarning,
  stoppedListingToAPrintCommand,
  stoppedListingToACommandThatIgnoresTerm,
};

// A print command that reads the listing and then stays, deaf to SIGTERM:
// only SIGKILL ends it.
const std::string kCommandThatIgnoresTerm = "|trap \"\" TERM; cat > /dev/null; exec sleep 1000";

// Answers option 12's dialogs: the device, the starting entry 0, and the
// notice, with `noticeKeys`.
::testing::AssertionResult answerTheDialogs(const TmuxSession& session, const std::string& device,
                                            const std::string& noticeKeys) {
  if (auto shown = answerWhenShown(session, 7, "or AN `S' FOR OUTPUT TO THE SCREEN:", device + "\r"); !shown)
    return shown;
  if (auto shown = answerWhenShown(session, 1, "ENTER THE NUMBER OF THE ENTRY", "0\r"); !shown) return shown;
  return answerWhenShown(session, 12, " OUTPUT WILL BE TO THE", noticeKeys);
}

struct SignalCase {
  const char* name;
  int signalNumber;
  Moment moment;
};

void PrintTo(const SignalCase& testCase, std::ostream* out) { *out << testCase.name; }

class SignalTest : public WatchedRunTest, public ::testing::WithParamInterface<SignalCase> {
 protected:
  // Brings the run to the moment of the case and waits until its screen
  // shows.
  void reachTheMoment(const TmuxSession& session) {
    switch (GetParam().moment) {
      case Moment::deviceQuestion:
        ASSERT_TRUE(session.waitForScreen(indexDeviceScreen()));
        return;
      case Moment::stoppedScreenListing: {
        ASSERT_TRUE(answerTheDialogs(session, "S", " S"));
        const std::string headingText = original_.at("headingText").get<std::string>();
        ASSERT_TRUE(session.waitForScreen(indexListingStoppedAfterEntry1(headingText)));
        return;
      }
      case Moment::printerWarning:
        ASSERT_TRUE(answerTheDialogs(session, "80", " "));
        ASSERT_TRUE(session.waitForScreen(screenWith({{12, std::string(15, ' ') + kWarning}})));
        return;
      case Moment::stoppedListingToAPrintCommand:
      case Moment::stoppedListingToACommandThatIgnoresTerm:
        ASSERT_TRUE(answerTheDialogs(session, "80", " S"));
        ASSERT_TRUE(session.waitForScreen(stoppedPrinterListingScreen()));
        return;
    }
  }
};

TEST_P(SignalTest, EndsTheRunAsTheSignalDoesAndLeavesEverythingAsItWas) {
  const SignalCase& param = GetParam();
  switch (param.moment) {
    case Moment::printerWarning:
      // Every write fails with "no space"; with delay steps of 2 ms the
      // warning's pause lasts 20 seconds, far longer than the test waits.
      setVariable("ADDRLIST_PRINTER", "/dev/full");
      setVariable("ADDRLIST_DELAY_STEP_US", "2000");
      break;
    case Moment::stoppedListingToAPrintCommand:
      // A print command that is still busy when the signal comes: its
      // shell waits for the sleep, and the cat after it would read the
      // listing.
      setVariable("ADDRLIST_PRINTER", "|sleep 300; cat > \"$OUT/paper\"");
      break;
    case Moment::stoppedListingToACommandThatIgnoresTerm:
      setVariable("ADDRLIST_PRINTER", kCommandThatIgnoresTerm);
      break;
    default:
      break;
  }
  const std::string context = readFile("work/ctx.json").value_or("");
  const std::vector<std::string> workFiles = filesIn("work");

  const auto session = startWatched();
  const pid_t pid = programPid();
  ASSERT_GT(pid, 0) << "the program's shell wrote no process number";
  reachTheMoment(*session);
  ASSERT_FALSE(HasFatalFailure());
  if (param.moment == Moment::stoppedListingToAPrintCommand ||
      param.moment == Moment::stoppedListingToACommandThatIgnoresTerm) {
    // The print command's shell and its sleep run beside the program.
    const std::vector<pid_t> running = testProcesses();
    EXPECT_EQ(running.size(), 3u) << "the program and the print command:\n" << describeProcesses(running);
  }
  ASSERT_TRUE(processRuns(pid));
  ASSERT_TRUE(modesBefore().has_value());
  const std::optional<std::string> modesDuring = modesNow(*session);
  ASSERT_TRUE(modesDuring.has_value()) << "the pane's terminal modes cannot be read";
  EXPECT_NE(*modesDuring, *modesBefore()) << "the program has the terminal in modes of its own";

  ASSERT_EQ(::kill(pid, param.signalNumber), 0);
  ASSERT_TRUE(waitForTheEndMark(*session));
  EXPECT_EQ(markedExitStatus(*session), 128 + param.signalNumber);
  EXPECT_EQ(modesAfter(), modesBefore()) << "the terminal modes";
  EXPECT_TRUE(session->cursorVisible());
  EXPECT_FALSE(session->alternateScreenOn());
  EXPECT_EQ(readFile("work/ctx.json"), context) << "the context file";
  EXPECT_EQ(filesIn("work"), workFiles) << "no file is added or removed";
  EXPECT_FALSE(menuStarted());
  EXPECT_TRUE(session->waitUntil([&] { return testProcesses().empty(); }, "every process of the run to end",
                                 std::chrono::seconds(2)))
      << "still running:\n" << describeProcesses(testProcesses());
}

INSTANTIATE_TEST_SUITE_P(
    Signals, SignalTest,
    ::testing::Values(SignalCase{"TermWhileAScreenListingIsStopped", SIGTERM, Moment::stoppedScreenListing},
                      SignalCase{"TermDuringThePrinterWarning", SIGTERM, Moment::printerWarning},
                      SignalCase{"TermWhileAListingToAPrintCommandIsStopped", SIGTERM,
                                 Moment::stoppedListingToAPrintCommand},
                      SignalCase{"HupAtTheDeviceQuestion", SIGHUP, Moment::deviceQuestion},
                      SignalCase{"IntWhileAScreenListingIsStopped", SIGINT, Moment::stoppedScreenListing},
                      SignalCase{"QuitWhileAScreenListingIsStopped", SIGQUIT, Moment::stoppedScreenListing},
                      SignalCase{"Usr1AtTheDeviceQuestion", SIGUSR1, Moment::deviceQuestion},
                      SignalCase{"AlrmAtTheDeviceQuestion", SIGALRM, Moment::deviceQuestion},
                      SignalCase{"PipeAtTheDeviceQuestion", SIGPIPE, Moment::deviceQuestion},
                      SignalCase{"XfszWhileAScreenListingIsStopped", SIGXFSZ, Moment::stoppedScreenListing},
                      SignalCase{"QuitWhileAListingToAPrintCommandIsStopped", SIGQUIT,
                                 Moment::stoppedListingToAPrintCommand},
                      SignalCase{"TermWhileAListingToACommandThatIgnoresTermIsStopped", SIGTERM,
                                 Moment::stoppedListingToACommandThatIgnoresTerm},
                      SignalCase{"HupWhileAListingToACommandThatIgnoresTermIsStopped", SIGHUP,
                                 Moment::stoppedListingToACommandThatIgnoresTerm}),
    test_support::byCaseName);

// Closing the pane hangs the program up: a print command that ignores
// SIGTERM goes with it all the same.
class PaneClosedTest : public WatchedRunTest {};

TEST_F(PaneClosedTest, APrintCommandThatIgnoresTermEndsWithTheProgram) {
  setVariable("ADDRLIST_PRINTER", kCommandThatIgnoresTerm);
  const auto session = startWatched();
  const pid_t pid = programPid();
  ASSERT_GT(pid, 0) << "the program's shell wrote no process number";
  ASSERT_TRUE(answerTheDialogs(*session, "80", " S"));
  ASSERT_TRUE(session->waitForScreen(stoppedPrinterListingScreen()));
  const std::vector<pid_t> running = testProcesses();
  EXPECT_EQ(running.size(), 3u) << "the program and the print command:\n" << describeProcesses(running);
  session->killPane();
  // The pane, and with it the session, is gone: the processes are watched
  // from here.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(3);
  while (!testProcesses().empty() && std::chrono::steady_clock::now() < deadline) ::usleep(20000);
  EXPECT_TRUE(testProcesses().empty()) << "still running:\n" << describeProcesses(testProcesses());
}

}  // namespace
}  // namespace addrlist::e2e
