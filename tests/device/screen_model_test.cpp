/*
 * Writes to a ScreenModel and compares its cells and cursor with the placement rules of a screen
 * of 25 rows and 80 columns, both counted from 1. A new model starts at row 1, column 1. Filling
 * the last column moves the cursor to the next row at once, so a line end after it acts on that
 * new row.
 */
#include "device/screen_model.h"

#include <gtest/gtest.h>

#include <string>

namespace addrlist {
namespace {

// Row texts come back with all 80 columns, so the expected ones are filled up with blanks. The
// text may not be longer than 80, as the unsigned subtraction would wrap round.
std::string padded(const std::string& text) { return text + std::string(80 - text.size(), ' '); }

// One column is left and "BC" needs two, so it moves down whole and column 80 stays blank.
TEST(ScreenModel, TextThatDoesNotFitInTheRestOfTheRowBeginsOnTheNextRow) {
  ScreenModel screen;
  screen.write(std::string(79, 'a'));
  screen.write("BC");
  EXPECT_EQ(screen.rowText(1), padded(std::string(79, 'a')));
  EXPECT_EQ(screen.rowText(2), padded("BC"));
  EXPECT_EQ(screen.row(), 2);
  EXPECT_EQ(screen.column(), 3);
}

TEST(ScreenModel, TextThatFillsTheRestOfTheRowEndsTheRow) {
  ScreenModel screen;
  screen.write(std::string(78, 'a'));
  screen.write("BC");
  EXPECT_EQ(screen.rowText(1), std::string(78, 'a') + "BC");
  EXPECT_EQ(screen.row(), 2);
  EXPECT_EQ(screen.column(), 1);
  // A line end after the full row leaves one empty row.
  screen.lineEnd();
  EXPECT_EQ(screen.row(), 3);
}

TEST(ScreenModel, TextLongerThanARowWrapsFromColumnOne) {
  ScreenModel screen;
  screen.write(std::string(100, 'x'));
  EXPECT_EQ(screen.rowText(1), std::string(80, 'x'));
  EXPECT_EQ(screen.rowText(2), padded(std::string(20, 'x')));
  EXPECT_EQ(screen.column(), 21);
}

TEST(ScreenModel, TextAtColumnOneIsNeverMovedDown) {
  ScreenModel screen;
  screen.locate(5, 1, true);
  screen.write(std::string(80, 'y'));
  EXPECT_EQ(screen.rowText(5), std::string(80, 'y'));
  EXPECT_EQ(screen.rowText(4), padded(""));
}

TEST(ScreenModel, LineEndOnTheBottomRowScrollsUpByOneRow) {
  ScreenModel screen;
  for (int r = 1; r <= 25; ++r) {
    screen.locate(r, 1, true);
    screen.write("row " + std::to_string(r));
  }
  // Set after the rows are written, so the blue (1) found in row 25 can only come from the scroll,
  // which blanks the new row in the colours in force.
  screen.setColours(Colour::yellow, Colour::blue);
  screen.lineEnd();
  EXPECT_EQ(screen.rowText(1), padded("row 2"));
  EXPECT_EQ(screen.rowText(24), padded("row 25"));
  EXPECT_EQ(screen.rowText(25), padded(""));
  EXPECT_EQ(screen.cell(25, 1).background, 1);
  EXPECT_EQ(screen.row(), 25);
  EXPECT_EQ(screen.column(), 1);
}

TEST(ScreenModel, FillingTheBottomRowScrollsToo) {
  ScreenModel screen;
  screen.locate(25, 1, true);
  screen.write(std::string(80, 'z'));
  EXPECT_EQ(screen.rowText(24), std::string(80, 'z'));
  EXPECT_EQ(screen.rowText(25), padded(""));
  EXPECT_EQ(screen.row(), 25);
}

TEST(ScreenModel, MoveToColumnWritesBlanksOrGoesToTheNextRowWhenPastIt) {
  ScreenModel screen;
  screen.write("abc");
  // The cursor is at column 4, so six blanks lead to column 10. After the X it is at 11, past
  // column 5, which is therefore reached on the next row.
  screen.moveToColumn(10);
  screen.write("X");
  EXPECT_EQ(screen.rowText(1), padded("abc      X"));
  screen.moveToColumn(5);
  screen.write("Y");
  EXPECT_EQ(screen.rowText(2), padded("    Y"));
  // At the column already: stays.
  screen.moveToColumn(6);
  screen.write("Z");
  EXPECT_EQ(screen.rowText(2), padded("    YZ"));
}

TEST(ScreenModel, BlanksOverwriteAndWrap) {
  ScreenModel screen;
  screen.write(std::string(80, 'q'));
  screen.locate(1, 78, false);
  // Blanks are split where a text would move down whole: three fill columns 78 to 80 and two go on
  // to row 2, leaving the cursor at column 3.
  screen.writeBlanks(5);
  EXPECT_EQ(screen.rowText(1), std::string(77, 'q') + "   ");
  EXPECT_EQ(screen.row(), 2);
  EXPECT_EQ(screen.column(), 3);
}

TEST(ScreenModel, NumberIsPlacedLikeAText) {
  ScreenModel screen;
  screen.write(std::string(76, '-'));
  screen.writeNumber(120);  // " 120 " does not fit in the 4 columns left
  EXPECT_EQ(screen.rowText(2), padded(" 120 "));
  screen.writeNumber(-3);
  EXPECT_EQ(screen.rowText(2), padded(" 120 -3 "));
}

TEST(ScreenModel, CellsTakeTheColoursInForceAndClearUsesThem) {
  ScreenModel screen;
  screen.setColours(blinking(Colour::brightWhite), Colour::white);
  screen.write("A");
  EXPECT_EQ(screen.cell(1, 1), (Cell{'A', 31, 7}));
  screen.setColours(Colour::green, Colour::red);
  screen.clear();
  // This cell was never written to: clearing gives the whole screen the new colours, green (2) on
  // red (4).
  EXPECT_EQ(screen.cell(10, 10), (Cell{' ', 2, 4}));
  EXPECT_EQ(screen.row(), 1);
  EXPECT_EQ(screen.column(), 1);
}

TEST(ScreenModel, LocateSetsCursorAndVisibility) {
  ScreenModel screen;
  screen.locate(12, 35, false);
  EXPECT_EQ(screen.row(), 12);
  EXPECT_EQ(screen.column(), 35);
  EXPECT_FALSE(screen.cursorVisible());
  screen.write(" THANK YOU. ");
  // Column 35 is index 34 in the row's text.
  EXPECT_EQ(screen.rowText(12).substr(34, 12), " THANK YOU. ");
}

}  // namespace
}  // namespace addrlist
