/*
 * Runs the whole program with option 11 and format 2 over small master files and compares the
 * bytes that reach the printer port. The fixture puts master.dat in the test's own folder, run()
 * queues the answers to the set-up dialogs and starts the program, and the tests then read
 * p.printerPort.bytes(). Expected pages are put together from texts with their starting columns. A
 * test that needs other records must rewrite master.dat before it calls run().
 */
#include "master_listing/format2.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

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

// On 80 columns this text, with one dash added to fill column 80, is expected above and below the
// column names. On 132 columns a row of dashes stands there instead.
const std::string kTitle = "NAME-AND-ADDRESS FILE OF THE SALES OFFICE" + std::string(38, ' ');  // 79 characters

// The text must not be longer than width: the subtraction is unsigned, so a longer text would ask
// for an enormous number of blanks and std::string would throw.
std::string padded(const std::string& text, std::size_t width) { return text + std::string(width - text.size(), ' '); }

// Entries that cover the ZIP code, telephone and date cases, a five-line
// entry and an empty slot.
std::string addressFile() {
  // Some literals are split after \xa8 and \x02 because a hexadecimal escape takes in the hex
  // digits that follow it, so the A or B would become part of the number. The control byte that
  // ends a name piece prints as its last letter: DO\x06JAN\x06 is expected as DOE JANE.
  return joinedRecords({
      personRecord("SMIT\x09JOH\xa8" "A")
          .put(StandardView::street, "12 MAIN STREET")
          .put(StandardView::city, "SPRINGFIELD")
          .put(StandardView::state, "IL")
          .put(StandardView::zipCode, "627011234")
          .put(StandardView::areaCode, "217")
          .put(StandardView::phoneNumber, "5551234")
          .put(StandardView::userField1, "COMMENT ONE")
          .put(StandardView::entryDate, "122226"),
      plainRecord('F', "ACME HARDWARE SUPPLY")
          .put(StandardView::street, "400 FACTORY ROAD")
          .put(StandardView::city, "DAYTON")
          .put(StandardView::state, "OH")
          .put(StandardView::zipCode, "45402")
          .put(StandardView::phoneNumber, "5559876"),
      plainRecord(' ', ""),
      personRecord("DO\x06JAN\x06")
          .put(StandardView::street, "9 ELM COURT")
          .put(StandardView::city, "ALBANY")
          .put(StandardView::state, "NY")
          .put(StandardView::zipCode, "1 345ABCD")
          .put(StandardView::entryDate, "010203"),
      plainRecord('F', "")
          .put(FiveLineView::freeLine1, "FIVE LINE ENTRY NAME GOES HERE.")
          .put(FiveLineView::freeLine4, "77 SUNSET BOULEVARD")
          .put(FiveLineView::freeLine5, "LOS ANGELES CA 90028")
          .put(StandardView::layoutMarker, '\x1c')
          .put(StandardView::userField1, "FIVE LINES")
          .put(StandardView::entryDate, "050607"),
      personRecord("RO\x02" "BO\x02")
          .put(StandardView::state, "TX")
          .put(StandardView::zipCode, "12345ABCD")
          .put(StandardView::areaCode, "512"),
  });
}

// GoogleTest builds a new fixture for every test, so keys typed and bytes printed in one test do
// not reach the next.
class Format2Test : public ::testing::Test {
 protected:
  void SetUp() override { p.folder.write("master.dat", addressFile()); }
  void run(const std::string& device, const std::string& suppression = "N", const std::string& start = "0") {
    // The keys are queued before the program starts, in the order it asks for them: device and
    // Enter, format 2, the suppression answer, the start entry and Enter, then one more key. With
    // device 80 and the defaults that is 80, Enter, 2, N, 0, Enter, space.
    p.terminal.type(device + "\r2" + suppression + start + "\r ");
    program.start(nlohmann::json({{"contextPresent", 1}, {"optionNumber", 11}, {"headingText", kTitle},
                                  {"masterFileName", p.folder.path("master.dat")}})
                      .dump());
  }
  TestPlatform p;
  // Built from p, so it must stay declared after it: members are constructed in the order of
  // declaration.
  ProgramRun program{p};
};

