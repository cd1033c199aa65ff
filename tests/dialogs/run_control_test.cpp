/*
 * Checks how single keys steer a running listing and how the listing ends. A listing calls
 * pollRunControl after each entry; `S' holds it inside that call until `P' runs the resume step or
 * `R' leaves the run, and either case of a letter works. At the end finishListing waits for a key
 * on the screen but leaves at once on the printer. Most tests compare the whole screen, since the
 * order of entries, stop screen and start screen shows at which poll a key was taken.
 */
#include "dialogs/run_control.h"

#include <gtest/gtest.h>

#include "support/test_run.h"

namespace addrlist {
namespace {

using test_support::pollKey;
using test_support::rowsOf;
using test_support::RunFixture;
using test_support::screenRows;

// The empty strings are rows too: ten rows in all, so what is written next lands on row 11 of a
// cleared screen. The stopped screen below takes nine.
const std::vector<std::string> kStartingScreen = {
    "", "", "STARTING THE `PRINT'-OPERATION.", std::string(31, '-'), "PRESS `S' TO STOP PRINTING.", "",
    "PRESS `R' TO RETURN TO THE MAIN-MENU.", "", "", ""};
const std::vector<std::string> kStoppedScreen = {
    "", "", "PRINTING STOPPED.", std::string(17, '-'), "PRESS `P' TO RESUME PRINTING.", "",
    "PRESS `R' TO RETURN TO THE MAIN-MENU.", "", ""};

// Appends the parts in order without a gap, as the screen shows texts written one after another.
std::vector<std::string> joined(std::initializer_list<std::vector<std::string>> parts) {
  std::vector<std::string> all;
  for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

// A small listing: four entry lines on the screen, polled after each, with
// a heading as its resume step.
class RunControlTest : public RunFixture, public ::testing::Test {
 protected:
  void listFourEntries() {
    for (int entry = 1; entry <= 4; ++entry) {
      // The entry is written before the poll, so a key taken by poll number n stops the listing
      // below entry n.
      run.channel().writeLine("ENTRY " + std::to_string(entry));
      pollRunControl(run, [this] {
        ++resumes;
        run.channel().writeLine("HEADING");
      });
    }
  }
  int resumes = 0;
};

TEST_F(RunControlTest, TheStartingScreenIsGreenThenWhite) {
  showStartingScreen(run);
  EXPECT_EQ(screenRows(p.screen), rowsOf(kStartingScreen));
  EXPECT_EQ(p.screen.cell(3, 1).foreground, 2);
  EXPECT_EQ(p.screen.cell(4, 31).foreground, 2);
  EXPECT_EQ(p.screen.cell(5, 1).foreground, 7);
  EXPECT_EQ(p.screen.foreground(), 7);
  EXPECT_EQ(p.screen.row(), 11);
}

TEST_F(RunControlTest, EachPollTakesOneKeySoKeysAheadOfSDelayTheStop) {
  p.terminal.type("ab");
  p.terminal.type("S");
  // The polls take `a', `b' and `S' in turn, so the stop comes after the third entry. This key
  // arrives a second later, while the listing is held. The screen then has 3 + 9 + 10 + 2 = 24
  // rows.
  p.terminal.typeLater(Key::ofByte('P'), std::chrono::seconds(1));
  listFourEntries();
  EXPECT_EQ(screenRows(p.screen),
            rowsOf(joined({{"ENTRY 1", "ENTRY 2", "ENTRY 3"}, kStoppedScreen, kStartingScreen,
                           {"HEADING", "ENTRY 4"}})));
  EXPECT_EQ(resumes, 1);
}

TEST_F(RunControlTest, PWhileRunningAndSWhileStoppedAreDropped) {
  p.terminal.type("p");
  p.terminal.type("s");
  // The first poll drops `p' and the second stops on `s'. This `S' and the Return after it arrive
  // during the stop and change nothing; the last `p' resumes, before entry 3.
  p.terminal.typeLater(Key::ofByte('S'), std::chrono::seconds(1));
  p.terminal.typeLater(Key::ofByte('\r'), std::chrono::seconds(2));
  p.terminal.typeLater(Key::ofByte('p'), std::chrono::seconds(3));
  listFourEntries();
  EXPECT_EQ(screenRows(p.screen),
            rowsOf(joined({{"ENTRY 1", "ENTRY 2"}, kStoppedScreen, kStartingScreen,
                           {"HEADING", "ENTRY 3", "ENTRY 4"}})));
  EXPECT_EQ(resumes, 1);
}

TEST_F(RunControlTest, RReturnsWithAPageEjectWhileRunningOrStopped) {
  const struct {
    const char* keys;
    LineWidth lineWidth;
  } cases[] = {{"R", LineWidth::screen}, {"r", LineWidth::columns80}, {"Sr", LineWidth::screen}, {"sR", LineWidth::columns132}};
  for (const auto& c : cases) {
    RunFixture f;
    f.run.context.lineWidth = c.lineWidth;
    f.p.terminal.type(c.keys);
    int polls = 0;
    const auto eject = f.leaveOf([&] {
      // The loop has no end of its own: only leaving from inside pollRunControl gets out of it.
      // For `Sr' the count is still 1, because the stop reads its keys within the same poll.
      for (;;) {
        ++polls;
        pollRunControl(f.run, [] {});
      }
    });
    EXPECT_EQ(eject, true) << c.keys;
    EXPECT_EQ(polls, 1) << c.keys;
  }
}

TEST_F(RunControlTest, AResumeOnThePrinterWritesNothingToThePrinter) {
  run.context.lineWidth = LineWidth::columns80;
  p.terminal.type("S");
  p.terminal.typeLater(Key::ofByte('P'), std::chrono::seconds(1));
  p.printer.writeLine("LINE 1");
  // A listing may have no resume step; the null function must not be called after `P'.
  pollRunControl(run, nullptr);
  p.printer.writeLine("LINE 2");
  // Brings the second line to the port before its bytes are compared.
  p.printer.flush();
  EXPECT_EQ(p.printerPort.bytes(), "LINE 1\nLINE 2\n");
  EXPECT_EQ(screenRows(p.screen), rowsOf(joined({kStoppedScreen, kStartingScreen})));
}

TEST_F(RunControlTest, TheStoppedListingHasItsOutputOnThePaperAndWaitsWithoutSpinning) {
  run.context.lineWidth = LineWidth::columns80;
  p.printer.writeLine("PRINTED BEFORE THE STOP");
  p.terminal.type("S");
  p.terminal.typeLater(Key::ofByte('P'), std::chrono::minutes(10));
  pollRunControl(run, nullptr);
  // The test does not flush, so the stop itself must have sent the waiting line to the port.
  EXPECT_EQ(p.printerPort.bytes(), "PRINTED BEFORE THE STOP\n");
  // Ten minutes of waiting in slices of a quarter second, not a busy loop.
  EXPECT_LE(p.terminal.waits(), 10 * 60 * 4 + 10);
}

TEST_F(RunControlTest, FinishingOnTheScreenWaitsForOneKeyAfterTheReturnPrompt) {
  p.terminal.type("xy");
  EXPECT_EQ(leaveOf([&] { finishListing(run); }), false);
  EXPECT_EQ(screenRows(p.screen), rowsOf({"", "", "PRESS  ANY  KEY TO RETURN TO THE MAIN-MENU."}));
  EXPECT_EQ(p.screen.cell(3, 1).foreground, 12);
  // `ANY' is in columns 8 to 10, and the inverse block takes one blank on each side, columns 7 to
  // 11. Column 12, the second blank, has the prompt's colours again.
  EXPECT_EQ(p.screen.cell(3, 7), (Cell{' ', 0, 7}));
  EXPECT_EQ(p.screen.cell(3, 8), (Cell{'A', 0, 7}));
  EXPECT_EQ(p.screen.cell(3, 11), (Cell{' ', 0, 7}));
  EXPECT_EQ(p.screen.cell(3, 12), (Cell{' ', 12, 0}));
  EXPECT_EQ(p.screen.foreground(), 7);
  EXPECT_EQ(run.keyIn, "x");
  // Just one key is taken; the second stays for whoever reads next.
  EXPECT_EQ(pollKey(p.console), Key::ofByte('y'));
}

TEST_F(RunControlTest, FinishingOnThePrinterReturnsWithAPageEjectAndNoKey) {
  run.context.lineWidth = LineWidth::columns132;
  p.terminal.type("x");
  EXPECT_EQ(leaveOf([&] { finishListing(run); }), true);
  EXPECT_EQ(screenRows(p.screen), rowsOf({}));
  // The key is still unread, so the printer ending did not wait for one.
  EXPECT_EQ(pollKey(p.console), Key::ofByte('x'));
}

}  // namespace
}  // namespace addrlist
