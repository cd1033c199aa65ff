// Option 11 in format 3, the two-column telephone list, on the printer at
// 132 columns: rows of 80 characters, each followed by a blank and a line
// end; pages of 50 rows that pair record n with record n + 50, and a form
// feed after each page.
#include <cstdio>

#include "addrlist_fixture.h"
#include "listing_support.h"
#include "support/case_name.h"

namespace addrlist::e2e {
namespace {

const std::string kTitle = padded("TELEPHONE LIST OF THE K\x99LN OFFICE", 79);

constexpr int kRecords = 130;

// A master record and its two cells as printed (code page 437): the name
// as the list shows it, before its dot leader, and the telephone cell.
struct TelephoneEntry {
  RecordBuilder record;
  std::string name;
  std::string phoneCell;
};

// Record n is the firm "FIRM n" with the number 212 555-n, but for the
// records below: persons, a firm with letters beyond ASCII, an empty slot,
// a five-line entry (whose bytes where a telephone number would stand
// belong to its fifth line), a name that fills its cell, and numbers
// without area code or without number.
std::vector<TelephoneEntry> telephoneFile() {
  std::vector<TelephoneEntry> file;
  for (int n = 1; n <= kRecords; ++n) {
    file.push_back({plainRecord('F', "FIRM " + std::to_string(n))
                        .put(StandardView::areaCode, "212")
                        .put(StandardView::phoneNumber, "555" + fourDigits(n)),
                    "FIRM " + std::to_string(n), "212/555-" + fourDigits(n)});
  }
  const auto record = [&](int n) -> TelephoneEntry& { return file[static_cast<std::size_t>(n - 1)]; };
  record(1) = {personRecord("SMIT\x09JOH\xa8"
                            "A")
                   .put(StandardView::areaCode, "212")
                   .put(StandardView::phoneNumber, "5551234"),
               "SMITH,JOHN A", "212/555-1234"};
  record(2) = {plainRecord('F', "M\x9aLLER & S\x99HNE GMBH")
                   .put(StandardView::areaCode, "312")
                   .put(StandardView::phoneNumber, "5550000"),
               "M\x9aLLER & S\x99HNE GMBH", "312/555-0000"};
  // An empty slot has no name: its cell is the dot leader alone.
  record(3) = {RecordBuilder(), "", std::string(12, ' ')};
  record(51) = {personRecord("DO\x06JAN\x06"), "DOE,JANE", std::string(12, ' ')};
  record(52) = {plainRecord('F', "")
                    .put(FiveLineView::freeLine1, "THE REVEREND JAMES WHITTAKER")
                    .put(StandardView::areaCode, "999")
                    .put(StandardView::phoneNumber, "5550199")
                    .put(StandardView::layoutMarker, '\x1c'),
                "THE REVEREND JAMES WHITTA", std::string(12, ' ')};
  record(53) = {plainRecord('F', "HARBOUR CAFE").put(StandardView::phoneNumber, "5559876"), "HARBOUR CAFE",
                "    555-9876"};
  record(54) = {plainRecord('F', "NIGHT DESK").put(StandardView::areaCode, "617"), "NIGHT DESK", "617/        "};
  record(75) = {personRecord("WETHERINGTO\xa8MAXIMILLIAN\xa9Q")
                    .put(StandardView::areaCode, "415")
                    .put(StandardView::phoneNumber, "5550175"),
                "WETHERINGTON,MAXIMILLIANO Q", "415/555-0175"};
  record(101) = {personRecord("BAK\x02"
                              "ANN\x02"
                              " ")
                     .put(StandardView::areaCode, "303")
                     .put(StandardView::phoneNumber, "5550101"),
                 "BAKA,ANNA", "303/555-0101"};
  return file;
}

std::string heading(int page) {
  return glyphs(placed({{1, "T E L E P H O N E    L I S T (Opt.11/Format-3)"},
                        {48, "DATE/" + todayText()},
                        {73, "PAGE-  " + std::to_string(page)}})) +
         "\n" + glyphs(kTitle) + "-" + " \n";
}

// The paper: page 1 pairs records 1 to 50 with 51 to 100, page 2 holds
// records 101 to 130 with the right column blank; the list ends after the
// row of record 130.
std::string paper(bool phonesShown) {
  const std::vector<TelephoneEntry> file = telephoneFile();
  const auto cells = [&](int n) {
    const TelephoneEntry& entry = file[static_cast<std::size_t>(n - 1)];
    return entry.name + std::string(27 - entry.name.size(), '.') +
           (phonesShown ? entry.phoneCell : std::string(12, ' '));
  };
  const auto rows = [&](int first, int last) {
    std::string text;
    for (int n = first; n <= last; ++n) {
      const std::string row = cells(n) + "  " + (n + 50 <= kRecords ? cells(n + 50) : std::string(39, ' '));
      EXPECT_EQ(row.size(), 80u) << "row of record " << n;
      text += glyphs(row) + " \n";
    }
    return text;
  };
  return heading(1) + rows(1, 50) + "\f" + heading(2) + rows(101, kRecords) + "\f";
}

// The suppression answer: none, or the telephone number and the name;
// only the telephone number has an effect on this list.
struct SuppressionCase {
  const char* name;
  std::string answer;
  bool phonesShown;
  Json written;
};

void PrintTo(const SuppressionCase& testCase, std::ostream* out) { *out << testCase.name; }

class Format3PrinterTest : public MasterListingTest, public ::testing::WithParamInterface<SuppressionCase> {
 protected:
  void SetUp() override {
    MasterListingTest::SetUp();
    std::vector<RecordBuilder> records;
    for (const TelephoneEntry& entry : telephoneFile()) records.push_back(entry.record);
    setUpListing(joinedRecords(records), {"Remarks.........(17)"}, kTitle);
  }
};

TEST_P(Format3PrinterTest, PrintsPagesOfFiftyRowsInTwoColumnsAt132Columns) {
  const SuppressionCase& param = GetParam();
  const auto session = startInTmux("exec \"$PROGRAM\" ctx.json 2>\"$OUT/stderr\"");
  ASSERT_TRUE(answerWhenShown(*session, 7, "or AN `S' FOR OUTPUT TO THE SCREEN:", "132\r"));
  ASSERT_TRUE(answerTheSetUp(*session, '3', param.answer, " "));
  ASSERT_TRUE(session->waitUntil([&] { return menuStarted(); }, "MENU to start"));
  EXPECT_EQ(describeScreen(session->screen()), describeScreen(bannerScreen()));
  EXPECT_EQ(readFile("output/stderr"), "");

  EXPECT_EQ(readFile("output/printer.txt").value_or("(no printer file)"), paper(param.phonesShown));
  Json written = param.written;
  written.update(Json{{"lineWidth", 132}, {"startEntry", 0}, {"entryCount", kRecords}});
  expectHandedBack(menuReceivedFile(), original_, written);
}

INSTANTIATE_TEST_SUITE_P(
    Suppression, Format3PrinterTest,
    ::testing::Values(SuppressionCase{"NothingSuppressed", "N", true, Json{{"answerKey", "N"}, {"suppressCount", 0}}},
                      SuppressionCase{"NameAndPhoneSuppressed", "Y16E", false,
                                      Json{{"answerKey", "Y"},
                                           {"suppressCount", 2},
                                           {"suppressedFields", {1, 6, 0, 0, 0, 0, 0, 0, 0}}}}),
    test_support::byCaseName);

}  // namespace
}  // namespace addrlist::e2e
