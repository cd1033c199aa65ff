/*
 * Places what reaches or crosses a line end, after the inline methods have ruled out the short
 * way. Texts and blanks are cut into runs of at most roomInLine() characters; each run goes into
 * text_, then advance() moves the column and ends the line once it passes the width.
 */
#include "device/line_composer.h"

#include <algorithm>

namespace addrlist {

void LineComposer::beginLineUnlessRoomFor(std::size_t length) {
  // At column 1 a new line would give no more room, so a text of 200 on width 80 is simply cut
  // into runs of 80, 80 and 40.
  if (column_ > 1 && static_cast<long long>(column_) - 1 + static_cast<long long>(length) > width_) lineEnd();
}

// At least 1: a column past the width still takes one character before
// its line ends.
int LineComposer::roomInLine() const { return std::max(width_ - column_ + 1, 1); }

void LineComposer::advance(int count) {
  column_ += count;
  if (column_ > width_) lineEnd();
}

void LineComposer::place(std::string_view text) {
  while (!text.empty()) {
    const auto run = std::min(static_cast<std::size_t>(roomInLine()), text.size());
    text_.append(text.data(), run);
    text.remove_prefix(run);
    advance(static_cast<int>(run));
  }
}

void LineComposer::writeAcrossLines(std::string_view text) {
  beginLineUnlessRoomFor(text.size());
  place(text);
}

void LineComposer::writeJoinedAcrossLines(std::initializer_list<std::string_view> pieces, std::size_t length) {
  beginLineUnlessRoomFor(length);
  for (const std::string_view piece : pieces) place(piece);
}

void LineComposer::moveToColumnAcrossLines(int target) {
  target = std::clamp(target, 1, width_);
  // From column 50 to target 10, the line ends and 9 blanks follow on the next.
  if (column_ > target) lineEnd();
  writeBlanksAcrossLines(target - column_);
}

void LineComposer::writeAtAcrossLines(int column, std::string_view text) {
  moveToColumn(column);
  write(text);
}

void LineComposer::writeBlanksAcrossLines(int count) {
  while (count > 0) {
    const int run = std::min(count, roomInLine());
    text_.appendBlanks(static_cast<std::size_t>(run));
    advance(run);
    count -= run;
  }
}

void LineComposer::writeEachAt(std::initializer_list<ColumnText> fields) {
  for (const ColumnText& field : fields) {
    // Skipping an empty field skips its move too, so it adds no blanks and ends no line.
    if (!field.text.empty()) writeAt(field.column, field.text);
  }
}

}  // namespace addrlist
