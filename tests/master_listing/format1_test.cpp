/*
 * Checks the master-file listing byte by byte on the printer port and row by row on the screen.
 * The first group of tests starts the whole program with a JSON context and keys queued
 * beforehand, then reads the printed bytes and the context handed back. The other two groups fill
 * the run's context by hand, open the master file and call listFormat1 directly, so that they can
 * enter at a chosen record or send keys while the listing runs. The small master file and the
 * heading texts are shared by printer and screen tests, so a change to them moves what both
 * expect.
 */
#include "master_listing/format1.h"

#include <gtest/gtest.h>

#include <fstream>

#include <nlohmann/json.hpp>

#include "data/field_labels.h"
#include "master_listing/master_file_reading.h"
#include "run/run.h"
#include "support/master_records.h"
#include "support/test_run.h"

namespace addrlist {
namespace {

using test_support::joinedRecords;
using test_support::personRecord;
using test_support::placed;
using test_support::plainRecord;
using test_support::ProgramRun;
using test_support::TestPlatform;

// With the "-" that the listing adds, the title line has 41 + 38 + 1 = 80 characters, a full line
// at 80 columns. The line breaks expected on the wide printer depend on this length.
const std::string kTitle = "NAME-AND-ADDRESS FILE OF THE SALES OFFICE" + std::string(38, ' ');  // 79 characters

// Six records: a person with a telephone, a firm without, an empty slot, a
// five-line entry, a person of an unknown status with a blank area code,
// and a record of a kind that is passed over.
std::string smallMasterFile() {
  // The records are numbered from 1 in this order, and the tests rely on it: 1, 2, 4 and 5 give a
  // line, 3 and 6 give none. Record 5 is listed but not counted, so the count is 3 for four lines.
  // The first name is split into two literals because the hex escape would otherwise take the "A"
  // after it as one more digit.
  return joinedRecords({
      personRecord("SMIT\x09JOH\xa8" "A")
          .put(StandardView::userField7, "ACC00001")
          .put(StandardView::areaCode, "212")
          .put(StandardView::phoneNumber, "5551234")
          .put(StandardView::userField1, "FIRST COMMENT"),
      plainRecord('F', "ACME HARDWARE SUPPLY").put(StandardView::userField7, "ACC00002").put(StandardView::userField1, "VENDOR"),
      plainRecord(' ', ""),
      plainRecord('F', "", 'D')
          .put(FiveLineView::freeLine1, "FIVE LINE ENTRY NAME GOES HERE.")
          .put(StandardView::layoutMarker, '\x1c')
          .put(StandardView::userField7, "ACC00004"),
      personRecord("DO\x06JAN\x06", 'X').put(StandardView::phoneNumber, "5559876"),
      plainRecord('Z', "PASSED OVER"),
  });
}

// The answers a user types from the device question to the notice.
std::string answers(const std::string& device, const std::string& suppression, const std::string& start) {
  // Return ends the device and the starting entry, while "1" and the suppression keys are taken
  // without one. answers("80", "Y14E", "0") types 80, Return, 1Y14E0, Return and a space. A
  // question added to the program or moved shifts the keys after it.
  return device + "\r" + "1" + suppression + start + "\r" + " ";
}

// Runs the program from start to end over the small master file. A test that needs other records
// overwrites master.dat before it calls run.
class Format1Test : public ::testing::Test {
 protected:
  void SetUp() override { p.folder.write("master.dat", smallMasterFile()); }
  // The keys are queued before the start, since the tests look at the output as soon as start
  // returns. The text in extra is a JSON object laid over the usual context; left empty, it
  // changes nothing.
  int run(const std::string& keys, const std::string& extra = "") {
    p.terminal.type(keys);
    nlohmann::json context = {{"contextPresent", 1}, {"optionNumber", 11}, {"headingText", kTitle},
                              {"masterFileName", p.folder.path("master.dat")}};
    // update replaces whole values by key: {"headingText": "SHORT"} changes the title and leaves
    // the other keys, and an array given here replaces the array as a whole.
    if (!extra.empty()) context.update(nlohmann::json::parse(extra));
    return program.start(context.dump());
  }
  // Useful after run has returned. Text that is not valid JSON, an empty one included, makes parse
  // throw, which fails the test.
  nlohmann::json handedBack() const { return nlohmann::json::parse(p.transfer.contextHandedOver); }
  // Declared before program, which is built from it: members are initialized in the order of their
  // declaration.
  TestPlatform p;
  ProgramRun program{p};
};

// The date is a fixed text, so the test platform's clock has to stand on that day. With a page
// number of one digit the line ends exactly at column 80 (73 + 8 - 1), which decides where a title
// can follow on the wide printer.
std::string headingLine1(int page) {
  return placed({{1, "MASTER-FILE ENTRIES (Opt.11/Format-1)"}, {48, "DATE/12-22-2026"}, {73, "PAGE-  " + std::to_string(page)}});
}
// The last heading starts at column 62 and has 19 characters, so this line also ends at column 80.
const std::string kHeadings =
    placed({{1, "REC-#"}, {13, "NAME/KEY"}, {36, "Account-"}, {49, "PHONE-NO."}, {62, "Comments.......(17)"}});
// The widths and gaps add up to 80: 5 + 2 + 27 + 1 + 8 + 2 + 14 + 2 + 19.
const std::string kUnderlines =
    "-----  " + std::string(27, '-') + " " + std::string(8, '-') + "  " + std::string(14, '-') + "  " + std::string(19, '-');

// The lines of records 1, 2, 4 and 5 as printed. Names are cut at 25 characters, so "FIVE LINE
// ENTRY NAME GOES HERE." loses its last word, and comments are filled up to 17, which ends a line
// at column 78. A record without a telephone leaves that column blank, while one without an area
// code keeps the empty brackets.
std::string entryLines() {
  return placed({{1, "    1"}, {8, "SMITH JOHN A"}, {36, "ACC00001"}, {46, "(212)-555-1234"}, {62, "FIRST COMMENT    "}}) + "\n" +
         placed({{1, "    2"}, {8, "ACME HARDWARE SUPPLY     "}, {36, "ACC00002"}, {62, "VENDOR" + std::string(11, ' ')}}) + "\n" +
         placed({{1, "    4"}, {8, "FIVE LINE ENTRY NAME GOES"}, {36, "ACC00004"}, {62, std::string(17, ' ')}}) + "\n" +
         placed({{1, "    5"}, {8, "DOE JANE  "}, {36, "        "}, {46, "(   )-555-9876"}, {62, std::string(17, ' ')}}) + "\n";
}

// Four lines are printed but the count is 3, because record 5 has an unknown status; entryCount is
// the number of records in the file, 6. Two empty lines stand before the summary, and a form feed
// ends the run.
TEST_F(Format1Test, PrintedAt80Columns) {
  run(answers("80", "N", "0"));
  const std::string expected = headingLine1(1) + "\n" + kTitle + "-\n" + kHeadings + "\n" + kUnderlines + "\n" +
                               entryLines() + "\n" + "\n" + "THE NUMBER OF ENTRIES IN MASTER-DATA-FILE = 3 \n" + "\f";
  EXPECT_EQ(p.printerPort.bytes(), expected);
  EXPECT_EQ(handedBack()["masterEntryCount"], 3);
  EXPECT_EQ(handedBack()["lineWidth"], 80);
  EXPECT_EQ(handedBack()["answerKey"], "N");
  EXPECT_EQ(handedBack()["entryCount"], 6);
}

// The headings and the underlines get one more blank here, which at 80 columns would be the 81st
// character. The small "n" checks that the answer is taken in either case.
TEST_F(Format1Test, PrintedAt132ColumnsUsesTheSameColumns) {
  run(answers("132", "n", "0"));
  const std::string expected = headingLine1(1) + "\n" + kTitle + "-\n" + kHeadings + " \n" + kUnderlines + " \n" +
                               entryLines() + "\n" + "\n" + "THE NUMBER OF ENTRIES IN MASTER-DATA-FILE = 3 \n" + "\f";
  EXPECT_EQ(p.printerPort.bytes(), expected);
}

TEST_F(Format1Test, AShortTitleFollowsLine1OnTheWidePrinter) {
  run(answers("132", "N", "0"), R"({"headingText": "SHORT"})");
  EXPECT_TRUE(p.printerPort.bytes().starts_with(headingLine1(1) + "SHORT-\n" + kHeadings + " \n")) << p.printerPort.bytes();
}

// "Y14E" suppresses fields 1 and 4, the record number and the telephone. Their headings,
// underlines and values turn into blanks of the same width, so the remaining columns keep their
// places.
TEST_F(Format1Test, SuppressedFieldsLeaveBlankColumns) {
  run(answers("80", "Y14E", "0"));
  const std::string headings = placed({{13, "NAME/KEY"}, {36, "Account-"}, {49, "         "}, {62, "Comments.......(17)"}});
  const std::string underlines = std::string(5, ' ') + "  " + std::string(27, '-') + " " + std::string(8, '-') + "  " +
                                 std::string(14, ' ') + "  " + std::string(19, '-');
  const std::string entries =
      placed({{1, "     "}, {8, "SMITH JOHN A"}, {36, "ACC00001"}, {62, "FIRST COMMENT    "}}) + "\n" +
      placed({{1, "     "}, {8, "ACME HARDWARE SUPPLY     "}, {36, "ACC00002"}, {62, "VENDOR" + std::string(11, ' ')}}) + "\n" +
      placed({{1, "     "}, {8, "FIVE LINE ENTRY NAME GOES"}, {36, "ACC00004"}, {62, std::string(17, ' ')}}) + "\n" +
      placed({{1, "     "}, {8, "DOE JANE  "}, {36, "        "}, {62, std::string(17, ' ')}}) + "\n";
  EXPECT_EQ(p.printerPort.bytes(), std::string(headingLine1(1) + "\n" + kTitle + "-\n" + std::string(headings) + "\n" +
                                               underlines + "\n" + entries + "\n\nTHE NUMBER OF ENTRIES IN MASTER-DATA-FILE = 3 \n\f"));
  // The chosen numbers fill the array from position 0 in the order typed: 1, then 4.
  EXPECT_EQ(handedBack()["suppressCount"], 2);
  EXPECT_EQ(handedBack()["suppressedFields"][0], 1);
  EXPECT_EQ(handedBack()["suppressedFields"][1], 4);
}

// The context arrives with a 3 in the second position. "Y5E" fills just the first one, so the 3
// stays behind the single field chosen in this run. It still has an effect: one empty line before
// the summary instead of two.
TEST_F(Format1Test, AThreeLeftInTheFirstNinePositionsDropsTheEmptyLineBeforeTheSummary) {
  run(answers("80", "Y5E", "0"), R"({"suppressedFields": [0, 3, 0, 0, 0, 0, 0, 0, 0]})");
  const std::string& bytes = p.printerPort.bytes();
  const std::string lastEntry = placed({{1, "    5"}, {8, "DOE JANE  "}, {36, "        "}, {46, "(   )-555-9876"}, {62, std::string(17, ' ')}});
  EXPECT_TRUE(bytes.ends_with(lastEntry + "\n\nTHE NUMBER OF ENTRIES IN MASTER-DATA-FILE = 3 \n\f")) << bytes;
}

// The listing begins at record 3, but that slot is empty, so the first line is record 4. The
// context holds the number before the typed one, 3 - 1 = 2. The count of 3 is made up of the two
// records before the start and record 4.
TEST_F(Format1Test, AStartEntryOtherThanZeroGivesNoSummary) {
  run(answers("80", "N", "3"));
  const std::string expected = headingLine1(1) + "\n" + kTitle + "-\n" + kHeadings + "\n" + kUnderlines + "\n" +
                               placed({{1, "    4"}, {8, "FIVE LINE ENTRY NAME GOES"}, {36, "ACC00004"}, {62, std::string(17, ' ')}}) + "\n" +
                               placed({{1, "    5"}, {8, "DOE JANE  "}, {36, "        "}, {46, "(   )-555-9876"}, {62, std::string(17, ' ')}}) +
                               "\n" + "\n" + "\f";
  EXPECT_EQ(p.printerPort.bytes(), expected);
  EXPECT_EQ(handedBack()["startEntry"], 2);
  // Records 3, 5 and 6 are no counted entries; those before the start count.
  EXPECT_EQ(handedBack()["masterEntryCount"], 3);
}

// The page is full after entry 50, and the heading of page 2 is printed before the end of the file
// is noticed. Page 2 therefore holds the heading and the summary without an entry between them.
TEST_F(Format1Test, FiftyEntriesFillAPageAndTheNextHeadingFollowsAtOnce) {
  std::vector<RecordBuilder> records;
  for (int i = 0; i < 50; ++i) records.push_back(plainRecord('F', "FIRM " + std::to_string(i + 1)));
  p.folder.write("master.dat", joinedRecords(records));
  // Makes a page eject take time on the test clock, which the last check measures: 2 * 4200 * 500
  // microseconds are 4.2 seconds.
  p.printerPort.setMovesPaper(true);
  const auto before = p.clock.now();
  run(answers("80", "N", "0"));
  const std::string& bytes = p.printerPort.bytes();
  const std::string page2 = "\f" + headingLine1(2) + "\n" + kTitle + "-\n" + kHeadings + "\n" + kUnderlines + "\n";
  // Page 1 starts without a form feed, so the first one found is the eject before page 2. The
  // comparison from there on covers everything up to the end of the run.
  const auto formFeed = bytes.find('\f');
  ASSERT_NE(formFeed, std::string::npos);
  EXPECT_EQ(bytes.substr(formFeed), page2 + "\n\nTHE NUMBER OF ENTRIES IN MASTER-DATA-FILE = 50 \n\f");
  EXPECT_NE(bytes.find(placed({{1, "   50"}, {8, "FIRM 50"}})), std::string::npos);
  // Two page ejects of 4200 steps each, on a printer that moves paper.
  EXPECT_GE(p.clock.now() - before, std::chrono::microseconds(2 * 4200 * 500));
}

// 16,777,218 records, of which the last three are entries (a sparse file:
// the records before them are bytes of code 0, which are no entries). The
// typed starting entry is taken exactly, also past the 16,777,216 up to
// which a single-precision number holds every whole number.
TEST_F(Format1Test, AStartingEntryPastSixteenMillionBeginsAtThatEntry) {
  constexpr std::uint64_t kRecords = 16'777'218;
  std::vector<std::pair<std::uint64_t, std::string>> records;
  // Record 16,777,216 is filled as well, although the listing starts after it. A start of
  // 16,777,217 rounded to single precision would become 16,777,216, and that record would then
  // show up as an extra line.
  for (std::uint64_t n = kRecords - 2; n <= kRecords; ++n) {
    // Record n begins at byte (n - 1) times the record length. These offsets lie near 4.28
    // thousand million, beyond a signed 32-bit number.
    records.emplace_back((n - 1) * kMasterRecordLength, plainRecord('F', "FIRM " + std::to_string(n)).bytes());
  }
  p.folder.writeSparse("master.dat", kRecords * kMasterRecordLength, records);
  run(answers("80", "N", "16777217"));
  // Eight digits fill columns 1 to 8, so the name starts at column 10 instead of 8. Filled up to
  // 25 characters it ends at column 34, still before the account column at 36.
  const auto entryLine = [](const std::string& number) {
    std::string name = "FIRM " + number;
    name.resize(25, ' ');
    return placed({{1, number + " " + name}, {36, std::string(8, ' ')}, {62, std::string(17, ' ')}}) + "\n";
  };
  const std::string expected = headingLine1(1) + "\n" + kTitle + "-\n" + kHeadings + "\n" + kUnderlines + "\n" +
                               entryLine("16777217") + entryLine("16777218") + "\n" + "\f";
  EXPECT_EQ(p.printerPort.bytes(), expected);
  EXPECT_EQ(handedBack()["startEntry"], 16'777'216);
  EXPECT_EQ(handedBack()["entryCount"], kRecords);
}

}  // namespace
}  // namespace addrlist

