// The window is made smaller than 80 x 25 while the program waits for the
// user: the screen shows only a one-line notice, as nothing of the 80 x 25
// screen can be shown whole. Made large enough again, the window shows the
// program's screen exactly as it was, colours and cursor included, or, when
// keys were typed meanwhile, the screen they led to.
#include <chrono>
#include <optional>
#include <thread>
#include <tuple>

#include "addrlist_fixture.h"
#include "index_support.h"
#include "listing_support.h"
#include "support/case_name.h"

namespace addrlist::e2e {
namespace {

const std::string kTooSmall = "Please make this window at least 80 x 25.";

// An answer to one dialog: typed once row `row` begins with `begins`.
using Answer = std::tuple<int, std::string, std::string>;

struct ResizeCase {
  const char* name;
  // The answers that lead to the screen that is resized.
  std::vector<Answer> answers;
  Screen screen;
  PaneSize small;
  // Typed while the window is too small; nothing when empty.
  std::string typedWhileSmall;
  // With typedWhileSmall: the screen the keys lead to, with the cursor
  // shown there.
  Screen screenOfTheKeys;
  ScreenPosition cursorOfTheKeys;
  PaneSize large;
};

void PrintTo(const ResizeCase& testCase, std::ostream* out) { *out << testCase.name; }

// `screen`, on a window of `rows` rows.
Screen onRows(Screen screen, int rows) {
  screen.resize(static_cast<std::size_t>(rows));
  return screen;
}

Screen typedStartingEntry() {
  Screen screen = indexStartingEntryScreen(kIndexEntries);
  screen[4] += std::string(9, ' ') + "3";
  return screen;
}

class ResizeTest : public IndexListingTest, public ::testing::WithParamInterface<ResizeCase> {};

TEST_P(ResizeTest, ShowsANoticeWhileTooSmallAndTheWholeScreenAfterwards) {
  const ResizeCase& param = GetParam();
  const auto session = startInTmux("exec \"$PROGRAM\" ctx.json 2>\"$OUT/stderr\"");
  for (const auto& [row, begins, keys] : param.answers) ASSERT_TRUE(answerWhenShown(*session, row, begins, keys));
  ASSERT_TRUE(session->waitForScreen(param.screen));
  const StyledScreen stylesBefore = session->styledScreen();
  const bool cursorShownBefore = session->cursorVisible();
  const ScreenPosition cursorBefore = session->cursor();

  session->resize(param.small);
  Screen notice = blankScreen(param.small.rows);
  notice[0] = kTooSmall;
  ASSERT_TRUE(session->waitForScreen(notice)) << "the notice alone";
  if (!param.typedWhileSmall.empty()) {
    session->sendText(param.typedWhileSmall);
    // The program goes on with what was typed, but draws nothing of it.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    EXPECT_EQ(describeScreen(session->screen()), describeScreen(notice)) << "while the window is still too small";
  }

  session->resize(param.large);
  if (param.typedWhileSmall.empty()) {
    ASSERT_TRUE(session->waitForScreen(onRows(param.screen, param.large.rows)));
    const StyledScreen stylesAfter = session->styledScreen();
    for (int row = 1; row <= 25; ++row) {
      for (int column = 1; column <= 80; ++column) {
        EXPECT_EQ(stylesAfter.cell(row, column).style, stylesBefore.cell(row, column).style)
            << "row " << row << ", column " << column;
      }
    }
    EXPECT_EQ(session->cursorVisible(), cursorShownBefore);
    if (cursorShownBefore) {
      EXPECT_EQ(session->cursor(), cursorBefore);
    }
  } else {
    ASSERT_TRUE(session->waitForScreen(onRows(param.screenOfTheKeys, param.large.rows)));
    const StyledScreen stylesAfter = session->styledScreen();
    EXPECT_TRUE(stylesAfter.hasStyle(1, 1, 74, colours(10, 0)));
    EXPECT_TRUE(stylesAfter.hasStyle(3, 12, 12, colours(15, 0)));
    EXPECT_TRUE(stylesAfter.hasStyle(5, 51, 58, colours(0, 7)));
    EXPECT_TRUE(session->cursorVisible());
    EXPECT_EQ(session->cursor(), param.cursorOfTheKeys);
  }
  EXPECT_FALSE(menuStarted());
}

const std::vector<Answer> kToTheStartingEntry = {{7, "or AN `S' FOR OUTPUT TO THE SCREEN:", "S\r"},
                                                 {1, "ENTER THE NUMBER OF THE ENTRY", "3"}};
const std::vector<Answer> kToTheStoppedListing = {{7, "or AN `S' FOR OUTPUT TO THE SCREEN:", "S\r"},
                                                  {1, "ENTER THE NUMBER OF THE ENTRY", "0\r"},
                                                  {12, " OUTPUT WILL BE TO THE", " S"}};

INSTANTIATE_TEST_SUITE_P(
    Windows, ResizeTest,
    ::testing::Values(
        ResizeCase{"DeviceQuestionShrunkAndBack", {}, indexDeviceScreen(), {60, 20}, "", {}, {}, {80, 25}},
        ResizeCase{"TypedStartingEntryOneColumnTooNarrowThenLarger",
                   kToTheStartingEntry,
                   typedStartingEntry(),
                   {79, 25},
                   "",
                   {},
                   {},
                   {100, 30}},
        ResizeCase{"StoppedListingOneRowTooLowAndBack",
                   kToTheStoppedListing,
                   indexListingStoppedAfterEntry1(menuContext(12).at("headingText").get<std::string>()),
                   {80, 24},
                   "",
                   {},
                   {},
                   {80, 25}},
        ResizeCase{"DeviceAnsweredWhileTooSmall",
                   {},
                   indexDeviceScreen(),
                   {70, 24},
                   "S\r",
                   indexStartingEntryScreen(kIndexEntries),
                   {5, 66},
                   {80, 25}}),
    test_support::byCaseName);

}  // namespace
}  // namespace addrlist::e2e
