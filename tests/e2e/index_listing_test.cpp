// Option 12 on the screen, from the device question to the hand-over to
// MENU, as a user goes through it: every dialog with its colours, the
// listing of the sorted-name index under its heading, the return prompt and
// the one key that ends the run.
#include <algorithm>
#include <optional>

#include "addrlist_fixture.h"
#include "index_support.h"
#include "listing_support.h"

namespace addrlist::e2e {
namespace {

struct StyleProbe {
  int row;
  int fromColumn;
  int toColumn;
  CellStyle style;
};

// One screen as it waits for the user: a few cells' colours, where the
// cursor waits when it is shown, and the keys that answer it.
struct WaitingScreen {
  const char* name;
  Screen screen;
  std::vector<StyleProbe> styles;
  std::optional<ScreenPosition> visibleCursor;
  std::string keys;
};

// The characters of UTF-8 text, as a row of cells counts them.
int cellsOf(const std::string& utf8) {
  int cells = 0;
  for (const char ch : utf8) cells += (static_cast<unsigned char>(ch) & 0xc0) != 0x80 ? 1 : 0;
  return cells;
}

TEST_F(IndexListingTest, TheScreenListingShowsEveryKeyAsStoredUnderItsHeading) {
  const std::string headingText = original_.at("headingText").get<std::string>();
  std::vector<std::string> listing = indexScreenHeading(headingText);
  for (int number = 1; number <= kIndexEntries; ++number) {
    listing.push_back(indexEntryRow(number, kIndexKeys[static_cast<std::size_t>(number - 1)]));
  }
  append(listing, {"", "", kReturnPrompt});
  Screen listingScreen = blankScreen();
  std::copy(listing.begin(), listing.end(), listingScreen.begin());
  const int promptRow = static_cast<int>(listing.size());
  const int promptEnd = static_cast<int>(kReturnPrompt.size());

  const std::vector<WaitingScreen> screens = {
      {"output device",
       indexDeviceScreen(),
       {{1, 1, static_cast<int>(kOption12Title.size()), colours(10, 0)}, {7, 1, 39, colours(7, 0)}},
       std::nullopt,
       "S\r"},
      {"starting entry",
       indexStartingEntryScreen(kIndexEntries),
       {{1, 1, 74, colours(10, 0)}, {3, 12, 12, colours(15, 0)}, {5, 51, 58, colours(0, 7)}},
       ScreenPosition{5, 66},
       "0\r"},
      {"starting screen and notice",
       indexNoticeScreen(false),
       {{3, 1, 31, colours(2, 0)}, {12, 1, 73, colours(0, 7)}, {14, 7, 11, colours(0, 7)}},
       std::nullopt,
       " "},
      {"listing and return prompt",
       listingScreen,
       {{1, 1, 50, colours(14, 0)},
        {1, 66, 80, colours(14, 0)},
        {2, 1, cellsOf(headingText) + 1, colours(14, 0)},
        {3, 1, 10, colours(7, 0)},
        {3, 30, 40, colours(7, 0)},
        {4, 1, 27, colours(7, 0)},
        {4, 30, 40, colours(7, 0)},
        {5, 1, 37, colours(7, 0)},
        {5 + kIndexEntries - 1, 1, 37, colours(7, 0)},
        {promptRow, 1, 6, colours(12, 0)},
        {promptRow, 7, 11, colours(0, 7)},
        {promptRow, 12, promptEnd, colours(12, 0)}},
       std::nullopt,
       "k"},
  };

  const auto session = startInTmux("exec \"$PROGRAM\" ctx.json 2>\"$OUT/stderr\"");
  for (const WaitingScreen& step : screens) {
    SCOPED_TRACE(step.name);
    ASSERT_TRUE(session->waitForScreen(step.screen));
    const StyledScreen styled = session->styledScreen();
    for (const StyleProbe& probe : step.styles) {
      EXPECT_TRUE(styled.hasStyle(probe.row, probe.fromColumn, probe.toColumn, probe.style));
    }
    if (step.visibleCursor) {
      EXPECT_TRUE(session->cursorVisible());
      EXPECT_EQ(session->cursor(), *step.visibleCursor);
    }
    EXPECT_FALSE(menuStarted());
    session->sendText(step.keys);
  }

  ASSERT_TRUE(session->waitUntil([&] { return menuStarted(); }, "MENU to start"));
  EXPECT_EQ(describeScreen(session->screen()), describeScreen(bannerScreen()));
  EXPECT_EQ(readFile("output/stderr"), "");
  EXPECT_EQ(menuArguments(), (std::vector<std::string>{"ctx.json"}));
  expectHandedBack(menuReceivedFile(), original_, writtenByAWholeScreenListing());
  EXPECT_FALSE(readFile("output/printer.txt").has_value()) << "a screen listing does not touch the printer";
}

// A key length of 999 in the header shows the missing-file report, the only
// one the file system knows, and the real cause goes to stderr: once, also
// when MENU then cannot be started and that error follows.
TEST_F(IndexListingTest, ARefusedKeyLengthIsSaidOnceOnStderrAlsoWhenMenuCannotStart) {
  writeFile("work/NAMES.HDR", indexHeaderLine(999, kIndexEntries));
  std::filesystem::remove(pathOf("bin/MENU"));
  const auto session = startInTmux("exec \"$PROGRAM\" ctx.json 2>\"$OUT/stderr\"");
  ASSERT_TRUE(session->waitForScreen(indexDeviceScreen()));
  session->sendText("S\r");
  ASSERT_TRUE(session->waitUntil([&] { return session->screen()[0].starts_with(" A NECESSARY FILE IS MISSING."); },
                                 "the missing-file report"));
  session->sendText("x");
  ASSERT_TRUE(session->waitUntilExited());
  EXPECT_EQ(session->exitStatus(), 1);
  const std::string stderrText = readFile("output/stderr").value_or("");
  const std::string note = "addrlist: NAMES.HDR: the index key length 999 is not from 1 to 255\n";
  const std::size_t first = stderrText.find(note);
  EXPECT_NE(first, std::string::npos) << stderrText;
  EXPECT_EQ(stderrText.find(note, first + 1), std::string::npos) << "said twice:\n" << stderrText;
  EXPECT_NE(stderrText.find("addrlist: error 53: cannot start MENU"), std::string::npos) << stderrText;
}

}  // namespace
}  // namespace addrlist::e2e
