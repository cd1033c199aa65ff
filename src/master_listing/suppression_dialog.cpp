/*
 * Asks on the screen whether fields are to be left out of a listing and, on Y, collects their
 * numbers one key at a time. chooseSuppressedFields repeats the question until it gets Y or N; Y
 * hands over to enterFieldNumbers, which draws the numbered list and reads keys until E. The
 * results go into run.context, where the count and the list grow together with each accepted
 * number. The format choice decides which list is shown and the highest number accepted.
 */
#include "master_listing/suppression_dialog.h"

#include <string>

#include "dialogs/prompts.h"
#include "master_listing/one_key_answer.h"
#include "run/run.h"

namespace addrlist {
namespace {

constexpr char kHorizontal = '\xcd';  // 205, the double line

void writeQuestion(Console& console) {
  console.setColours(Colour::brown, Colour::black);
  console.write("DO YOU WISH TO SUPPRESS THE ");
  console.setColours(Colour::brightWhite, Colour::black);
  console.write("PRINTING/DISPLAYING");
  console.setColours(Colour::brown, Colour::black);
  console.writeLine(" OF ANY FIELD(S)?  (`Y'/`N')");
}

// A typed key as answerKey: Enter is stored as a blank.
std::string answerOf(const Key& key) { return key.isByte(kEnter) ? std::string(" ") : keyText(key); }

// The numbers in these lines are what enterFieldNumbers stores, so each list must keep as many
// lines as its limit allows, 5 or 8.
void writeFieldList(Run& run, int maxFieldNumber) {
  Console& console = run.console;
  console.setColours(Colour::yellow, Colour::black);
  console.locate(12, 1, false);
  console.write(std::string(80, kHorizontal));
  console.writeLine("FLD-#  FLD-NAME");
  console.writeLine("-----  --------");
  if (maxFieldNumber == 5) {
    for (const std::string& line : {std::string("  1    REC-#"), std::string("  2    NAME/KEY"), "  3    " + run.fieldLabel[7],
                                     std::string("  4    PHONE-NO."), "  5    " + run.fieldLabel[1]}) {
      console.writeLine(line);
    }
  } else {
    for (const std::string& line :
         {std::string("  1    NAME/KEY"), std::string("  2    STREET-ADDRESS"), std::string("  3    CITY"),
          std::string("  4    STATE"), std::string("  5    ZIP-CODE"), std::string("  6    PHONE-NO."),
          "  7    " + run.fieldLabel[1], std::string("  8    DATE")}) {
      console.writeLine(line);
    }
  }
}

void showFieldNumberError(Console& console, int maxFieldNumber) {
  console.lineEnd();
  console.setColours(blinking(Colour::brightWhite), Colour::black);
  console.writeLine("ERROR. FIELD-NO. NOT BETWEEN `1' AND `" + std::to_string(maxFieldNumber) +
                    "', NOR `E'. PLEASE TRY AGAIN.");
  console.setColours(Colour::white, Colour::black);
  console.lineEnd();
  console.lineEnd();
}

void enterFieldNumbers(Run& run, char formatChoice) {
  Console& console = run.console;
  // The same number names different fields in the two lists: 2 is NAME/KEY for format '1' and
  // STREET-ADDRESS for the others.
  const int maxFieldNumber = formatChoice == '1' ? 5 : 8;
  run.listing.maxFieldNumber = maxFieldNumber;
  console.locate(5, 1, false);
  console.setColours(Colour::white, Colour::black);
  console.writeLine("PRESS THE NUMBER (1-" + std::to_string(maxFieldNumber) +
                    ") OF THE FIELD(S) TO BE SUPPRESSED, ONE NUMBER AT A TIME.");
  console.lineEnd();
  console.setColours(Colour::black, Colour::white);
  console.write(" PRESS AN `E' TO END. ");
  console.setColours(Colour::yellow, Colour::black);
  console.lineEnd();
  std::size_t count = 0;
  // Cleared before the first key, so that an E pressed at once leaves nothing suppressed even
  // though the question was answered Y.
  run.context.suppressCount = 0;
  writeFieldList(run, maxFieldNumber);
  for (;;) {
    const Key key = readAnswerKey(console, 8, 68);
    showAnswer(console, 8, 67, echoOf(key), true);
    if (key.isLetter('E')) return;
    const int n = digitOf(key);
    if (n >= 1 && n <= maxFieldNumber) {
      // Positions count from 1: the keys 3 and then 5 give position 1 the number 3, position 2 the
      // number 5 and a count of 2. A number pressed twice takes two positions.
      ++count;
      run.context.suppressCount = static_cast<std::int64_t>(count);
      run.context.setSuppressedField(count, n);
      console.locate(10, 1, false);
      console.write(std::string(79, ' '));  // removes an earlier error message
      console.locate(8, 68, false);
      console.write(" ");
    } else {
      showFieldNumberError(console, maxFieldNumber);
    }
  }
}

}  // namespace

void chooseSuppressedFields(Run& run, char formatChoice) {
  Console& console = run.console;
  for (;;) {
    writeQuestion(console);
    const Key key = readAnswerKey(console, 1, 78);
    run.context.answerKey = answerOf(key);
    showAnswer(console, 1, 77, echoOf(key), false);
    if (key.isLetter('Y')) {
      console.locate(4, 1, false);
      console.write(std::string(79, ' '));  // removes an earlier error message
      enterFieldNumbers(run, formatChoice);
      return;
    }
    if (key.isLetter('N')) {
      // Resetting the count is enough: forEachSuppressedField visits nothing at 0, whatever
      // numbers the list still holds.
      run.context.suppressCount = 0;
      return;
    }
    showYesNoError(console);
    console.locate(1, 1, true);
  }
}

}  // namespace addrlist