namespace addrlist {
namespace {

using test_support::RunFixture;
using test_support::screenRows;

// The screen listing, entered as the set-up leaves it.
class Format1ScreenTest : public RunFixture, public ::testing::Test {
 protected:
  // The name has to be in the context before openMasterFile, which gets nothing but the run. The
  // line width keeps its default, which sends the listing to the screen; the printer tests below
  // set it.
  void SetUp() override {
    p.folder.write("master.dat", smallMasterFile());
    run.context.masterFileName = p.folder.path("master.dat");
    run.context.headingText = kTitle;
    run.context.answerKey = "N";
    run.fieldLabel = defaultFieldLabels();
    openMasterFile(run);
    run.listing = ListingRun{};
  }
  // The page number is 1 here, and the heading shown again after a stop has the same number.
  static std::vector<std::string> heading() { return {headingLine1(1), kTitle + "-", kHeadings, kUnderlines}; }
};

const std::vector<std::string> kStopped = {"", "", "PRINTING STOPPED.", std::string(17, '-'), "PRESS `P' TO RESUME PRINTING.",
                                           "", "PRESS `R' TO RETURN TO THE MAIN-MENU.", "", ""};
const std::vector<std::string> kStarting = {"", "", "STARTING THE `PRINT'-OPERATION.", std::string(31, '-'),
                                            "PRESS `S' TO STOP PRINTING.", "", "PRESS `R' TO RETURN TO THE MAIN-MENU.",
                                            "", "", ""};

TEST_F(Format1ScreenTest, StopResumeWithAFreshHeadingThenReturn) {
  // S is taken by the poll after entry 1; P and R are typed while the
  // listing is stopped: P resumes it, and the poll after entry 2 takes R.
  p.terminal.type("S");
  // The prompts name P and R in capitals; the small letters check that case does not matter.
  p.terminal.typeLater(Key::ofByte('p'), std::chrono::seconds(1));
  p.terminal.typeLater(Key::ofByte('r'), std::chrono::seconds(1));
  EXPECT_EQ(leaveOf([&] { listFormat1(run); }), true);
  std::vector<std::string> lines = heading();
  // Rows of the screen are compared without the blanks at their end, so the comment is not filled
  // up to 17 characters as it is on paper.
  lines.push_back(placed({{1, "    1"}, {8, "SMITH JOHN A"}, {36, "ACC00001"}, {46, "(212)-555-1234"}, {62, "FIRST COMMENT"}}));
  lines.insert(lines.end(), kStopped.begin(), kStopped.end());
  lines.insert(lines.end(), kStarting.begin(), kStarting.end());
  for (const std::string& line : heading()) lines.push_back(line);
  // The listing goes on with record 2: the stop neither repeats nor skips an entry.
  lines.push_back(placed({{1, "    2"}, {8, "ACME HARDWARE SUPPLY"}, {36, "ACC00002"}, {62, "VENDOR"}}));
  EXPECT_EQ(screenRows(p.screen), test_support::rowsAfterLines(lines));
}

TEST_F(Format1ScreenTest, TheSummaryIsYellowAfterTwoEmptyLines) {
  // The key comes a second later so that it answers the closing prompt. One waiting from the start
  // would meet the poll after entry 1.
  p.terminal.typeLater(Key::ofByte('k'), std::chrono::seconds(1));
  EXPECT_EQ(leaveOf([&] { listFormat1(run); }), false);
  const auto rows = screenRows(p.screen);
  // Four heading rows, four entries, the empty line, two more, the summary.
  std::vector<std::string> expected = heading();
  expected.push_back(placed({{1, "    1"}, {8, "SMITH JOHN A"}, {36, "ACC00001"}, {46, "(212)-555-1234"}, {62, "FIRST COMMENT"}}));
  expected.push_back(placed({{1, "    2"}, {8, "ACME HARDWARE SUPPLY"}, {36, "ACC00002"}, {62, "VENDOR"}}));
  expected.push_back(placed({{1, "    4"}, {8, "FIVE LINE ENTRY NAME GOES"}, {36, "ACC00004"}}));
  expected.push_back(placed({{1, "    5"}, {8, "DOE JANE"}, {46, "(   )-555-9876"}}));
  expected.insert(expected.end(), {"", "", "", "THE NUMBER OF ENTRIES IN MASTER-DATA-FILE = 3", "", "",
                                   "PRESS  ANY  KEY TO RETURN TO THE MAIN-MENU."});
  EXPECT_EQ(rows, test_support::rowsAfterLines(expected));
  // Row 12 is the summary: four heading rows, four entries and three empty rows stand above it.
  // Colour 14 is yellow.
  EXPECT_EQ(p.screen.cell(12, 1).foreground, 14);
  EXPECT_EQ(run.context.masterEntryCount, 3);
}

}  // namespace
}  // namespace addrlist

