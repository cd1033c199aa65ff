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
const std::string kPrompt = std::string("or AN `S' FOR OUTPUT TO THE SCREEN:") + "\x11\xc4\xc4\xd9" + std::string(9, ' ');
const std::string kError = "ERROR. PRINTER'S-LINE-WIDTH NOT `80',`132' NOR AN `S'. RE-ENTER.";

class OutputDeviceTest : public RunFixture, public ::testing::Test {};

TEST_F(OutputDeviceTest, AcceptedAnswersChooseTheDevice) {
  const struct {
    const char* answer;
    float lineWidth;
    bool printer;
    int printerWidth;
  } cases[] = {
      {"S", 0, false, 0}, {"s", 0, false, 0}, {"80", 80, true, 80}, {"132", 132, true, 132},
      {"80.0", 80, true, 80}, {"+132", 132, true, 132}, {"  80", 80, true, 80}, {"132abc", 132, true, 132},
  };
  for (const auto& c : cases) {
    RunFixture f;
    f.run.context.lineWidth = 7;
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
  for (const char* answer : {"0", "100", "80.5", "", "abc", "SS", " S", "-80", "8O"}) {
    RunFixture f;
    f.p.terminal.type(std::string(answer) + "\rs\r");
    selectOutputDevice(f.run);
    EXPECT_EQ(f.run.context.lineWidth, 0) << answer;
    // The screen choice leaves the error message in place; the refused
    // answer is wiped from row 7.
    EXPECT_EQ(screenRows(f.p.screen), rowsAt({{5, kQuestion}, {7, kPrompt + "s"}, {10, kError}})) << '"' << answer << '"';
    EXPECT_EQ(f.p.screen.cell(10, 1).foreground, 15);
    EXPECT_EQ(f.p.screen.cell(7, 1).foreground, 7);
  }
}

TEST_F(OutputDeviceTest, APrinterWidthAfterAnErrorBlanksRow10) {
  p.terminal.type("100\r80\r");
  selectOutputDevice(run);
  EXPECT_EQ(run.context.lineWidth, 80);
  EXPECT_EQ(screenRows(p.screen), rowsAt({{5, kQuestion}, {7, kPrompt + "80"}}));
  EXPECT_EQ(p.screen.row(), 11);
}

TEST_F(OutputDeviceTest, AKeyThatSendsASequenceIsNoAnswerAndFunctionKey1Leaves) {
  watchRunKeys(run);
  p.terminal.type("\x1b[A\r");
  p.terminal.type(Key::functionKey1());
  EXPECT_EQ(leaveOf([&] { selectOutputDevice(run); }), true);
  EXPECT_EQ(p.printerPort.opens(), 0);
}

}  // namespace
}  // namespace addrlist