// Fits pages 1 to 9 only. The number ends a field of three characters, so "PAGE-  1" runs from
// column 73 to column 80, and a second digit would push it past the edge.
std::string heading80(int page) {
  return placed({{1, "NAME-&-ADDRESS LISTING (Opt.11/Format-2)"}, {48, "DATE/12-22-2026"}, {73, "PAGE-  " + std::to_string(page)}}) +
         "\n" + kTitle + "-\n" + placed({{1, "NAME"}, {30, "STREET-ADDRESS"}, {62, "CITY"}, {76, "STATE"}}) + "\n" +
         placed({{26, "ZIP-CODE"}, {38, "PHONE-NO."}, {54, "Comments.......(17)."}, {77, "DATE"}}) + "\n" + kTitle + "-\n";
}

std::string entries80() {
  const std::string noComment(17, ' ');
  return placed({{1, "SMITH JOHN A"}, {30, padded("12 MAIN STREET", 31)}, {62, padded("SPRINGFIELD", 16)}, {79, "IL"}}) + "\n" +
         placed({{26, "62701-1234"}, {38, "(217)-555-1234"}, {54, padded("COMMENT ONE", 17)}, {73, "12/22/26"}}) + "\n" +
         placed({{1, padded("ACME HARDWARE SUPPLY", 25)}, {30, padded("400 FACTORY ROAD", 31)}, {62, padded("DAYTON", 16)}, {79, "OH"}}) + "\n" +
         placed({{26, "45402    "}, {38, "(   )-555-9876"}, {54, noComment}, {73, " "}}) + "\n" +
         placed({{1, "DOE JANE  "}, {30, padded("9 ELM COURT", 31)}, {62, padded("ALBANY", 16)}, {79, "NY"}}) + "\n" +
         placed({{26, "1 345ABCD"}, {54, noComment}, {73, "01/02/03"}}) + "\n" +
         placed({{1, "FIVE LINE ENTRY NAME GOES HERE."}, {38, padded("77 SUNSET BOULEVARD", 31)}}) + "\n" +
         placed({{15, padded("LOS ANGELES CA 90028", 31)}, {54, padded("FIVE LINES", 17)}, {73, "05/06/07"}}) + "\n" +
         placed({{1, "ROA BOA  "}, {30, std::string(31, ' ')}, {62, std::string(16, ' ')}, {79, "TX"}}) + "\n" +
         placed({{26, "12345-ABCD"}, {38, "(512)-   -    "}, {54, noComment}, {73, " "}}) + "\n";
}

TEST_F(Format2Test, PrintedAt80ColumnsTwoLinesAnEntry) {
  run("80");
  EXPECT_EQ(p.printerPort.bytes(), heading80(1) + entries80() + "\f");
}

