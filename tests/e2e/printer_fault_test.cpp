// A printer that fails as the operating system reports it: a printer that
// is out of paper (every write to /dev/full fails with "no space") and one
// that is not there (its folder is missing, so the open fails). The user
// sees the warning, the pause, " THANK YOU. " and then either the listing
// going on or the way back to the menu.
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <regex>

#include "addrlist_fixture.h"
#include "listing_support.h"
#include "watched_run.h"
#include "support/case_name.h"

extern char** environ;

namespace addrlist::e2e {
namespace {

const std::string kTitle = padded("CUSTOMER FILE OF THE NORTH OFFICE", 79);
const std::string kWarning = "TURN ON PRINTER. YOU HAVE APPROXIMATELY 5 SECONDS.";
const std::string kThankYou = " THANK YOU. ";

constexpr int kRecords = 3;
constexpr int kCountedEntries = 3;

// A delay step of 200 microseconds: the warning's 10000 steps last two
// seconds, long enough to read its screen and to put the printer right.
const std::string kDelayStep = "200";
constexpr std::chrono::milliseconds kPause{2000};

Screen warningScreen() { return screenWith({{12, std::string(15, ' ') + kWarning}}); }
// tmux drops the blank at the end of the row.
Screen thankYouScreen() { return screenWith({{12, std::string(34, ' ') + " THANK YOU."}}); }

// Where the frame that the program's renderer draws after `at` begins:
// every frame begins by hiding the cursor.
std::size_t nextFrameAfter(const std::string& output, std::size_t at) {
  const std::size_t next = output.find("\x1b[?25l", at);
  return next == std::string::npos ? output.size() : next;
}

// A process that reads the named pipe `fifo` to its end into the file
// `copy`; its process number, or -1.
pid_t startPipeReader(const std::string& fifo, const std::string& copy) {
  const char* argv[] = {"sh", "-c", "exec cat < \"$0\" > \"$1\"", fifo.c_str(), copy.c_str(), nullptr};
  pid_t child = -1;
  return ::posix_spawn(&child, "/bin/sh", nullptr, nullptr, const_cast<char**>(argv), environ) == 0 ? child : -1;
}

class PrinterFaultTest : public AddrlistTest {
 protected:
  void SetUp() override {
    AddrlistTest::SetUp();
    installMenu();
    writeFile("work/MASTER.DAT", entriesOfEachKind());
    writeFile("work/LABELS.DAT", labelFile({"Remarks.........(17)"}));
    original_ = menuContext(11);
    original_["headingText"] = kTitle;
    writeFile("work/ctx.json", original_.dump(2));
    setVariable("ADDRLIST_DELAY_STEP_US", kDelayStep);
  }

  static std::string program() { return "exec \"$PROGRAM\" ctx.json 2>\"$OUT/stderr\""; }

  // The warning as it waits out its pause: on a cleared screen, blinking
  // bright white on black, the cursor shown below it.
  void expectTheWarning(const TmuxSession& session) const {
    ASSERT_TRUE(session.waitForScreen(warningScreen()));
    EXPECT_TRUE(session.styledScreen().hasStyle(12, 16, 15 + static_cast<int>(kWarning.size()), colours(31, 0)));
    EXPECT_TRUE(session.cursorVisible());
    EXPECT_EQ(session.cursor(), (ScreenPosition{13, 1}));
  }

