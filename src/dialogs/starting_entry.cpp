#include "dialogs/starting_entry.h"

#include <algorithm>
#include <cmath>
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
  console.setColours(10, 0);
  console.write(kCountStart);
  console.setColours(15, 0);
  console.write(countText);
  console.setColours(10, 0);
  console.write(kCountEnd);
  console.writeBlanks(blanksBeforeNote(countText));
  console.write(kZeroNote);
}

// The field is placed on its row, not reached by line ends: a count line
// that fills row 3 to column 80 has ended its row already.
void showEnterField(Console& console) {
  console.locate(kAnswerRow, kEnterFieldColumn, false);
  console.setColours(0, 7);
  console.writeBlanks(2);
  drawEnterSymbol(console);
  console.writeBlanks(2);
  console.setColours(7, 0);
}

float readEntryNumber(Console& console) {
  // The answer of a refused attempt is wiped before the next one.
  console.locate(kAnswerRow, kAnswerColumn, false);
  console.writeBlanks(ScreenModel::kColumns - kAnswerColumn + 1);
  console.locate(kAnswerRow, kAnswerColumn, true);
  return console.inputNumber("");
}

void showRangeError(Console& console, const std::string& countText) {
  console.lineEnd();
  console.lineEnd();
  console.setColours(15, 0);
  console.moveToColumn(16);
  console.writeLine("ENTRY-NUMBER NOT BETWEEN `0' AND `" + countText + "'. RE-ENTER.");
  console.setColours(7, 0);
}

}  // namespace

std::string entryCountText(float entryCount) {
  // A count is a whole number, shown as its digits however many there are
  // (the number form would give 1.000002e+07 for ten million).
  if (entryCount >= 0 && entryCount < 1e18f && std::floor(entryCount) == entryCount) {
    return std::to_string(static_cast<long long>(entryCount));
  }
  const std::string form = numberForm(entryCount);
  const std::size_t first = form.front() == ' ' ? 1 : 0;
  return form.substr(first, form.size() - first - 1);
}

void askStartingEntry(Run& run) {
  Console& console = run.console;
  console.clear();
  console.setColours(10, 0);
  console.writeLine("ENTER THE NUMBER OF THE ENTRY(THE POINT) WHERE THE PROCESSING IS TO BEGIN.");
  console.lineEnd();
  // The master file's count as it was counted, exact past the 16,777,216
  // that a single-precision number holds exactly.
  const std::string countText = run.masterRecordCount ? std::to_string(*run.masterRecordCount) : entryCountText(run.context.entryCount);
  for (;;) {
    showCountLine(console, countText);
    showEnterField(console);
    const float number = readEntryNumber(console);
    if (number >= 0 && number <= run.context.entryCount) {
      // A fraction counts as the whole entry it lies in.
      const float whole = std::floor(number);
      run.context.startEntry = whole >= 1 ? whole - 1 : 0;
      return;
    }
    showRangeError(console, countText);
    console.locate(3, 1, false);
  }
}

}  // namespace addrlist
