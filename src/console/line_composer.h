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
// A device that puts out bytes as they are (the printer) may have the
// composition made straight in its own buffer, with its line-end bytes
// among the characters, so that nothing is copied again. The common cases,
// a text that fits in the rest of its line and a move to a column further
// on, are inline and short because a long listing runs them for every
// field it prints; whatever reaches the end of a line takes the general
// way.
#include <algorithm>
#include <cstddef>
#include <initializer_list>
#include <string_view>
#include <vector>

#include "console/byte_buffer.h"
#include "console/copy_bytes.h"

namespace addrlist {

// A text to be placed at a column (1-based) of the line.
struct ColumnText {
  int column;
  std::string_view text;
};

class LineComposer {
 public:
  LineComposer() = default;
  // A copy holds the same composition, in its own buffer.
  LineComposer(const LineComposer& other) { *this = other; }
  LineComposer& operator=(const LineComposer& other) {
    if (this == &other) return *this;
    const std::string_view composed = other.text();
    own_.clear();
    own_.append(composed.data(), composed.size());
    text_ = &own_;
    base_ = 0;
    lineEnds_ = other.lineEnds_;
    std::copy(std::begin(other.lineEnd_), std::end(other.lineEnd_), lineEnd_);
    lineEndLength_ = other.lineEndLength_;
    startColumn_ = other.startColumn_;
    column_ = other.column_;
    width_ = other.width_;
    return *this;
  }

  // Begins a composition at column (1-based) on lines of width columns, in
  // the composer's own buffer.
  void start(int column, int width) { begin(own_, column, width, {}); }
  // Begins one after what buffer holds, with lineEndBytes (at most two) at
  // every line end, until release: nothing else may write to buffer
  // meanwhile. The bytes are copied.
  void startIn(ByteBuffer& buffer, int column, int width, std::string_view lineEndBytes) {
    begin(buffer, column, width, lineEndBytes);
  }
  // Leaves the composition where it stands and goes back to the composer's
  // own buffer, with nothing composed.
  void release() {
    own_.clear();
    text_ = &own_;
    base_ = 0;
    lineEnds_.clear();
    lineEndLength_ = 0;
  }
  // The same, but first the composition is copied to the composer's own
  // buffer, line-end bytes and all, so that the other buffer may drop it.
  void releaseKeepingCopy() {
    if (text_ == &own_) return;
    ByteBuffer& other = *text_;
    own_.clear();
    own_.append(other.view().data() + base_, other.size() - base_);
    text_ = &own_;
    base_ = 0;
  }
  // Writes bytes, as many as the line-end bytes, in their place at every
  // line end; they are then the line-end bytes.
  void replaceLineEndBytes(std::string_view bytes) {
    bytes = bytes.substr(0, lineEndLength_);
    setLineEnd(bytes);
    ByteBuffer& text = *text_;
    for (const std::size_t end : lineEnds_) text.overwrite(base_ + end, bytes.data(), bytes.size());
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
    lineEnds_.push_back(text_->size() - base_);
    text_->appendUpToTwo(lineEnd_, lineEndLength_);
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
        text_->appendBlanksThen(gap, text.data(), text.size());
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
    char* const stretch = text_->appendBlanks(static_cast<std::size_t>(end - column_));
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
  // The whole composition, with the line-end bytes among the characters.
  std::string_view text() const { return text_->view().substr(base_); }
  // The composition in order: run(characters) for each non-empty run of
  // one line, lineEnd() where a line ends (its bytes left out).
  template <class Run, class LineEnd>
  void forEachPiece(Run&& run, LineEnd&& lineEnd) const {
    const std::string_view all = text();
    std::size_t from = 0;
    for (const std::size_t end : lineEnds_) {
      if (end > from) run(all.substr(from, end - from));
      lineEnd();
      from = end + lineEndLength_;
    }
    if (from < all.size()) run(all.substr(from));
  }

 private:
  void begin(ByteBuffer& buffer, int column, int width, std::string_view lineEndBytes) {
    if (&buffer == &own_) own_.clear();
    text_ = &buffer;
    base_ = buffer.size();
    lineEnds_.clear();
    startColumn_ = column;
    column_ = column;
    width_ = width;
    setLineEnd(lineEndBytes.substr(0, 2));
  }
  void setLineEnd(std::string_view bytes) {
    lineEndLength_ = bytes.size();
    lineEnd_[0] = bytes.empty() ? '\0' : bytes[0];
    lineEnd_[1] = bytes.size() < 2 ? '\0' : bytes[1];
  }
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
    text_->append(text.data(), text.size());
    column_ += static_cast<int>(text.size());
  }
  void appendBlanksInLine(int count) {
    text_->appendBlanks(static_cast<std::size_t>(count));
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

  ByteBuffer own_;
  ByteBuffer* text_ = &own_;           // where the composition is made
  std::size_t base_ = 0;               // where in *text_ it begins
  std::vector<std::size_t> lineEnds_;  // where, from base_, each line end's bytes begin
  char lineEnd_[2] = {};               // the line-end bytes, lineEndLength_ of them
  std::size_t lineEndLength_ = 0;
  int startColumn_ = 1;
  int column_ = 1;
  int width_ = 80;
};

}  // namespace addrlist