  // The output copied to `copyName` draws " THANK YOU. " in a frame of its
  // own, after `after` and before `before`; replayed in a fresh pane up to
  // the end of that frame, it leaves the terminal as the user saw it then.
  void expectThankYouDrawnBetween(const std::string& copyName, const std::string& after, const std::string& before) {
    const std::string output = readFile(copyName).value_or("");
    const std::size_t afterAt = output.find(after);
    ASSERT_NE(afterAt, std::string::npos) << "the terminal was never sent: " << after;
    const std::size_t thankYouAt = output.find("THANK YOU.", afterAt);
    ASSERT_NE(thankYouAt, std::string::npos)
        << "after the warning, the terminal was never sent \"" << kThankYou << "\"; the next thing it was sent:\n"
        << describeScreen(
               replayed(output.substr(0, nextFrameAfter(output, nextFrameAfter(output, afterAt) + 1)))->screen());
    const std::size_t beforeAt = output.find(before, thankYouAt);
    ASSERT_NE(beforeAt, std::string::npos) << "the terminal was never sent, after \"" << kThankYou << "\": " << before;
    const std::size_t frameEnd = nextFrameAfter(output, thankYouAt);
    ASSERT_LE(frameEnd, beforeAt) << "\"" << kThankYou << "\" is drawn in the same frame as " << before;

    const auto pane = replayed(output.substr(0, frameEnd));
    EXPECT_EQ(describeScreen(pane->screen()), describeScreen(thankYouScreen()));
    EXPECT_TRUE(pane->styledScreen().hasStyle(12, 35, 34 + static_cast<int>(kThankYou.size()), colours(0, 7)));
    EXPECT_TRUE(pane->cursorVisible());
    EXPECT_EQ(pane->cursor(), (ScreenPosition{13, 1}));
  }

  // `output` written to a fresh pane of the same size.
  std::unique_ptr<TmuxSession> replayed(const std::string& output) {
    writeFile("output/replay", output);
    auto pane = startInTmux(thenMarkTheEnd("cat \"$OUT/replay\""));
    EXPECT_TRUE(waitForTheEndMark(*pane));
    return pane;
  }

  void expectTheBannerAndMenu(const TmuxSession& session) {
    ASSERT_TRUE(session.waitUntil([&] { return menuStarted(); }, "MENU to start", kPause + std::chrono::seconds(5)));
    EXPECT_EQ(describeScreen(session.screen()), describeScreen(bannerScreen()));
    EXPECT_EQ(readFile("output/stderr"), "");
  }

  // Makes the stand-in MENU ready to record a second run.
  void forgetTheMenuRecord() const {
    for (const std::string& name : filesIn("menu-record")) std::filesystem::remove(pathOf("menu-record/" + name));
  }

