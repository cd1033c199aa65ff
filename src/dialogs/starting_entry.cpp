#include "dialogs/starting_entry.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>

#include "device/number_text.h"
#include "dialogs/prompts.h"
#include "run/run.h"

namespace addrlist {
namespace {

constexpr int kAnswerRow = 5;
constexpr int kAnswerColumn = 66;
constexpr int kEnterFieldColumn = 51;

constexpr std::string_view kCountStart = "(THERE ARE ";
constexpr std::string_view kCountEnd = " ENTRIES.)";
constexpr std::string_view kZeroNote = "(ENTERING A `ZERO' MEANS START AT THE BEGINNING.)";
constexpr int kBlanksBeforeNote = 3;

// Three blanks between the count and the note on zero, fewer (down to one)
// where a long count would push the note onto the next row: a count of
// seven digits fills the row with three, of eight with two, of nine with
// one. A count of ten digits (a master file of 2.5 TB) still pushes it.
int blanksBeforeNote(const std::string& countText) {
  const auto used = kCountStart.size() + countText.size() + kCountEnd.size() + kZeroNote.size();
  const int room = ScreenModel::kColumns - static_cast<int>(used);
  return std::clamp(room, 1, kBlanksBeforeNote);
}

void showCountLine(Console& console, const std::string& countText) {
  console.setColours(Colour::brightGreen, Colour::black);
  console.write(kCountStart);
  console.setColours(Colour::brightWhite, Colour::black);
  console.write(countText);
  console.setColours(Colour::brightGreen, Colour::black);
  console.write(kCountEnd);
  console.writeBlanks(blanksBeforeNote(countText));
  console.write(kZeroNote);
}

// The field is placed on its row, not reached by line ends: a count line
// that fills row 3 to column 80 has ended its row already.
void showEnterField(Console& console) {
  console.locate(kAnswerRow, kEnterFieldColumn, false);
  console.setColours(Colour::black, Colour::white);
  console.writeBlanks(2);
  drawEnterSymbol(console);
  console.writeBlanks(2);
  console.setColours(Colour::white, Colour::black);
}

DecimalNumber readEntryNumber(Console& console) {
  // The answer of a refused attempt is wiped before the next one.
  console.locate(kAnswerRow, kAnswerColumn, false);
  console.writeBlanks(ScreenModel::kColumns - kAnswerColumn + 1);
  console.locate(kAnswerRow, kAnswerColumn, true);
  return console.inputNumber("");
}

}  // namespace

std::optional<std::int64_t> entriesToPassOver(const DecimalNumber& number, std::int64_t entryCount) {
  // The number as typed, exactly: compared before it is made whole.
  if (number.compare(0) < 0 || number.compare(entryCount) > 0) return std::nullopt;
  const std::int64_t whole = number.towardZero();
  return whole >= 1 ? whole - 1 : 0;
}

std::string startEntryRefusal(std::int64_t entryCount) {
  // The count as its digits, without the blanks of the number form.
  return "ENTRY-NUMBER NOT BETWEEN `0' AND `" + std::to_string(entryCount) + "'.";
}

void askStartingEntry(Run& run) {
  Console& console = run.console;
  console.clear();
  console.setColours(Colour::brightGreen, Colour::black);
  console.writeLine("ENTER THE NUMBER OF THE ENTRY(THE POINT) WHERE THE PROCESSING IS TO BEGIN.");
  console.lineEnd();
  // The count as its digits, without the blanks of the number form.
  const std::string countText = std::to_string(run.context.entryCount);
  for (;;) {
    showCountLine(console, countText);
    showEnterField(console);
    if (const auto passedOver = entriesToPassOver(readEntryNumber(console), run.context.entryCount)) {
      run.context.startEntry = *passedOver;
      return;
    }
    writeErrorLine(console, startEntryRefusal(run.context.entryCount) + " RE-ENTER.", 16);
    console.locate(3, 1, false);
  }
}

}  // namespace addrlist
