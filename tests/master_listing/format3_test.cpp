/*
 * Checks the two-column telephone list, format 3 of option 11, at two levels. Format3Test writes a
 * master file of numbered firms, types the dialog answers, runs the program and compares the
 * printed bytes with pages built by heading() and rows(). The last test skips the program: it
 * unpacks single records and looks at the name and telephone cells made from them. The generated
 * records and the expected cells both derive from the firm's number, so firms() and firmCells()
 * must be changed together.
 */
#include "master_listing/format3.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "data/display_record.h"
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

const std::string kTitle = "TELEPHONE LIST OF THE SALES OFFICE" + std::string(45, ' ');  // 79 characters

// Record n is the firm "FIRM n" with the telephone number 555 and n.
std::string firms(int count) {
  std::vector<RecordBuilder> records;
  for (int n = 1; n <= count; ++n) {
    char number[16];
    // Four digits with leading zeros keep the number at the 7 characters of the telephone field:
    // firm 12 gets 5550012, which firmCells() expects as 212/555-0012. The remainder keeps larger
    // numbers to four digits.
    std::snprintf(number, sizeof number, "555%04d", n % 10000);
    records.push_back(plainRecord('F', "FIRM " + std::to_string(n)).put(StandardView::areaCode, "212").put(StandardView::phoneNumber, number));
  }
  return joinedRecords(records);
}

// Dots fill the cell to 27 characters. A longer name must not be passed, since the unsigned
// subtraction would wrap.
std::string nameCell(const std::string& name) { return name + std::string(27 - name.size(), '.'); }

// One half of a row: 27 characters of name and 12 of telephone make 39. Two halves with two blanks
// between them fill 80 columns.
std::string firmCells(int n) {
  char phone[24];
  std::snprintf(phone, sizeof phone, "212/555-%04d", n % 10000);
  return nameCell("FIRM " + std::to_string(n)) + phone;
}

// On the wide printer the 80 characters of the heading text line do not fill the line, and one
// blank is expected before its line end. The title line has no such blank on either width.
std::string heading(int page, bool wide) {
  return placed({{1, "T E L E P H O N E    L I S T (Opt.11/Format-3)"}, {48, "DATE/12-22-2026"}, {73, "PAGE-  " + std::to_string(page)}}) +
         "\n" + kTitle + "-" + (wide ? " \n" : "\n");
}

// The rows of a page: left entries first to first + 49, paired with the
// entry 50 further on while there is one.
std::string rows(int first, int count, int entryCount, bool wide) {
  std::string text;
  // Three limits end the page: 50 rows, the last entry of the file, and count. For rows(101, 50,
  // 120, false) the loop stops after entry 120, which gives 20 rows.
  for (int n = first; n < first + 50 && n <= entryCount && n < first + count; ++n) {
    // Without a partner the right half is 39 blanks, so the row keeps its 80 characters. With 70
    // entries and a start at 11, the rows of 11 to 20 carry 61 to 70 and the rows of 21 to 60 have
    // a blank right half.
    const std::string right = n + 50 <= entryCount ? firmCells(n + 50) : std::string(39, ' ');
    text += firmCells(n) + "  " + right + (wide ? " \n" : "\n");
  }
  return text;
}

class Format3Test : public ::testing::Test {
 protected:
  void run(int records, const std::string& device, const std::string& suppression = "N", const std::string& start = "0") {
    // The file must be in place before the program starts. Because this call replaces master.dat,
    // a test with a file of its own cannot use run().
    p.folder.write("master.dat", firms(records));
    p.terminal.type(device + "\r3" + suppression + start + "\r ");
    program.start(nlohmann::json({{"contextPresent", 1}, {"optionNumber", 11}, {"headingText", kTitle},
                                  {"masterFileName", p.folder.path("master.dat")}})
                      .dump());
  }
  TestPlatform p;
  ProgramRun program{p};
};

TEST_F(Format3Test, PagesPairTheLeftColumnWithTheNextFifty) {
  const struct {
    int records;
    std::string expected;
  } cases[] = {
      // 120: entries 1-50 with 51-100, then 101-120 alone; the list ends after the row of 120.
      {120, heading(1, false) + rows(1, 50, 120, false) + "\f" + heading(2, false) + rows(101, 50, 120, false) + "\f"},
      // 100: a full page, then a heading with no rows.
      {100, heading(1, false) + rows(1, 50, 100, false) + "\f" + heading(2, false) + "\f"},
      // 50: the right column is blank and the list ends with the page.
      {50, heading(1, false) + rows(1, 50, 50, false) + "\f"},
  };
  for (const auto& c : cases) {
    // Each case needs its own platform and program, because the printer port's bytes are compared
    // as a whole and output from an earlier case would be counted too.
    TestPlatform platform;
    ProgramRun runOf(platform);
    platform.folder.write("master.dat", firms(c.records));
    platform.terminal.type("80\r3N0\r ");
    runOf.start(nlohmann::json({{"contextPresent", 1}, {"optionNumber", 11}, {"headingText", kTitle},
                                {"masterFileName", platform.folder.path("master.dat")}})
                    .dump());
    EXPECT_EQ(platform.printerPort.bytes(), c.expected) << c.records << " records";
  }
}