  Json original_;
};

// Out of paper for good: the first sending of buffered output fails, the
// warning comes once, the retry after " THANK YOU. " fails too, and the
// run goes back to the menu without another warning.
TEST_F(PrinterFaultTest, OutOfPaperTwiceReturnsToTheMenuAfterOneWarning) {
  setVariable("ADDRLIST_PRINTER", "/dev/full");
  const auto session = startInTmuxCopyingOutput(program(), "output/terminal");
  ASSERT_TRUE(answerWhenShown(*session, 7, "or AN `S' FOR OUTPUT TO THE SCREEN:", "80\r"));
  ASSERT_TRUE(answerTheSetUp(*session, '1', "N", " "));
  expectTheWarning(*session);
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_FALSE(menuStarted()) << "the warning waits out its pause";

  expectTheBannerAndMenu(*session);
  const std::string output = readFile("output/terminal").value_or("");
  EXPECT_EQ(occurrences(output, kWarning), 1u) << "the second fault brings no second warning";
  expectThankYouDrawnBetween("output/terminal", kWarning, "RETURNING TO MAIN-MENU");

  // When the fault shows depends on when the buffer is first sent: during
  // the listing, before anything is counted, or as the page is ejected
  // after the summary has counted the three entries. Either way nothing
  // else of the run differs.
  Json written = {
      {"lineWidth", 80}, {"answerKey", "N"}, {"suppressCount", 0}, {"startEntry", 0}, {"entryCount", kRecords}};
  const Json received = Json::parse(menuReceivedFile().value_or("null"), nullptr, false);
  ASSERT_TRUE(received.is_object());
  if (received.value("masterEntryCount", Json()) != original_["masterEntryCount"])
    written["masterEntryCount"] = kCountedEntries;
  expectHandedBack(menuReceivedFile(), original_, written);
}

// The printer is missing when the device question opens it, and is there
// when the warning's pause is over: the open is retried, the run goes on
// and the paper holds what a run without the fault prints. The printer
// comes as a file in a folder that the test makes during the pause, or as
// a pipe whose reader comes only after the retried open has waited for it
// (as a printer that is still warming up), while " THANK YOU. " shows.
struct RecoveryCase {
  const char* name;
  bool pipe;
};

void PrintTo(const RecoveryCase& testCase, std::ostream* out) { *out << testCase.name; }

class PrinterRecoveryTest : public PrinterFaultTest, public ::testing::WithParamInterface<RecoveryCase> {};

TEST_P(PrinterRecoveryTest, AMissingPrinterThatComesDuringThePauseGetsTheWholeListing) {
  const std::string printer = pathOf("output/printer/paper").string();
  setVariable("ADDRLIST_PRINTER", printer);
  const Json written = {{"lineWidth", 80}, {"answerKey", "N"},       {"suppressCount", 0},
                        {"startEntry", 0}, {"entryCount", kRecords}, {"masterEntryCount", kCountedEntries}};
  std::string recovered;
  {
    const auto session = startInTmuxCopyingOutput(program(), "output/terminal");
    ASSERT_TRUE(answerWhenShown(*session, 7, "or AN `S' FOR OUTPUT TO THE SCREEN:", "80\r"));
    expectTheWarning(*session);
    ASSERT_FALSE(HasFatalFailure());
    std::filesystem::create_directory(pathOf("output/printer"));
    pid_t reader = -1;
    if (GetParam().pipe) {
      ASSERT_EQ(::mkfifo(printer.c_str(), 0600), 0) << std::strerror(errno);
      // The retried open waits for a reader: the screen says thank you.
      EXPECT_TRUE(session->waitForScreen(thankYouScreen(), kPause + std::chrono::seconds(3)));
      EXPECT_TRUE(session->styledScreen().hasStyle(12, 35, 34 + static_cast<int>(kThankYou.size()), colours(0, 7)));
      // A reader that takes what it is given, as a printer does; the
      // program waits for it to take the last bytes before it closes.
      reader = startPipeReader(printer, pathOf("output/recovered").string());
      ASSERT_GT(reader, 0);
    }
    ASSERT_TRUE(answerTheSetUp(*session, '1', "N", " "));
    expectTheBannerAndMenu(*session);
    expectHandedBack(menuReceivedFile(), original_, written);
    // The format question's first words, drawn in one colour.
    expectThankYouDrawnBetween("output/terminal", kWarning, "WHICH FORMAT (");
    if (GetParam().pipe) {
      // The reader ends when the program has closed the pipe.
      int status = 0;
      EXPECT_EQ(::waitpid(reader, &status, 0), reader);
      recovered = readFile("output/recovered").value_or("");
    } else {
      recovered = readFile("output/printer/paper").value_or("");
    }
    std::filesystem::remove(printer);
  }

  // The same run with the printer there from the start.
  forgetTheMenuRecord();
  writeFile("work/ctx.json", original_.dump(2));
  const auto session = startInTmux(program());
  ASSERT_TRUE(answerWhenShown(*session, 7, "or AN `S' FOR OUTPUT TO THE SCREEN:", "80\r"));
  ASSERT_TRUE(answerTheSetUp(*session, '1', "N", " "));
  expectTheBannerAndMenu(*session);
  expectHandedBack(menuReceivedFile(), original_, written);
  const std::string faultFree = readFile("output/printer/paper").value_or("");

  EXPECT_NE(faultFree.find("THE NUMBER OF ENTRIES IN MASTER-DATA-FILE = 3 \n"), std::string::npos) << faultFree;
  EXPECT_TRUE(faultFree.ends_with("\f")) << faultFree;
  EXPECT_EQ(recovered, faultFree);
}

INSTANTIATE_TEST_SUITE_P(Printers, PrinterRecoveryTest,
                         ::testing::Values(RecoveryCase{"FileInAFolderMadeDuringThePause", false},
                                           RecoveryCase{"PipeReadOnlyAfterTheRetry", true}),
                         test_support::byCaseName);


// The screens say only that the printer failed; the log says why: the OS
// error, or how the print command ended and what it said. One line an
// event, with the time and the option, in the file ADDRLIST_LOG names.
struct LoggedCase {
  const char* name;
  const char* printer;  // ADDRLIST_PRINTER, with OUT for the output folder
  const char* cause;    // a regular expression for the cause in the log
  bool failsAtOpen;     // the dialog's open fails: no set-up follows
};

void PrintTo(const LoggedCase& testCase, std::ostream* out) { *out << testCase.name; }

class PrinterFaultLogTest : public PrinterFaultTest, public ::testing::WithParamInterface<LoggedCase> {};

TEST_P(PrinterFaultLogTest, EachFaultIsLoggedWithItsCause) {
  std::string printer = GetParam().printer;
  if (const auto at = printer.find("OUT"); at != std::string::npos) printer.replace(at, 3, pathOf("output").string());
  setVariable("ADDRLIST_PRINTER", printer);
  setVariable("ADDRLIST_LOG", pathOf("output/addrlist.log").string());
  const auto session = startInTmux(program());
  ASSERT_TRUE(answerWhenShown(*session, 7, "or AN `S' FOR OUTPUT TO THE SCREEN:", "80\r"));
  if (!GetParam().failsAtOpen) {
    ASSERT_TRUE(answerTheSetUp(*session, '1', "N", " "));
  }
  expectTheBannerAndMenu(*session);
  const std::string log = readFile("output/addrlist.log").value_or("");
  const std::regex line("(\\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\d[+-]\\d{4} option 11: [^\\n]*\n)+");
  EXPECT_TRUE(std::regex_match(log, line)) << log;
  EXPECT_TRUE(std::regex_search(log, std::regex(GetParam().cause))) << log;
}

INSTANTIATE_TEST_SUITE_P(
    Faults, PrinterFaultLogTest,
    ::testing::Values(
        LoggedCase{"AFolderThatIsMissing", "OUT/no/such/folder/printer.txt",
                   "printer fault 25: cannot open the printer .*/no/such/folder/printer.txt: No such file or directory", true},
        LoggedCase{"OutOfPaper", "/dev/full", "printer fault 27: cannot write to the printer /dev/full: No space", false},
        // Whether the command has gone before the output is sent or only
        // after it took it all, the log has its status and its words;
        // its escape sequence is written escaped.
        LoggedCase{"AQueueThatDoesNotExist", "|echo 'lp: The printer or class does not exist.\033[2J' >&2; exit 1",
                   "the print command ended with exit status 1; its last error output: lp: The printer or class does "
                   "not exist\\.\\\\x1b\\[2J", false},
        // Commands that end well without reading the listing have not
        // printed it.
        LoggedCase{"ACommandThatNeverReads", "|sleep 1",
                   "printer fault 25: the print command ended without reading \\d+ bytes\n.*printer fault 25: the "
                   "print command ended without reading \\d+ bytes", false},
        LoggedCase{"ACommandThatReadsAPart", "|head -c 100 > OUT/paper",
                   "printer fault 25: the print command ended without reading \\d+ bytes", false}),
    test_support::byCaseName);

// The print command is told the width chosen in the dialog, so that one
// setting prints both widths.
TEST_F(PrinterFaultTest, ThePrintCommandIsToldTheLineWidth) {
  for (const char* width : {"80", "132"}) {
    forgetTheMenuRecord();
    writeFile("work/ctx.json", original_.dump(2));
    setVariable("ADDRLIST_PRINTER", "|echo \"$ADDRLIST_LINE_WIDTH\" > '" + pathOf("output/width").string() +
                                        "'; cat > /dev/null");
    const auto session = startInTmux(program());
    ASSERT_TRUE(answerWhenShown(*session, 7, "or AN `S' FOR OUTPUT TO THE SCREEN:", std::string(width) + "\r"));
    ASSERT_TRUE(answerTheSetUp(*session, '1', "N", " "));
    expectTheBannerAndMenu(*session);
    EXPECT_EQ(readFile("output/width"), std::string(width) + "\n");
  }
}

// The print command is started with the first output, after the format
// question, so that its job's title says what is printed.
TEST_F(PrinterFaultTest, ThePrintCommandIsGivenTheJobsTitleWhenItStartsToPrint) {
  setVariable("ADDRLIST_PRINTER", "|echo \"$ADDRLIST_TITLE\" >> \"$OUT/titles\"; cat > /dev/null");
  for (const char format : {'2', '3'}) {
    forgetTheMenuRecord();
    writeFile("work/ctx.json", original_.dump(2));
    const auto session = startInTmux(program());
    ASSERT_TRUE(answerWhenShown(*session, 7, "or AN `S' FOR OUTPUT TO THE SCREEN:", "80\r"));
    ASSERT_TRUE(answerTheSetUp(*session, format, "N", " "));
    expectTheBannerAndMenu(*session);
  }
  // Function key 1 at the format question ejects the page: that job's title
  // names the option alone.
  forgetTheMenuRecord();
  writeFile("work/ctx.json", original_.dump(2));
  const auto session = startInTmux(program());
  ASSERT_TRUE(answerWhenShown(*session, 7, "or AN `S' FOR OUTPUT TO THE SCREEN:", "80\r"));
  ASSERT_TRUE(answerWhenShown(*session, 1, kFormatQuestion, ""));
  session->sendKeys({"F1"});
  expectTheBannerAndMenu(*session);

  const std::string stamp = " \\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d pid \\d+\n";
  const std::string titles = readFile("output/titles").value_or("");
  EXPECT_TRUE(std::regex_match(titles, std::regex("addrlist option 11 format 2" + stamp + "addrlist option 11 format 3" + stamp +
                                                 "addrlist option 11" + stamp)))
      << titles;
}

// The print command is part of the run: what it started in the background
// is ended with the run, also when the run ends well.
TEST_F(PrinterFaultTest, WhatThePrintCommandStartedInTheBackgroundEndsWithTheRun) {
  setVariable("ADDRLIST_PRINTER", "|sleep 100 & echo $! > \"$OUT/background\"; cat > \"$OUT/paper\"");
  const auto session = startInTmux(program());
  ASSERT_TRUE(answerWhenShown(*session, 7, "or AN `S' FOR OUTPUT TO THE SCREEN:", "80\r"));
  ASSERT_TRUE(answerTheSetUp(*session, '1', "N", " "));
  expectTheBannerAndMenu(*session);
  EXPECT_NE(readFile("output/paper").value_or("").find("THE NUMBER OF ENTRIES IN MASTER-DATA-FILE = 3 \n"),
            std::string::npos);
  const std::string background = readFile("output/background").value_or("");
  ASSERT_FALSE(background.empty());
  EXPECT_FALSE(processRuns(static_cast<pid_t>(std::stol(background)))) << "the background sleep still runs";
}

// A print command that fails once (it prints, then ends with status 3) is
// a printer fault at the close: the warning, and the close performed again
// gives a new command the whole listing, so that the paper holds what a
// fault-free run prints.
TEST_F(PrinterFaultTest, APrintCommandThatFailsOnceBringsTheWarningAndTheRetryPrintsTheWholeListing) {
  setVariable("ADDRLIST_PRINTER",
              "|cat > \"$OUT/paper\"; [ -e \"$OUT/failed\" ] || { touch \"$OUT/failed\"; exit 3; }");
  const Json written = {{"lineWidth", 80}, {"answerKey", "N"},       {"suppressCount", 0},
                        {"startEntry", 0}, {"entryCount", kRecords}, {"masterEntryCount", kCountedEntries}};
  std::string recovered;
  {
    const auto session = startInTmux(program());
    ASSERT_TRUE(answerWhenShown(*session, 7, "or AN `S' FOR OUTPUT TO THE SCREEN:", "80\r"));
    ASSERT_TRUE(answerTheSetUp(*session, '1', "N", " "));
    expectTheWarning(*session);
    ASSERT_FALSE(HasFatalFailure());
    expectTheBannerAndMenu(*session);
    expectHandedBack(menuReceivedFile(), original_, written);
    recovered = readFile("output/paper").value_or("");
  }
  // The same run with a command that does not fail.
  forgetTheMenuRecord();
  writeFile("work/ctx.json", original_.dump(2));
  std::filesystem::remove(pathOf("output/paper"));
  const auto session = startInTmux(program());
  ASSERT_TRUE(answerWhenShown(*session, 7, "or AN `S' FOR OUTPUT TO THE SCREEN:", "80\r"));
  ASSERT_TRUE(answerTheSetUp(*session, '1', "N", " "));
  expectTheBannerAndMenu(*session);
  const std::string faultFree = readFile("output/paper").value_or("");
  EXPECT_NE(faultFree.find("THE NUMBER OF ENTRIES IN MASTER-DATA-FILE = 3 \n"), std::string::npos) << faultFree;
  EXPECT_EQ(recovered, faultFree);
}

// A print command that never reads and never ends: while the program waits
// for it, function key 1 or R gives it up (it is ended with its process
// group) and the run returns to the menu at once, without a warning.
struct GiveUpCase {
  const char* name;
  std::vector<std::string> keys;
};

void PrintTo(const GiveUpCase& testCase, std::ostream* out) { *out << testCase.name; }

class PrinterGiveUpTest : public PrinterFaultTest, public ::testing::WithParamInterface<GiveUpCase> {};

TEST_P(PrinterGiveUpTest, AKeyEndsTheWaitForAPrintCommandThatNeverEnds) {
  setVariable("ADDRLIST_PRINTER", "|echo $$ > \"$OUT/command-pid\"; exec sleep 1000");
  const auto session = startInTmuxCopyingOutput(program(), "output/terminal");
  ASSERT_TRUE(answerWhenShown(*session, 7, "or AN `S' FOR OUTPUT TO THE SCREEN:", "80\r"));
  ASSERT_TRUE(answerTheSetUp(*session, '1', "N", " "));
  ASSERT_TRUE(session->waitUntil([&] { return readFile("output/command-pid").value_or("").ends_with('\n'); },
                                 "the print command to start"));
  const auto commandPid = static_cast<pid_t>(std::stol(*readFile("output/command-pid")));
  // Function key 1 is heeded once the page eject's pause is over; it is
  // pressed until it is.
  EXPECT_TRUE(session->waitUntil(
      [&] {
        session->sendKeys(GetParam().keys);
        ::usleep(200000);
        return menuStarted();
      },
      "MENU to start", std::chrono::seconds(10)));
  EXPECT_EQ(describeScreen(session->screen()), describeScreen(bannerScreen()));
  EXPECT_EQ(occurrences(readFile("output/terminal").value_or(""), kWarning), 0u);
  EXPECT_NE(::kill(commandPid, 0), 0) << "the print command is still running";
}

INSTANTIATE_TEST_SUITE_P(Keys, PrinterGiveUpTest,
                         ::testing::Values(GiveUpCase{"FunctionKey1", {"F1"}}, GiveUpCase{"R", {"R"}}),
                         test_support::byCaseName);

}  // namespace
}  // namespace addrlist::e2e
