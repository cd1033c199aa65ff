/*
 * Runs the program from a JSON context up to the hand-over to MENU on a test platform, then checks
 * the screen, the printer port and the context handed back. Each test types its keys and sets up
 * the platform before the start, because the results are looked at as soon as the run returns. A
 * run that leaves for MENU ends with the banner on row 13, and one that cannot start it ends on a
 * blank screen.
 */
#include "app/program.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "run/return_to_menu.h"
#include "support/case_name.h"
#include "support/test_run.h"

namespace addrlist {
namespace {

using test_support::ProgramRun;
using test_support::TestPlatform;

std::string blankRow() { return std::string(80, ' '); }

class ProgramTest : public ::testing::Test {
 protected:
  int start(const std::string& json) { return program.start(json); }
  void expectBannerOnly() {
    // Checking all 25 rows also catches text left over from the questions the run asked before it
    // ended.
    for (int r = 1; r <= 25; ++r) EXPECT_EQ(p.row(r), r == 13 ? returnBanner() : blankRow()) << "row " << r;
  }
  TestPlatform p;
  // Must stay declared after p: members are initialised in the order of declaration, and the run
  // is built on the platform.
  ProgramRun program{p};
};

TEST_F(ProgramTest, WithoutAContextTheScreenIsClearedAndNothingElseHappens) {
  // Text is put on the screen first, so that blank rows prove a clear and not just an untouched
  // screen.
  p.console.write("the menu's last screen");
  EXPECT_EQ(start(R"({"contextPresent": 0, "optionNumber": 11, "labelFileName": "labels.dat"})"), 0);
  for (int r = 1; r <= 25; ++r) EXPECT_EQ(p.row(r), blankRow());
  EXPECT_FALSE(p.transfer.program.has_value());
  EXPECT_FALSE(p.folder.exists("labels.dat")) << "no file is opened";
  EXPECT_EQ(p.printerPort.opens(), 0);
}

TEST_F(ProgramTest, EveryOptionEndsWithTheBannerOnRow13AndStartsMenu) {
  for (const char* option : {"11", "12", "0", "13", "11.5"}) {
    // A fresh platform for each option keeps a banner or an unread key of one round from affecting
    // the next.
    TestPlatform platform;
    platform.terminal.type("x");  // the key that the missing-file report waits for
    ProgramRun run(platform);
    // The option is spliced in without quotes, so 11.5 arrives as a JSON number and not as a
    // string.
    run.start(std::string(R"({"contextPresent": 1, "optionNumber": )") + option + R"(, "kept": {"a": [1]}})");
    EXPECT_EQ(platform.row(13), returnBanner()) << option;
    EXPECT_EQ(platform.transfer.program, "MENU");
    EXPECT_EQ(platform.transfer.argument, platform.folder.path("context.json"));
    const auto back = nlohmann::json::parse(platform.transfer.contextHandedOver);
    EXPECT_EQ(back["kept"], nlohmann::json::parse(R"({"a": [1]})")) << option;
  }
}

TEST_F(ProgramTest, TheBannerIs80CharactersOfStopsAndText) {
  // 29 stops, 22 characters of text and 29 stops make the 80 columns.
  EXPECT_EQ(returnBanner(), std::string(29, '.') + "RETURNING TO MAIN-MENU" + std::string(29, '.'));
  EXPECT_EQ(returnBanner().size(), 80u);
  p.terminal.type("x");
  start(R"({"contextPresent": 1, "optionNumber": 12})");
  expectBannerOnly();
  EXPECT_EQ(p.screen.row(), 15) << "the banner fills row 13, then a line end";
  EXPECT_TRUE(p.screen.cursorVisible());
}

// The page eject waits while the paper moves, which only a printer device
// has; a file or a print command gets the form feed alone.
struct PageEjectCase {
  const char* name;
  bool movesPaper;
  bool waits;
};

// GoogleTest finds this overload by its argument type; without it a failing case would be shown as
// raw bytes.
void PrintTo(const PageEjectCase& testCase, std::ostream* out) { *out << testCase.name; }

// WithParamInterface adds only the parameter, since ProgramTest already brings the Test base;
// TestWithParam would bring a second one.
class ProgramPageEjectTest : public ProgramTest, public ::testing::WithParamInterface<PageEjectCase> {};

TEST_P(ProgramPageEjectTest, FunctionKey1LeavesWithAPageEjectWhenTheHandedOverWidthIsAPrinter) {
  p.printerPort.setMovesPaper(GetParam().movesPaper);
  p.terminal.type(Key::functionKey1());
  const auto before = p.clock.now();
  start(R"({"contextPresent": 1, "optionNumber": 11, "lineWidth": 80})");
  EXPECT_EQ(p.printerPort.bytes(), "\f");
  const auto waited = p.clock.now() - before;
  if (GetParam().waits) {
    // 4200 * 500 microseconds are 2.1 seconds, and the two cases are held to the same limit from
    // opposite sides.
    EXPECT_GE(waited, std::chrono::microseconds(4200 * 500));
  } else {
    EXPECT_LT(waited, std::chrono::microseconds(4200 * 500));
  }
  expectBannerOnly();
  EXPECT_EQ(p.transfer.program, "MENU");
}

INSTANTIATE_TEST_SUITE_P(PrinterKinds, ProgramPageEjectTest,
                         ::testing::Values(PageEjectCase{"ADeviceThatMovesPaper", true, true},
                                           PageEjectCase{"AFileOrAPrintCommand", false, false}),
                         test_support::byCaseName);

TEST_F(ProgramTest, FunctionKey1WithScreenOutputLeavesWithoutTouchingThePrinter) {
  p.terminal.type(Key::functionKey1());
  start(R"({"contextPresent": 1, "optionNumber": 12, "lineWidth": 0})");
  EXPECT_EQ(p.printerPort.opens(), 0);
  expectBannerOnly();
}

TEST_F(ProgramTest, WithoutMenuTheErrorGoesToTheErrorReport) {
  p.transfer.programMissing = true;
  p.terminal.type("x");
  try {
    start(R"({"contextPresent": 1, "optionNumber": 12})");
    // Reached only if the start returns normally; FAIL then leaves the test, so the row check
    // below is skipped.
    FAIL() << "the missing menu program went unreported";
  } catch (const PlatformError& error) {
    EXPECT_EQ(error.code(), errorCode::fileNotFound);
  }
  // The banner promised a menu that does not come: it is cleared, and the
  // error report comes on an empty screen.
  for (int r = 1; r <= 25; ++r) EXPECT_EQ(p.row(r), blankRow()) << "row " << r;
}

TEST_F(ProgramTest, TheContextIsWrittenBackBeforeMenuStarts) {
  p.terminal.type("x");
  start(R"({"contextPresent": 1, "optionNumber": 12, "startEntry": 3, "z": null})");
  EXPECT_EQ(p.folder.read("context.json"), p.transfer.contextHandedOver);
  const auto back = nlohmann::json::parse(p.transfer.contextHandedOver);
  EXPECT_EQ(back["startEntry"], 3);
  EXPECT_TRUE(back["z"].is_null());
}

}  // namespace
}  // namespace addrlist