namespace addrlist {
namespace {

using test_support::RunFixture;

// A sparse file: the records past the first ten million hold their own
// numbers without the disk holding the millions before them.
class Format1LargeFileTest : public RunFixture, public ::testing::Test {};

// The listing is entered directly at record 12,345,678, so the millions of records before it are
// not read through.
TEST_F(Format1LargeFileTest, RecordNumbersPastFiveDigitsAreShownWhole) {
  const std::string path = p.folder.path("master.dat");
  const std::int64_t first = 12345678;
  {
    // Seeking past the end and writing there leaves a gap that reads as zero bytes. The block
    // closes the stream, so that both records are in the file before openMasterFile opens it.
    std::ofstream out(path, std::ios::binary);
    for (std::int64_t n = first; n <= first + 1; ++n) {
      out.seekp((n - 1) * 255);
      out << plainRecord('F', "FIRM " + std::to_string(n)).bytes();
    }
  }
  run.context.masterFileName = path;
  run.context.headingText = kTitle;
  run.context.answerKey = "N";
  // The context holds the record before the first one listed, as after a typed start, while
  // recordNumber below is the record to list next.
  run.context.startEntry = first - 1;
  run.context.lineWidth = LineWidth::columns80;
  run.fieldLabel = defaultFieldLabels();
  openMasterFile(run);
  run.listing = ListingRun{};
  // Set after the fresh ListingRun, which would otherwise wipe it out.
  run.listing.recordNumber = first;
  EXPECT_EQ(leaveOf([&] { listFormat1(run); }), true);
  // listFormat1 is called without the program around it, so the test itself has to send what the
  // printer still holds to the port.
  p.printer.flush();
  const std::string& bytes = p.printerPort.bytes();
  // The other columns stay where they are: the line is as long as ever.
  const std::string line = placed({{1, "12345678 FIRM 12345678"}, {36, std::string(8, ' ')}, {62, std::string(17, ' ')}});
  // The line breaks on both sides tie the match to a whole line, so that a shifted column or a
  // missing blank at the end fails.
  EXPECT_NE(bytes.find("\n" + line + "\n"), std::string::npos) << bytes;
  EXPECT_NE(bytes.find("\n" + placed({{1, "12345679 FIRM 12345679"}})), std::string::npos);
}

// The summary's count in the number form, with all its digits past ten
// million. The listing is entered at record 12,345,678 of a listing that
// began with the first entry: the records before it count as entries.
TEST_F(Format1LargeFileTest, TheSummaryCountsPastTenMillionWithAllItsDigits) {
  constexpr std::uint64_t kLast = 12'345'679;
  p.folder.writeSparse("master.dat", kLast * kMasterRecordLength,
                       {{(kLast - 1) * kMasterRecordLength, plainRecord('F', "LAST FIRM").bytes()}});
  run.context.masterFileName = p.folder.path("master.dat");
  run.context.headingText = kTitle;
  run.context.answerKey = "N";
  run.context.lineWidth = LineWidth::columns80;
  run.fieldLabel = defaultFieldLabels();
  openMasterFile(run);
  run.listing = ListingRun{};
  // The 12,345,677 records before this one are taken as entries. This one adds nothing and the
  // last one adds 1, which gives 12,345,678. The context's startEntry is left at its default, and
  // the summary is printed.
  run.listing.recordNumber = static_cast<std::int64_t>(kLast) - 1;
  EXPECT_EQ(leaveOf([&] { listFormat1(run); }), true);
  p.printer.flush();
  // Record 12,345,678 is bytes of code 0: no counted entry.
  EXPECT_EQ(run.context.masterEntryCount, 12'345'678);
  // No form feed follows the summary here: listFormat1 leaves the paper where it is, and the last
  // eject belongs to the full program run.
  EXPECT_TRUE(p.printerPort.bytes().ends_with("\n\nTHE NUMBER OF ENTRIES IN MASTER-DATA-FILE = 12345678 \n")) << p.printerPort.bytes();
}

}  // namespace
}  // namespace addrlist