TEST_F(Format2Test, PrintedAt132ColumnsOneLineAnEntry) {
  run("132");
  const std::string rule(132, '-');
  const std::string heading =
      placed({{1, "NAME-&-ADDRESS LISTING (Opt.11/Format-2)"}, {60, "DATE/12-22-2026"}, {125, "PAGE-  1"}}) + "\n" + rule + "\n" +
      placed({{1, "NAME"}, {29, "STREET-ADDRESS"}, {61, "CITY"}, {80, "ST"}, {83, "ZIP-CODE"}, {94, "PHONE-NO."},
              {107, "Comments.......(17)."}, {129, "DATE"}}) +
      "\n" + rule + "\n";
  const std::string noComment(17, ' ');
  // The same entries on one line each, the telephone now without parentheses. The comment fills
  // columns 107 to 123 and a date starts in column 125, but an entry without a date ends with a
  // single blank in column 124.
  const std::string entries =
      placed({{1, "SMITH JOHN A"}, {29, padded("12 MAIN STREET", 31)}, {61, padded("SPRINGFIELD", 16)}, {80, "IL"},
              {83, "62701-1234"}, {94, "217-555-1234"}, {107, padded("COMMENT ONE", 17)}, {125, "12/22/26"}}) + "\n" +
      placed({{1, padded("ACME HARDWARE SUPPLY", 25)}, {29, padded("400 FACTORY ROAD", 31)}, {61, padded("DAYTON", 16)}, {80, "OH"},
              {83, "45402    "}, {94, "   -555-9876"}, {107, noComment}, {124, " "}}) + "\n" +
      placed({{1, "DOE JANE  "}, {29, padded("9 ELM COURT", 31)}, {61, padded("ALBANY", 16)}, {80, "NY"}, {83, "1 345ABCD"},
              {107, noComment}, {125, "01/02/03"}}) + "\n" +
      placed({{1, "FIVE LINE ENTRY NAME GOES HERE."}, {36, padded("77 SUNSET BOULEVARD", 31)}, {71, padded("LOS ANGELES CA 90028", 31)},
              {107, padded("FIVE LINES", 17)}, {125, "05/06/07"}}) + "\n" +
      placed({{1, "ROA BOA  "}, {29, std::string(31, ' ')}, {61, std::string(16, ' ')}, {80, "TX"}, {83, "12345-ABCD"},
              {94, "512-   -    "}, {107, noComment}, {124, " "}}) + "\n";
  EXPECT_EQ(p.printerPort.bytes(), heading + entries + "\f");
}

TEST_F(Format2Test, SuppressedNameAndStateKeepTheirPlaces) {
  // Y opens the number entry, 1 and 4 are the numbers of NAME/KEY and STATE, and E ends it.
  run("132", "Y14E");
  const std::string& bytes = p.printerPort.bytes();
  // The state column keeps its fixed heading; the name heading is blank.
  EXPECT_NE(bytes.find("\n" + placed({{1, "    "}, {29, "STREET-ADDRESS"}, {61, "CITY"}, {80, "ST"}})), std::string::npos);
  // Blanks take the room of SMITH JOHN A piece by piece: 5 + 1 + 4 + 2 = 12 characters. The street
  // still starts in column 29 and the ZIP code in column 83.
  EXPECT_NE(bytes.find("\n" + placed({{1, std::string(5, ' ') + " " + std::string(4, ' ') + "  "}, {29, padded("12 MAIN STREET", 31)},
                                      {61, padded("SPRINGFIELD", 16)}, {80, "  "}, {83, "62701-1234"}})),
            std::string::npos)
      << bytes;
}

TEST_F(Format2Test, AnExactlyFullLastPageEndsWithAFreshHeading) {
  // 25 entries of two lines each make 50 lines, exactly the room below the heading.
  std::vector<RecordBuilder> records;
  for (int i = 1; i <= 25; ++i) records.push_back(plainRecord('F', "FIRM " + std::to_string(i)));
  p.folder.write("master.dat", joinedRecords(records));
  run("80");
  const std::string& bytes = p.printerPort.bytes();
  ASSERT_TRUE(bytes.starts_with(heading80(1)));
  // A full page brings a form feed and the next heading even when no entry follows, so page 2
  // holds its heading alone and the second form feed closes it.
  EXPECT_TRUE(bytes.ends_with("\n\f" + heading80(2) + "\f")) << bytes.substr(bytes.size() - 600);
  EXPECT_EQ(std::count(bytes.begin(), bytes.end(), '\f'), 2);
}

TEST_F(Format2Test, AFileWithoutAWholeRecordGivesOneHeading) {
  // Replaces the file from SetUp(). 100 bytes are less than one record of 255, so there is no
  // entry to print.
  p.folder.write("master.dat", std::string(100, 'L'));
  run("80");
  EXPECT_EQ(p.printerPort.bytes(), heading80(1) + "\f");
}

}  // namespace
}  // namespace addrlist
