#pragma once
// The placement rules that the screen and the printer share, applied in
// memory. Texts are placed from a starting column on lines of a width: a
// text that does not fit in the rest of the line begins on the next line,
// and a line that reaches the width ends there. What comes out is the
// placed characters with the line ends where they fell; a device then puts
// out the whole composition as one operation.
//
// Every output of a device is placed here, and a listing composes each of
// its entry lines here before handing it over, so that an entry costs one
// device operation instead of one per field. The common case, a text that
// fits in the rest of its line, is inline because a long listing runs it
// for every field it prints; texts that reach the end of a line take the
// general way.
#include <algorithm>
#include <cstddef>
#include <initializer_list>
#include <string_view>
#include <vector>

#include "console/byte_buffer.h"

namespace addrlist {

class LineComposer {
 public:
  // Begins a composition at column (1-based) on lines of width columns.
  void start(int column, int width) {
    text_.clear();
    lineEnds_.clear();
    startColumn_ = column;
    column_ = column;
    width_ = width;
  }

  void write(std::string_view text) {
    beginLineUnlessRoomFor(text.size());
    place(text);
  }
  // Places the pieces as the one text they make together, without joining
  // them first.
  void writeJoined(std::initializer_list<std::string_view> pieces) {
    std::size_t length = 0;
    for (const std::string_view piece : pieces) length += piece.size();
    beginLineUnlessRoomFor(length);
    for (const std::string_view piece : pieces) place(piece);
  }
  void writeLine(std::string_view text) {
    write(text);
    lineEnd();
  }
  void lineEnd() {
    lineEnds_.push_back(text_.size());
    column_ = 1;
  }
  // Moves to column (writing blanks up to it), on the next line when the
  // current column is already past it.
  void moveToColumn(int target) {
    target = std::clamp(target, 1, width_);
    if (column_ > target) lineEnd();
    writeBlanks(target - column_);
  }
  void writeBlanks(int count) {
    if (count <= 0) return;
    if (count < roomInLine()) {
      text_.appendBlanks(static_cast<std::size_t>(count));
      column_ += count;
    } else {
      placeBlanksAcrossLines(count);
    }
  }

  int startColumn() const { return startColumn_; }
  int column() const { return column_; }
  int width() const { return width_; }
  std::string_view text() const { return text_.view(); }
  // Positions in text() at which a line end stands, in order.
  const std::vector<std::size_t>& lineEnds() const { return lineEnds_; }

 private:
  void beginLineUnlessRoomFor(std::size_t length) {
    if (column_ > 1 && static_cast<long long>(column_) - 1 + static_cast<long long>(length) > width_) lineEnd();
  }
  // At least 1: a column past the width (after the width was made smaller)
  // still takes one character before its line ends.
  int roomInLine() const { return std::max(width_ - column_ + 1, 1); }
  void place(std::string_view text) {
    if (static_cast<long long>(text.size()) < roomInLine()) {
      text_.append(text.data(), text.size());
      column_ += static_cast<int>(text.size());
    } else {
      placeAcrossLines(text);
    }
  }
  // The general ways, for what reaches the end of the line.
  void placeAcrossLines(std::string_view text);
  void placeBlanksAcrossLines(int count);
  void advance(int count) {
    column_ += count;
    if (column_ > width_) lineEnd();
  }

  ByteBuffer text_;
  std::vector<std::size_t> lineEnds_;
  int startColumn_ = 1;
  int column_ = 1;
  int width_ = 80;
};

}  // namespace addrlist