TEST_F(Format3Test, RowsAre80CharactersOnThe132ColumnPrinterToo) {
  // 60 entries give 50 rows: 1 to 10 are paired with 51 to 60, and the other 40 have a blank right
  // half.
  run(60, "132");
  EXPECT_EQ(p.printerPort.bytes(), heading(1, true) + rows(1, 50, 60, true) + "\f");
}

TEST_F(Format3Test, AStartEntryBeginsTheLeftColumn) {
  // Counting starts at the entry asked for, so the left column holds 11 to 60 and the right column
  // 61 to 70. The page number is still 1.
  run(70, "80", "N", "11");
  EXPECT_EQ(p.printerPort.bytes(), heading(1, false) + rows(11, 50, 70, false) + "\f");
}

TEST_F(Format3Test, SuppressingTheTelephoneBlanksEveryTelephoneCell) {
  // Of the suppressed fields 1, 2, 3 and 6 only the telephone, number 6, changes this list: the
  // names stay although NAME/KEY is number 1. Each row ends in 12 blanks for the telephone cell,
  // then 41 for the gap and the empty right half.
  run(3, "80", "Y1236E");
  EXPECT_EQ(p.printerPort.bytes(), heading(1, false) + nameCell("FIRM 1") + std::string(12, ' ') + std::string(41, ' ') + "\n" +
                                       nameCell("FIRM 2") + std::string(12, ' ') + std::string(41, ' ') + "\n" +
                                       nameCell("FIRM 3") + std::string(12, ' ') + std::string(41, ' ') + "\n\f");
}

TEST_F(Format3Test, NoWholeRecordGivesOneHeadingAndNoRows) {
  // Written here and not through run(), which would put a file of firms in its place.
  p.folder.write("master.dat", std::string(100, 'F'));
  p.terminal.type("80\r3N0\r ");
  program.start(nlohmann::json({{"contextPresent", 1}, {"optionNumber", 11}, {"headingText", kTitle},
                                {"masterFileName", p.folder.path("master.dat")}})
                    .dump());
  EXPECT_EQ(p.printerPort.bytes(), heading(1, false) + "\f");
}

TEST(TelephoneCells, NameAndTelephoneCells) {
  // A comma follows the first name piece and a blank comes before the third, but a blank third
  // piece leaves no gap before the dots. The name comes from the 25 characters of the name key, so
  // the five-line entry loses the end of its first free line and gets two dots. The last case
  // fills the key with a single piece: 25 letters, the comma and one dot make 27.
  const struct {
    const char* what;
    RecordBuilder record;
    std::string nameCell;
    std::string phoneCell;
  } cases[] = {
      {"three pieces", personRecord("SMIT\x09JOH\xa8" "A").put(StandardView::areaCode, "212").put(StandardView::phoneNumber, "5551234"),
       "SMITH,JOHN A" + std::string(15, '.'), "212/555-1234"},
      {"a blank third piece", personRecord("SMIT\x09JOH\xa8").put(StandardView::phoneNumber, "5551234"),
       "SMITH,JOHN" + std::string(17, '.'), "    555-1234"},
      {"kind F without its blanks", plainRecord('F', "ACME").put(StandardView::areaCode, "212"), "ACME" + std::string(23, '.'),
       "212/        "},
      {"a name of 27 characters", personRecord("ABCDEFGHIJ" "\x02" "KLMNOPQRSTUV" "\x03" "X"),
       "ABCDEFGHIJA,KLMNOPQRSTUVB X", "            "},
      {"an empty slot", plainRecord(' ', "").put(StandardView::phoneNumber, "5550000"), std::string(27, '.'), "    555-0000"},
      {"a five-line entry", plainRecord('F', "").put(FiveLineView::freeLine1, "FIVE LINE ENTRY NAME GOES HERE.").put(StandardView::layoutMarker, '\x1c'),
       "FIVE LINE ENTRY NAME GOES..", "            "},
      {"a name longer than the cell", personRecord("ABCDEFGHIJKLMNOPQRSTUVWX" "\x02"), "ABCDEFGHIJKLMNOPQRSTUVWXA,.", "            "},
  };
  for (const auto& c : cases) {
    MasterRecordBuffer buffer{};
    // The copy does not check for room, so a record must not be longer than the buffer.
    std::copy(c.record.bytes().begin(), c.record.bytes().end(), buffer.begin());
    DisplayRecord d;
    unpackRecord(buffer, d);
    const TelephoneCells cells = telephoneCellsOf(d, MenuContext{});
    EXPECT_EQ(cells.nameCell(), c.nameCell) << c.what;
    EXPECT_EQ(cells.phoneCell(), c.phoneCell) << c.what;
  }
}

}  // namespace
}  // namespace addrlist
