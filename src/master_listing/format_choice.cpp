/*
 * Asks which of the three listing formats to print. chooseFormat clears the screen, draws a boxed
 * sample of each format's columns, partly headed by the run's own field labels, and then reads
 * single keys until one is accepted. The tops and bottoms of the boxes are built separately, so a
 * changed column text needs its width changed in the matching boxBottom call.
 */
#include "master_listing/format_choice.h"

#include <initializer_list>
#include <string>

#include "master_listing/one_key_answer.h"
#include "run/run.h"

namespace addrlist {
namespace {

// Code page 437 double-line box characters.
constexpr char kVertical = '\xba';     // 186
constexpr char kLowerLeft = '\xc8';    // 200
constexpr char kTeeUp = '\xca';        // 202
constexpr char kLowerRight = '\xbc';   // 188
constexpr char kHorizontal = '\xcd';   // 205

// The top of a box: the column texts between vertical lines.
std::string boxTop(std::initializer_list<std::string> columns) {
  std::string top(1, kVertical);
  for (const std::string& column : columns) top += column + kVertical;
  return top;
}

// The bottom of a box under columns of the given widths.
std::string boxBottom(std::initializer_list<std::size_t> widths) {
  // Widths 6 and 11 give 20 characters: a corner, 6 bars, a tee, 11 bars and a corner, as long as
  // boxTop's line for texts of 6 and 11.
  std::string bottom(1, kLowerLeft);
  bool first = true;
  for (std::size_t width : widths) {
    if (!first) bottom += kTeeUp;
    bottom += std::string(width, kHorizontal);
    first = false;
  }
  return bottom + kLowerRight;
}

void writeOr(Console& console) {
  console.lineEnd();
  console.setColours(blinking(Colour::black), Colour::white);
  console.writeLine(" or ");
  console.setColours(Colour::white, Colour::black);
  console.lineEnd();
}

void writeQuestion(Console& console) {
  console.clear();
  console.setColours(Colour::white, Colour::black);
  console.write("WHICH FORMAT (");
  console.setColours(Colour::black, Colour::white);
  console.write("`1'/`2'/`3'");
  console.setColours(Colour::white, Colour::black);
  console.writeLine(") IS DESIRED?");
  // The question and these three line ends bring the output to row 5, the row that writeFormat1Box
  // names.
  console.lineEnd();
  console.lineEnd();
  console.lineEnd();
}

void writeFormat1Box(Console& console, const FieldLabels& label) {
  console.setColours(Colour::brightWhite, Colour::black);
  console.write("FORMAT-`1':    ");
  console.setColours(Colour::yellow, Colour::black);
  console.locate(5, 13, true);
  // Columns of 62 characters and 6 vertical lines reach from column 13 to column 80; a longer
  // label is cut to 17 to stay within that.
  console.write(boxTop({" REC-# ", " NAME-KEY ", label[7].substr(0, 17), " PHONE-NO. ", label[1].substr(0, 17)}));
  console.moveToColumn(13);
  console.write(boxBottom({7, 10, 17, 11, 17}));
  console.lineEnd();
}

void writeFormat2Box(Console& console, const FieldLabels& label) {
  console.setColours(Colour::brightWhite, Colour::black);
  console.writeLine("FORMAT-`2':");
  console.setColours(Colour::green, Colour::black);
  console.lineEnd();
  console.write(boxTop({" NAME-KEY ", " STREET ", " CITY ", " STATE ", " ZIP-CODE ", " PHONE-NO. ",
                        label[1].substr(0, 13), " DATE "}));
  console.write(boxBottom({10, 8, 6, 7, 10, 11, 13, 6}));
}

void writeFormat3Box(Console& console) {
  console.setColours(Colour::brightWhite, Colour::black);
  console.write("FORMAT-`3':    ");
  console.setColours(Colour::brightCyan, Colour::black);
  console.write(boxTop({" NAME ", " PHONE-NO. "}) + " " + boxTop({" NAME ", " PHONE-NO. "}));
  console.setColours(Colour::white, Colour::black);
  console.writeLine("   (2-Column Telephone-");
  console.setColours(Colour::brightCyan, Colour::black);
  console.moveToColumn(16);
  console.write(boxBottom({6, 11}) + " " + boxBottom({6, 11}));
  console.setColours(Colour::white, Colour::black);
  console.writeLine(std::string(11, ' ') + "List)");
}

}  // namespace

char chooseFormat(Run& run) {
  Console& console = run.console;
  writeQuestion(console);
  writeFormat1Box(console, run.fieldLabel);
  writeOr(console);
  writeFormat2Box(console, run.fieldLabel);
  writeOr(console);
  writeFormat3Box(console);
  for (;;) {
    const Key key = readAnswerKey(console, 21, 78);
    // The blank shown in column 77 puts the key itself in column 78, where the cursor waited. A
    // refused key is shown too, before the error message.
    showAnswer(console, 21, 77, echoOf(key), true);
    if (key.isByte('1') || key.isByte('2') || key.isByte('3')) return static_cast<char>(key.byte);
    console.lineEnd();
    console.setColours(Colour::brightWhite, Colour::black);
    console.write("ERROR. FORMAT-CODE MUST BE EITHER A `1', `2' OR A `3', ONLY. PLEASE TRY AGAIN.");
    console.setColours(Colour::white, Colour::black);
  }
}

}  // namespace addrlist
