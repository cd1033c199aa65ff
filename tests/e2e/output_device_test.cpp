// The output-device question of option 11, typed at as a user would: the
// error for a width that is neither 80 nor 132, the question again, an
// accepted width, the editing of the typed line, and function key 1.
#include "addrlist_fixture.h"
#include "listing_support.h"
#include "support/case_name.h"

namespace addrlist::e2e {
namespace {

const std::string kWidthError = "ERROR. PRINTER'S-LINE-WIDTH NOT `80',`132' NOR AN `S'. RE-ENTER.";

// The dialog below the title, with `typed` as it stands in the answer
// field and, after a refused answer, the error on row 10.
Screen deviceScreen(const std::string& typed, bool refused = false) {
  Screen screen = outputDeviceScreen(typed);
  if (refused) screen[9] = kWidthError;
  return screen;
}

class OutputDeviceTest : public AddrlistTest {
 protected:
  void SetUp() override {
    AddrlistTest::SetUp();
    installMenu();
    writeFile("work/MASTER.DAT", joinedRecords({plainRecord('F', "ACME HARDWARE SUPPLY"),
                                                personRecord("SMIT\x09JOH\xa8"
                                                             "A"),
                                                plainRecord(' ', "", ' ')}));
    setVariable("ADDRLIST_PRINTER", pathOf("output/printer.txt").string());
    setVariable("ADDRLIST_DELAY_STEP_US", "0");
  }

  std::unique_ptr<TmuxSession> startWith(const Json& context) {
    writeFile("work/ctx.json", context.dump(2));
    auto session = startInTmux("exec \"$PROGRAM\" ctx.json 2>\"$OUT/stderr\"");
    EXPECT_TRUE(session->waitForScreen(deviceScreen("")));
    return session;
  }

  // Function key 1 leaves; the banner shows while MENU runs.
  void pressFunctionKey1(const TmuxSession& session) {
    session.sendKeys({"F1"});
    ASSERT_TRUE(session.waitUntil([&] { return menuStarted(); }, "MENU to start"));
    EXPECT_EQ(describeScreen(session.screen()), describeScreen(bannerScreen()));
    EXPECT_EQ(readFile("output/stderr"), "");
  }
};

TEST_F(OutputDeviceTest, AWidthOf100IsRefusedOnRow10AndThen80IsAccepted) {
  const Json original = menuContext(11);
  const auto session = startWith(original);
  ASSERT_FALSE(HasFailure());
  EXPECT_FALSE(session->cursorVisible());

  session->sendText("100");
  ASSERT_TRUE(session->waitForScreen(deviceScreen("100")));
  session->sendKeys({"Enter"});
  // The refused answer is gone from row 7, where the question waits again.
  ASSERT_TRUE(session->waitForScreen(deviceScreen("", true)));
  const StyledScreen styled = session->styledScreen();
  EXPECT_TRUE(styled.hasStyle(10, 1, static_cast<int>(kWidthError.size()), colours(15, 0)));
  EXPECT_TRUE(styled.hasStyle(7, 1, 39, colours(7, 0)));
  EXPECT_FALSE(session->cursorVisible());

  session->sendText("80");
  ASSERT_TRUE(session->waitForScreen(deviceScreen("80", true)));
  session->sendKeys({"Enter"});
  ASSERT_TRUE(session->waitUntil([&] { return session->screen()[0] == kFormatQuestion; }, "the format question"));
  EXPECT_EQ(readFile("output/printer.txt"), "") << "the printer is opened and nothing is printed yet";

  // Leaving now ejects the page of the printer that was chosen.
  pressFunctionKey1(*session);
  EXPECT_EQ(readFile("output/printer.txt"), "\f");
  expectHandedBack(menuReceivedFile(), original, Json{{"lineWidth", 80}, {"entryCount", 3}});
}

TEST_F(OutputDeviceTest, BackspaceEditsTheTypedWidth) {
  const Json original = menuContext(11);
  const auto session = startWith(original);
  ASSERT_FALSE(HasFailure());
  session->sendText("1322");
  ASSERT_TRUE(session->waitForScreen(deviceScreen("1322")));
  session->sendKeys({"BSpace"});
  ASSERT_TRUE(session->waitForScreen(deviceScreen("132")));
  session->sendKeys({"Enter"});
  ASSERT_TRUE(session->waitUntil([&] { return session->screen()[0] == kFormatQuestion; }, "the format question"));

  pressFunctionKey1(*session);
  expectHandedBack(menuReceivedFile(), original, Json{{"lineWidth", 132}, {"entryCount", 3}});
}

// Function key 1 during the dialog: the line width in force when it is
// pressed decides whether a page is ejected, and is handed back. Until an
// answer is accepted that is the width handed over: a refused answer
// changes nothing.
struct FunctionKey1Case {
  const char* name;
  int lineWidthHandedOver;
  // Typed before the key, and what the screen shows then.
  std::string typed;
  Screen screenBefore;
  int lineWidthHandedBack;
  std::string printed;
};

void PrintTo(const FunctionKey1Case& testCase, std::ostream* out) { *out << testCase.name; }

class DeviceDialogFunctionKey1Test : public OutputDeviceTest, public ::testing::WithParamInterface<FunctionKey1Case> {};

TEST_P(DeviceDialogFunctionKey1Test, ReturnsWithTheBanner) {
  const FunctionKey1Case& param = GetParam();
  Json original = menuContext(11);
  original["lineWidth"] = param.lineWidthHandedOver;
  const auto session = startWith(original);
  ASSERT_FALSE(HasFailure());
  session->sendText(param.typed);
  ASSERT_TRUE(session->waitForScreen(param.screenBefore));

  pressFunctionKey1(*session);
  EXPECT_EQ(readFile("output/printer.txt").value_or(""), param.printed);
  expectHandedBack(menuReceivedFile(), original, Json{{"lineWidth", param.lineWidthHandedBack}});
}

INSTANTIATE_TEST_SUITE_P(
    During, DeviceDialogFunctionKey1Test,
    ::testing::Values(FunctionKey1Case{"AWidthBeingTyped", 0, "13", deviceScreen("13"), 0, ""},
                      FunctionKey1Case{"TheQuestionAfter100", 0, "100\r", deviceScreen("", true), 0, ""},
                      FunctionKey1Case{"TheQuestionAfterLetters", 132, "abc\r", deviceScreen("", true), 132, "\f"}),
    test_support::byCaseName);

}  // namespace
}  // namespace addrlist::e2e
