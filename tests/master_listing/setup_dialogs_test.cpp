/*
 * Tests the questions asked before a listing by typing the keys first, calling one dialog function
 * and then comparing the screen and the values left in the run. The functions are called directly,
 * without the program around them: chooseFormat() returns the key accepted,
 * chooseSuppressedFields() stores its result in run.context, and showDestinationNotice() leaves
 * its key in run.keyIn. Keys must be queued before the call, since the dialogs read them while
 * they run. Screen cells count from row 1 and column 1, while the vector from screenRows() counts
 * from 0.
 */
#include <gtest/gtest.h>

#include "data/field_labels.h"
#include "dialogs/destination_notice.h"
#include "master_listing/format_choice.h"
#include "master_listing/suppression_dialog.h"
#include "run/run.h"
#include "support/test_run.h"

namespace addrlist {
namespace {

using test_support::rowsAt;
using test_support::RunFixture;
using test_support::screenRows;

class SetUpDialogTest : public RunFixture, public ::testing::Test {
 protected:
  // The dialogs show the field names from run.fieldLabel, so the labels must be set before one is
  // called. Tests that make their own RunFixture and look at those names have to do the same.
  void SetUp() override { run.fieldLabel = defaultFieldLabels(); }
};

// Code page 437 box characters.
const std::string V = "\xba", LL = "\xc8", T = "\xca", LR = "\xbc";
// n is the inner width of a box cell, so each bottom edge below repeats the widths of the texts
// above it: " REC-# " has 7 characters and gets H(7).
std::string H(std::size_t n) { return std::string(n, '\xcd'); }

TEST_F(SetUpDialogTest, TheFormatQuestionShowsTheThreeBoxes) {
  p.terminal.type("2");
  EXPECT_EQ(chooseFormat(run), '2');
  // Labels too long for their box are cut, not wrapped: "Comments.......(17)." is cut to 17
  // characters here and to 13 in the box of format 2.
  const std::string format1Top = V + " REC-# " + V + " NAME-KEY " + V + "Account-No......(" + V + " PHONE-NO. " + V +
                                 "Comments.......(1" + V;
  const std::string format1Bottom = LL + H(7) + T + H(10) + T + H(17) + T + H(11) + T + H(17) + LR;
  const std::string format2Top = V + " NAME-KEY " + V + " STREET " + V + " CITY " + V + " STATE " + V + " ZIP-CODE " + V +
                                 " PHONE-NO. " + V + "Comments.....";
  const std::string format2Bottom =
      LL + H(10) + T + H(8) + T + H(6) + T + H(7) + T + H(10) + T + H(11) + T + H(13) + T + H(6) + LR;
  // Drawn twice side by side, because format 3 prints two entries on a row.
  const std::string format3Half = V + " NAME " + V + " PHONE-NO. " + V;
  const std::string format3Bottom = LL + H(6) + T + H(11) + LR;
  EXPECT_EQ(screenRows(p.screen),
            rowsAt({{1, "WHICH FORMAT (`1'/`2'/`3') IS DESIRED?"},
                    {5, "FORMAT-`1': " + format1Top},
                    {6, std::string(12, ' ') + format1Bottom},
                    {9, " or"},
                    {11, "FORMAT-`2':"},
                    {13, format2Top + V + " DATE " + V},
                    {14, format2Bottom},
                    {16, " or"},
                    {18, "FORMAT-`3':    " + format3Half + " " + format3Half + "   (2-Column Telephone-"},
                    {19, std::string(15, ' ') + format3Bottom + " " + format3Bottom + std::string(11, ' ') + "List)"},
                    {21, std::string(77, ' ') + "2"}}));
  EXPECT_EQ(p.screen.cell(1, 15), (Cell{'`', 0, 7}));
  EXPECT_EQ(p.screen.cell(5, 1).foreground, 15);
  EXPECT_EQ(p.screen.cell(5, 13).foreground, 14);
  EXPECT_EQ(p.screen.cell(9, 2), (Cell{'o', 16, 7}));
  EXPECT_EQ(p.screen.cell(13, 1).foreground, 2);
  EXPECT_EQ(p.screen.cell(18, 16).foreground, 11);
  EXPECT_EQ(p.screen.cell(18, 60).foreground, 7);
  EXPECT_EQ(p.screen.cell(21, 77), (Cell{' ', 0, 7}));
  // The accepted key is echoed in column 78 in the same colours as the blank before it.
  EXPECT_EQ(p.screen.cell(21, 78), (Cell{'2', 0, 7}));
}

TEST_F(SetUpDialogTest, AWrongFormatKeyIsEchoedAndAnsweredOnRow23WithoutScrolling) {
  p.terminal.type("x");
  // The three bytes of the cursor key count as one wrong key, like the x before it and the Enter
  // after it.
  p.terminal.type("\x1b[A");
  p.terminal.type("\r");
  p.terminal.type("3");
  EXPECT_EQ(chooseFormat(run), '3');
  // rows[0] still holds the question, which shows that three refusals did not scroll the screen.
  // Each echo overwrites the one before, so only the 3 is left on row 21, while the error on row
  // 23 outlasts the right answer.
  const auto rows = screenRows(p.screen);
  EXPECT_EQ(rows[0], "WHICH FORMAT (`1'/`2'/`3') IS DESIRED?");
  EXPECT_EQ(rows[20], std::string(77, ' ') + "3");
  EXPECT_EQ(rows[22], "ERROR. FORMAT-CODE MUST BE EITHER A `1', `2' OR A `3', ONLY. PLEASE TRY AGAIN.");
  EXPECT_EQ(p.screen.cell(23, 1).foreground, 15);
}

const std::string kSuppressQuestion = "DO YOU WISH TO SUPPRESS THE PRINTING/DISPLAYING OF ANY FIELD(S)?  (`Y'/`N')";

TEST_F(SetUpDialogTest, AnsweringNSuppressesNothingAndKeepsEarlierPositions) {
  // Leftovers of an earlier listing. The answer N resets only the count; the number 3 stays in
  // position 2, so a stored number alone does not mean that its field is suppressed.
  run.context.setSuppressedField(2, 3);
  run.context.suppressCount = 4;
  p.terminal.type("n");
  chooseSuppressedFields(run, '1');
  // The key is kept as typed, not turned into a capital.
  EXPECT_EQ(run.context.answerKey, "n");
  EXPECT_EQ(run.context.suppressCount, 0);
  EXPECT_EQ(run.context.suppressedField(2), 3);
  EXPECT_EQ(screenRows(p.screen), rowsAt({{1, kSuppressQuestion + "  n"}}));
  EXPECT_EQ(p.screen.cell(1, 29).foreground, 15);
  EXPECT_EQ(p.screen.cell(1, 1).foreground, 6);
}

TEST_F(SetUpDialogTest, AnswersOtherThanYOrNGetTheErrorAndTheQuestionAgain) {
  p.terminal.type("\r");  // Enter is echoed as a blank and refused
  // The second answer overwrites the blank echoed for Enter, and the error on row 4 stays on the
  // screen after N is accepted.
  p.terminal.type("N");
  chooseSuppressedFields(run, '2');
  EXPECT_EQ(run.context.answerKey, "N");
  EXPECT_EQ(screenRows(p.screen),
            rowsAt({{1, kSuppressQuestion + "  N"},
                    {4, "ERROR. ANSWER MUST BE EITHER A `Y'(YES) OR AN `N'(NO), ONLY. PLEASE TRY AGAIN."}}));
}

TEST_F(SetUpDialogTest, TheNumberEntryStoresAcceptedNumbersInTheOrderTyped) {
  // 33E stores field 3 twice, as duplicates are not filtered out. In 06a9E each key before the E
  // is refused, so nothing is stored and the error stays. The limit depends on the format: 6 is
  // refused for format 1 but stored for format 2, where 9 is the first number too high. In the
  // last case the accepted 1 clears the error that the 0 brought up. Either case of E ends the
  // entry.
  const struct {
    char format;
    const char* keys;
    std::vector<int> stored;
    std::string refusal;  // the error on row 10, if the last number was refused
  } cases[] = {
      {'1', "33E", {3, 3}, ""},
      {'1', "E", {}, ""},
      {'1', "06a9E", {}, "ERROR. FIELD-NO. NOT BETWEEN `1' AND `5', NOR `E'. PLEASE TRY AGAIN."},
      {'1', "5e", {5}, ""},
      {'2', "6789E", {6, 7, 8}, "ERROR. FIELD-NO. NOT BETWEEN `1' AND `8', NOR `E'. PLEASE TRY AGAIN."},
      {'3', "0\x1b[A" "1e", {1}, ""},
  };
  for (const auto& c : cases) {
    // A fresh run for each case, so that no count, stored number or error row carries over from
    // the case before.
    RunFixture f;
    f.run.fieldLabel = defaultFieldLabels();
    f.p.terminal.type(std::string("y") + c.keys);
    chooseSuppressedFields(f.run, c.format);
    EXPECT_EQ(f.run.context.answerKey, "y") << c.keys;
    EXPECT_EQ(f.run.context.suppressCount, static_cast<std::int64_t>(c.stored.size())) << c.keys;
    // Positions count from 1 and the vector from 0, hence i + 1.
    for (std::size_t i = 0; i < c.stored.size(); ++i) EXPECT_EQ(f.run.context.suppressedField(i + 1), c.stored[i]) << c.keys;
    // Formats 2 and 3 share the limit of 8.
    EXPECT_EQ(f.run.listing.maxFieldNumber, c.format == '1' ? 5 : 8);
    const auto rows = screenRows(f.p.screen);
    EXPECT_EQ(rows[9], c.refusal) << c.keys;
    if (!c.refusal.empty()) {
      EXPECT_EQ(f.p.screen.cell(10, 1).foreground, 31);
    }
  }
}

TEST_F(SetUpDialogTest, TheNumberEntryScreenListsTheFieldsOfTheFormat) {
  // Row 8 shows only the last key: the E has overwritten the echo of the 2.
  p.terminal.type("Y2E");
  chooseSuppressedFields(run, '1');
  EXPECT_EQ(screenRows(p.screen),
            rowsAt({{1, kSuppressQuestion + "  Y"},
                    {5, "PRESS THE NUMBER (1-5) OF THE FIELD(S) TO BE SUPPRESSED, ONE NUMBER AT A TIME."},
                    {7, " PRESS AN `E' TO END."},
                    {8, std::string(67, ' ') + "E"},
                    {12, H(80)},
                    {13, "FLD-#  FLD-NAME"},
                    {14, "-----  --------"},
                    {15, "  1    REC-#"},
                    {16, "  2    NAME/KEY"},
                    {17, "  3    Account-No......(8)."},
                    {18, "  4    PHONE-NO."},
                    {19, "  5    Comments.......(17)."}}));
  EXPECT_EQ(p.screen.cell(7, 1), (Cell{' ', 0, 7}));
  EXPECT_EQ(p.screen.cell(8, 67).background, 7);
  EXPECT_EQ(p.screen.cell(12, 1).foreground, 14);
}

TEST_F(SetUpDialogTest, FormatsTwoAndThreeListEightFields) {
  p.terminal.type("YE");
  chooseSuppressedFields(run, '3');
  const auto rows = screenRows(p.screen);
  EXPECT_EQ(rows[4], "PRESS THE NUMBER (1-8) OF THE FIELD(S) TO BE SUPPRESSED, ONE NUMBER AT A TIME.");
  // Elements 14 to 21 are screen rows 15 to 22, one for each of the eight fields.
  const std::vector<std::string> fields(rows.begin() + 14, rows.begin() + 22);
  EXPECT_EQ(fields, (std::vector<std::string>{"  1    NAME/KEY", "  2    STREET-ADDRESS", "  3    CITY", "  4    STATE",
                                              "  5    ZIP-CODE", "  6    PHONE-NO.", "  7    Comments.......(17).",
                                              "  8    DATE"}));
}

TEST_F(SetUpDialogTest, TheDestinationNoticeNamesTheDeviceAndWaitsForAKey) {
  for (const LineWidth lineWidth : {LineWidth::screen, LineWidth::columns132}) {
    RunFixture f;
    // The line width alone selects the device named: LineWidth::screen gives SCREEN and 132
    // columns give PRINTER.
    f.run.context.lineWidth = lineWidth;
    f.p.terminal.type("q");
    showDestinationNotice(f.run);
    // Any key will do, and it is kept in keyIn, not in the context's answerKey.
    EXPECT_EQ(f.run.keyIn, "q");
    const std::string device = lineWidth == LineWidth::screen ? "SCREEN. " : "PRINTER. ";
    EXPECT_EQ(screenRows(f.p.screen),
              rowsAt({{2, " OUTPUT WILL BE TO THE " + device + "PLEASE NOTE MESSAGE IMMEDIATELY PRECEDING."},
                      {4, "PRESS  ANY  KEY TO CONTINUE."}}));
    EXPECT_EQ(f.p.screen.cell(2, 1).background, 7);
    EXPECT_EQ(f.p.screen.cell(4, 1).foreground, 12);
    EXPECT_EQ(f.p.screen.cell(4, 8).background, 7);
  }
}

}  // namespace
}  // namespace addrlist
