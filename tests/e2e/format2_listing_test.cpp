// Option 11 in format 2 on the screen, stopped after its third entry and
// resumed: the starting screen and a fresh page heading come back, and the
// page still ends after the 25th entry of the listing, since the entries
// printed before the stop count toward it.
#include <cstdio>

#include "addrlist_fixture.h"
#include "listing_support.h"
#include "support/case_name.h"

namespace addrlist::e2e {
namespace {

// The heading text as the menu program keeps it: 79 characters.
const std::string kTitle = padded("BRANCH OFFICE K\x99LN \xb0\xb1\xb2 ADDRESSES", 79);
const std::string kLabel1 = "Remarks.........(17)";

// A master record and the two screen lines of its entry, in code page 437.
struct AddressEntry {
  RecordBuilder record;
  std::vector<std::string> lines;
};

// Record n, from 5 on, is the firm "FIRM n" with a full address.
AddressEntry firm(int n) {
  const std::string number = fourDigits(n);
  return {
      plainRecord('F', "FIRM " + std::to_string(n))
          .put(StandardView::street, std::to_string(n) + " MARKET ROAD")
          .put(StandardView::city, "DAYTON")
          .put(StandardView::state, "OH")
          .put(StandardView::zipCode, "45402" + number)
          .put(StandardView::areaCode, "937")
          .put(StandardView::phoneNumber, "555" + number)
          .put(StandardView::entryDate, "010226"),
      {placed({{1, padded("FIRM " + std::to_string(n), 25)},
               {30, padded(std::to_string(n) + " MARKET ROAD", 31)},
               {62, padded("DAYTON", 16)},
               {79, "OH"}}),
       placed({{26, "45402-" + number}, {38, "(937)-555-" + number}, {54, std::string(17, ' ')}, {73, "01/02/26"}})}};
}

constexpr int kRecords = 28;

// A person, a firm, an empty slot (passed over), a five-line entry and the
// firms of records 5 to 28: 27 entries, a page of 25 and two more.
std::vector<AddressEntry> addressFile() {
  std::vector<AddressEntry> file = {
      {personRecord("SMIT\x09JOH\xa8"
                    "A")
           .put(StandardView::street, "12 MAIN STREET")
           .put(StandardView::city, "SPRINGFIELD")
           .put(StandardView::state, "IL")
           .put(StandardView::zipCode, "627011234")
           .put(StandardView::areaCode, "217")
           .put(StandardView::phoneNumber, "5551234")
           .put(StandardView::userField1, "COMMENT ONE")
           .put(StandardView::entryDate, "122226"),
       {placed({{1, "SMITH JOHN A"}, {30, padded("12 MAIN STREET", 31)}, {62, padded("SPRINGFIELD", 16)}, {79, "IL"}}),
        placed({{26, "62701-1234"}, {38, "(217)-555-1234"}, {54, padded("COMMENT ONE", 17)}, {73, "12/22/26"}})}},
      {plainRecord('F', "M\x9aLLER & S\x99HNE GMBH")
           .put(StandardView::street, "HAUPTSTRASSE 5")
           .put(StandardView::city, "K\x99LN")
           .put(StandardView::state, "NW")
           .put(StandardView::zipCode, "50667")
           .put(StandardView::phoneNumber, "5559876"),
       {placed({{1, padded("M\x9aLLER & S\x99HNE GMBH", 25)},
                {30, padded("HAUPTSTRASSE 5", 31)},
                {62, padded("K\x99LN", 16)},
                {79, "NW"}}),
        placed({{26, "50667    "}, {38, "(   )-555-9876"}, {54, std::string(17, ' ')}, {73, " "}})}},
      {RecordBuilder(), {}},
      {plainRecord('F', "")
           .put(FiveLineView::freeLine1, "THE REVEREND JAMES WHITTAKER")
           .put(FiveLineView::freeLine4, "ST. MARY'S RECTORY")
           .put(FiveLineView::freeLine5, "OXFORD OX1 4AU")
           .put(StandardView::layoutMarker, '\x1c')
           .put(StandardView::userField1, "PARISH")
           .put(StandardView::entryDate, "050607"),
       {placed({{1, padded("THE REVEREND JAMES WHITTAKER", 31)}, {38, padded("ST. MARY'S RECTORY", 31)}}),
        placed({{15, padded("OXFORD OX1 4AU", 31)}, {54, padded("PARISH", 17)}, {73, "05/06/07"}})}},
  };
  for (int n = 5; n <= kRecords; ++n) file.push_back(firm(n));
  return file;
}

// The screen lines of the entries, in the order of the listing.
std::vector<std::vector<std::string>> entryLines() {
  std::vector<std::vector<std::string>> entries;
  for (const AddressEntry& entry : addressFile()) {
    if (!entry.lines.empty()) entries.push_back(entry.lines);
  }
  return entries;
}

std::vector<std::string> pageHeading(int page) {
  return {placed({{1, "NAME-&-ADDRESS LISTING (Opt.11/Format-2)"},
                  {48, "DATE/" + todayText()},
                  {73, "PAGE-  " + std::to_string(page)}}),
          kTitle + "-", placed({{1, "NAME"}, {30, "STREET-ADDRESS"}, {62, "CITY"}, {76, "STATE"}}),
          placed({{26, "ZIP-CODE"}, {38, "PHONE-NO."}, {54, kLabel1}, {77, "DATE"}}), kTitle + "-"};
}

// How the listing goes on after its first stop: the keys typed while it is
// stopped, and the lines it writes then, up to where it waits again.
struct ResumeCase {
  const char* name;
  std::string keysWhileStopped;
  std::vector<std::string> (*linesAfterTheResume)();
  // Where the listing waits then, and the key that ends the run there.
  std::string lastKey;
};

void PrintTo(const ResumeCase& testCase, std::ostream* out) { *out << testCase.name; }

// Keys typed at the notice run ahead into the listing, one taken by the
// poll after each entry: P while the listing runs changes nothing, and the
// S stops it after its third entry, when two entries count toward the page.
const std::string kNoticeKeys = " PpS";
constexpr std::size_t kEntriesBeforeTheStop = 3;

// P and S: the starting screen, the page heading, the fourth entry, and the
// listing stops again.
std::vector<std::string> stoppedAgain() {
  std::vector<std::string> lines = kStartingScreen;
  append(lines, pageHeading(1));
  append(lines, entryLines()[kEntriesBeforeTheStop]);
  append(lines, kStoppedScreen);
  return lines;
}

// P alone: the starting screen, the page heading, entries 4 to 25 (the
// first three count toward the page), two blank lines, the heading of
// page 2, the last two entries and the return prompt.
std::vector<std::string> resumedToTheEnd() {
  const auto entries = entryLines();
  std::vector<std::string> lines = kStartingScreen;
  append(lines, pageHeading(1));
  for (std::size_t i = kEntriesBeforeTheStop; i < 25; ++i) append(lines, entries[i]);
  append(lines, {"", ""});
  append(lines, pageHeading(2));
  for (std::size_t i = 25; i < entries.size(); ++i) append(lines, entries[i]);
  append(lines, {"", "", kReturnPrompt});
  return lines;
}

class Format2ScreenTest : public MasterListingTest, public ::testing::WithParamInterface<ResumeCase> {
 protected:
  void SetUp() override {
    MasterListingTest::SetUp();
    std::vector<RecordBuilder> records;
    for (const AddressEntry& entry : addressFile()) records.push_back(entry.record);
    setUpListing(joinedRecords(records), {kLabel1}, kTitle);
  }
};

TEST_P(Format2ScreenTest, AResumeWritesTheStartingScreenAndAFreshHeading) {
  const ResumeCase& param = GetParam();
  const auto session = startInTmux("exec \"$PROGRAM\" ctx.json 2>\"$OUT/stderr\"");
  ASSERT_TRUE(answerWhenShown(*session, 7, "or AN `S' FOR OUTPUT TO THE SCREEN:", "S\r"));
  ASSERT_TRUE(answerTheSetUp(*session, '2', "N", kNoticeKeys));

  std::vector<std::string> lines = pageHeading(1);
  for (std::size_t i = 0; i < kEntriesBeforeTheStop; ++i) append(lines, entryLines()[i]);
  append(lines, kStoppedScreen);
  ASSERT_TRUE(session->waitForScreen(lastRows(shown(lines)))) << "the first stop";
  EXPECT_FALSE(menuStarted());

  session->sendText(param.keysWhileStopped);
  append(lines, param.linesAfterTheResume());
  const Screen expected = lastRows(shown(lines));
  ASSERT_TRUE(session->waitForScreen(expected)) << "after the resume";
  // Format 2 sets no colours of its own: its headings are white on black.
  const StyledScreen styled = session->styledScreen();
  for (int row = 1; row <= 25; ++row) {
    if (expected[static_cast<std::size_t>(row - 1)].starts_with("NAME-&-ADDRESS LISTING")) {
      EXPECT_TRUE(styled.hasStyle(row, 1, 80, colours(7, 0)));
    }
  }
  EXPECT_FALSE(menuStarted());

  session->sendText(param.lastKey);
  ASSERT_TRUE(session->waitUntil([&] { return menuStarted(); }, "MENU to start"));
  EXPECT_EQ(describeScreen(session->screen()), describeScreen(bannerScreen()));
  EXPECT_EQ(readFile("output/stderr"), "");
  EXPECT_FALSE(readFile("output/printer.txt").has_value()) << "a screen listing does not touch the printer";
  // Format 2 counts nothing: the count of entries stays as it came.
  expectHandedBack(
      menuReceivedFile(), original_,
      Json{{"lineWidth", 0}, {"answerKey", "N"}, {"suppressCount", 0}, {"startEntry", 0}, {"entryCount", kRecords}});
}

INSTANTIATE_TEST_SUITE_P(Keys, Format2ScreenTest,
                         ::testing::Values(ResumeCase{"PThenSStopsAgainAndRReturns", "PS", stoppedAgain, "R"},
                                           ResumeCase{"PRunsToTheEndAndAKeyReturns", "p", resumedToTheEnd, "r"}),
                         test_support::byCaseName);

}  // namespace
}  // namespace addrlist::e2e
