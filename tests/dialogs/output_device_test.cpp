/*
 * Runs selectOutputDevice against keys queued beforehand and checks what it leaves behind: the
 * line width in the run context, the channel in use, the printer port and the rows on the screen.
 * Keys have to be typed before the call, because the call reads them until an answer is accepted
 * or the run is left. Loops build a fresh RunFixture for each case, so that no screen text, key or
 * open port carries over from the case before.
 */
#include "dialogs/output_device.h"

#include <gtest/gtest.h>

#include "run/run_keys.h"
#include "support/test_run.h"

namespace addrlist {
namespace {

using test_support::rowsAt;
using test_support::RunFixture;
using test_support::screenRows;

const std::string kQuestion = "   FOR PRINTER-OUTPUT, ENTER THE LINE-WIDTH (`80'/`132')-CHARACTERS";
// The text has 35 characters, the marks 4 and the blanks 9, 48 in all, so an answer appended to
// this string stands at column 49.
const std::string kPrompt = std::string("or AN `S' FOR OUTPUT TO THE SCREEN:") + "\x11\xc4\xc4\xd9" + std::string(9, ' ');
const std::string kError = "ERROR. PRINTER'S-LINE-WIDTH NOT `80',`132' NOR AN `S'. RE-ENTER.";

class OutputDeviceTest : public RunFixture, public ::testing::Test {};

TEST_F(OutputDeviceTest, AcceptedAnswersChooseTheDevice) {
  const struct {
    const char* answer;
    LineWidth lineWidth;
    bool printer;
    int printerWidth;
  } cases[] = {
      {"S", LineWidth::screen, false, 0},         {"s", LineWidth::screen, false, 0},
      {"80", LineWidth::columns80, true, 80},     {"132", LineWidth::columns132, true, 132},
      {"80.0", LineWidth::columns80, true, 80},   {"+132", LineWidth::columns132, true, 132},
      {"  80", LineWidth::columns80, true, 80},   {"132abc", LineWidth::columns132, true, 132},
  };
  for (const auto& c : cases) {
    RunFixture f;
    // Starts from a width that no case expects, so a call that left the width alone would fail
    // every case.
    f.run.context.lineWidth = LineWidth::other;
    f.p.terminal.type(std::string(c.answer) + "\r");
    selectOutputDevice(f.run);
    EXPECT_EQ(f.run.context.lineWidth, c.lineWidth) << c.answer;
    EXPECT_TRUE(f.p.terminal.allKeysTaken()) << c.answer << " was not taken at once";
    if (c.printer) {
      EXPECT_EQ(&f.run.channel(), &f.p.printer) << c.answer;
      EXPECT_EQ(f.p.printer.width(), c.printerWidth) << c.answer;
      EXPECT_TRUE(f.p.printerPort.isOpen()) << c.answer;
    } else {
      EXPECT_EQ(&f.run.channel(), &f.p.screen) << c.answer;
      EXPECT_EQ(f.p.printerPort.opens(), 0) << c.answer;
    }
    // The answer is typed from column 49, after a hidden cursor.
    EXPECT_EQ(screenRows(f.p.screen), rowsAt({{5, kQuestion}, {7, kPrompt + c.answer}})) << c.answer;
    EXPECT_FALSE(f.p.screen.cursorVisible());
  }
}

TEST_F(OutputDeviceTest, WrongAnswersGetTheErrorOnRow10AndTheQuestionAgain) {
  // Blanks are passed over before a number but not before the letter: `  80' is accepted above, `
  // S' is refused here. `132abc' passes on its leading number, while `8O' ends in a letter O and
  // has only an 8 in front.
  for (const char* answer : {"0", "100", "80.5", "", "abc", "SS", " S", "-80", "8O"}) {
    RunFixture f;
    // The second answer is needed for the call to return. For the empty case the keys are a bare
    // Return, which counts as a refused answer, and then `s'.
    f.p.terminal.type(std::string(answer) + "\rs\r");
    selectOutputDevice(f.run);
    EXPECT_EQ(f.run.context.lineWidth, LineWidth::screen) << answer;
    // The screen choice leaves the error message in place; the refused
    // answer is wiped from row 7.
    EXPECT_EQ(screenRows(f.p.screen), rowsAt({{5, kQuestion}, {7, kPrompt + "s"}, {10, kError}})) << '"' << answer << '"';
    // The error has a colour of its own; the next check shows that it does not spill into the
    // prompt on row 7.
    EXPECT_EQ(f.p.screen.cell(10, 1).foreground, 15);
    EXPECT_EQ(f.p.screen.cell(7, 1).foreground, 7);
  }
}

TEST_F(OutputDeviceTest, APrinterWidthAfterAnErrorBlanksRow10) {
  p.terminal.type("100\r80\r");
  selectOutputDevice(run);
  EXPECT_EQ(run.context.lineWidth, LineWidth::columns80);
  // Row 10 is not listed, so it must be blank: unlike the screen choice, a printer width removes
  // the old error.
  EXPECT_EQ(screenRows(p.screen), rowsAt({{5, kQuestion}, {7, kPrompt + "80"}}));
  EXPECT_EQ(p.screen.row(), 11);
}

// Until an answer is accepted, lineWidth holds the value handed over: a
// refused answer changes nothing, and function key 1 then finds the width
// that decides the page eject as it came.
TEST_F(OutputDeviceTest, ARefusedAnswerLeavesTheWidthAsItWasHandedOver) {
  const struct {
    LineWidth handedOver;
    const char* answer;
  } cases[] = {{LineWidth::screen, "100"}, {LineWidth::screen, "80.5"}, {LineWidth::columns132, "abc"},
               {LineWidth::columns80, "0"}, {LineWidth::other, ""}};
  std::string prompt = kPrompt;
  // The wiped answer field leaves only blanks after the marks, and the rows compared carry no
  // trailing blanks. The 48 characters are cut to 39.
  prompt.erase(prompt.find_last_not_of(' ') + 1);
  for (const auto& c : cases) {
    RunFixture f;
    f.run.context.lineWidth = c.handedOver;
    watchRunKeys(f.run);
    f.p.terminal.type(std::string(c.answer) + "\r");
    // The delay lets the refusal be handled first, so the key arrives while the question is
    // waiting again.
    f.p.terminal.typeLater(Key::functionKey1(), std::chrono::seconds(1));
    EXPECT_EQ(f.leaveOf([&] { selectOutputDevice(f.run); }), true) << c.answer;
    EXPECT_EQ(f.run.context.lineWidth, c.handedOver) << c.answer;
    EXPECT_EQ(screenRows(f.p.screen), rowsAt({{5, kQuestion}, {7, prompt}, {10, kError}})) << c.answer;
    EXPECT_EQ(f.p.printerPort.opens(), 0) << c.answer;
  }
}

TEST_F(OutputDeviceTest, AKeyThatSendsASequenceIsNoAnswerAndFunctionKey1Leaves) {
  watchRunKeys(run);
  // The three bytes are the cursor-up sequence. Neither they nor the Return may pass for an
  // answer; as no valid answer follows, only function key 1 ends the call.
  p.terminal.type("\x1b[A\r");
  p.terminal.type(Key::functionKey1());
  EXPECT_EQ(leaveOf([&] { selectOutputDevice(run); }), true);
  EXPECT_EQ(p.printerPort.opens(), 0);
}

}  // namespace
}  // namespace addrlist
