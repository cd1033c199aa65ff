#pragma once
// The placement rules that the screen and the printer share, applied in
// memory. Texts are placed from a starting column on lines of a width: a
// text that does not fit in the rest of the line begins on the next line,
// and a line that reaches the width ends there. What comes out is the
// placed characters with the line ends where they fell; a device then puts
// out the whole composition as one operation.
//
// Every text, blank and line end that a device writes is placed here, and
// a listing composes each of its entry lines here before handing it over,
// so that an entry costs one device operation instead of one per field.
// The composition is made in the composer's own buffer, which is reused
// from one composition to the next. The common cases,
// a text that fits in the rest of its line and a move to a column further
// on, are inline and short because a long listing runs them for every
// field it prints; whatever reaches the end of a line takes the general
// way.
#include <cstddef>
#include <initializer_list>
#include <string_view>
#include <vector>

#include "device/byte_buffer.h"
#include "device/copy_bytes.h"

namespace addrlist {

// A text to be placed at a column (1-based) of the line.
struct ColumnText {
  int column;
  std::string_view text;
};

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
    if (fitsBeforeLineEnd(text.size())) {
      appendInLine(text);
    } else if (fillsLine(text.size())) {
      appendInLine(text);
      lineEnd();
    } else {
      writeAcrossLines(text);
    }
  }
  // Places the pieces as the one text they make together, without joining
  // them first.
  void writeJoined(std::initializer_list<std::string_view> pieces) {
    std::size_t length = 0;
    for (const std::string_view piece : pieces) length += piece.size();
    if (fitsBeforeLineEnd(length)) {
      for (const std::string_view piece : pieces) appendInLine(piece);
    } else if (fillsLine(length)) {
      for (const std::string_view piece : pieces) appendInLine(piece);
      lineEnd();
    } else {
      writeJoinedAcrossLines(pieces, length);
    }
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
    if (target >= column_ && target <= width_) {
      appendBlanksInLine(target - column_);
    } else {
      moveToColumnAcrossLines(target);
    }
  }
  // moveToColumn(column), then write(text): the blanks and the text go in
  // at once when both stay in the line.
  void writeAt(int column, std::string_view text) {
    if (column >= column_ && column <= width_) {
      const auto gap = static_cast<std::size_t>(column - column_);
      const bool fits = fitsBeforeLineEnd(gap + text.size());
      if (fits || fillsLine(gap + text.size())) {
        text_.appendBlanksThen(gap, text.data(), text.size());
        column_ = column + static_cast<int>(text.size());
        if (!fits) lineEnd();
        return;
      }
    }
    writeAtAcrossLines(column, text);
  }
  // writeAt(column, text) for each field in turn, leaving out the fields
  // whose text is empty. When the fields stand in order in the rest of the
  // line, the last at most reaching its end, the line is laid out at once:
  // blanks over the whole stretch and each text copied to its place. The
  // fields of a listing's entry line are placed so.
  void writeAtColumns(std::initializer_list<ColumnText> fields) {
    const long long end = endInLine(fields);
    if (end < 0) {
      writeEachAt(fields);
      return;
    }
    char* const stretch = text_.appendBlanks(static_cast<std::size_t>(end - column_));
    for (const ColumnText& field : fields) {
      if (!field.text.empty()) copyBytes(stretch + (field.column - column_), field.text.data(), field.text.size());
    }
    column_ = static_cast<int>(end);
    if (end > width_) lineEnd();
  }
  void writeBlanks(int count) {
    if (count >= 0 && fitsBeforeLineEnd(static_cast<std::size_t>(count))) {
      appendBlanksInLine(count);
    } else {
      writeBlanksAcrossLines(count);
    }
  }

  int startColumn() const { return startColumn_; }
  int column() const { return column_; }
  int width() const { return width_; }
  // The characters of the composition, without its line ends.
  std::string_view text() const { return text_.view(); }
  // The composition in order: run(characters) for each non-empty run of
  // one line, lineEnd() where a line ends.
  template <class PutRun, class PutLineEnd>
  void forEachPiece(PutRun&& run, PutLineEnd&& lineEnd) const {
    const std::string_view all = text();
    std::size_t from = 0;
    for (const std::size_t end : lineEnds_) {
      if (end > from) run(all.substr(from, end - from));
      lineEnd();
      from = end;
    }
    if (from < all.size()) run(all.substr(from));
  }

 private:
  // True when length characters leave the line short of its width, so
  // that neither rule applies. A column past the width (after the width
  // was made smaller) leaves no room at all.
  bool fitsBeforeLineEnd(std::size_t length) const {
    return static_cast<long long>(length) < static_cast<long long>(width_) - column_ + 1;
  }
  // True when length characters (at least one) make the line reach its
  // width exactly: it then ends.
  bool fillsLine(std::size_t length) const {
    return length > 0 && static_cast<long long>(length) == static_cast<long long>(width_) - column_ + 1;
  }
  // The column after the last of the fields when they all stand in order
  // in the rest of the line (one past the width when the last one fills
  // it), or -1 when they do not. A field at the column where the one
  // before it ended follows it directly; one that fills the line can only
  // be the last, as no column is left after it, and a text at a column
  // past the width ends past it too. A current column past the width
  // (after the width was made smaller) takes the general way.
  long long endInLine(std::initializer_list<ColumnText> fields) const {
    if (column_ > width_) return -1;
    long long end = column_;
    for (const ColumnText& field : fields) {
      if (field.text.empty()) continue;
      if (field.column < end) return -1;
      end = field.column + static_cast<long long>(field.text.size());
      if (end > static_cast<long long>(width_) + 1) return -1;
    }
    return end;
  }
  void appendInLine(std::string_view text) {
    text_.append(text.data(), text.size());
    column_ += static_cast<int>(text.size());
  }
  void appendBlanksInLine(int count) {
    text_.appendBlanks(static_cast<std::size_t>(count));
    column_ += count;
  }

  // The general ways, for what reaches the end of the line.
  void writeAcrossLines(std::string_view text);
  void writeJoinedAcrossLines(std::initializer_list<std::string_view> pieces, std::size_t length);
  void moveToColumnAcrossLines(int target);
  void writeAtAcrossLines(int column, std::string_view text);
  void writeBlanksAcrossLines(int count);
  void writeEachAt(std::initializer_list<ColumnText> fields);
  void beginLineUnlessRoomFor(std::size_t length);
  void place(std::string_view text);
  int roomInLine() const;
  void advance(int count);

  ByteBuffer text_;                    // the characters placed
  std::vector<std::size_t> lineEnds_;  // where in text_ each line ends
  int startColumn_ = 1;
  int column_ = 1;
  int width_ = 80;
};

}  // namespace addrlist
