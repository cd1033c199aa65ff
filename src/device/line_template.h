#pragma once
// The lines of a listing's entry, laid out once for all its entries:
// blanks, with fields at fixed places that each entry fills in place. A
// text is copied whole to its field and the rest of the field is blanked,
// so that nothing of the entry before stays; a device then puts all the
// lines out as one operation (LineDevice::writeLines). As long as every
// text fits its field, the lines are those that the placement rules of
// LineComposer give for the same texts at the same columns: the fields of
// a line lie inside it and apart.
//
// A listing names its fields as constants: put() is inline, so that a
// text as wide as its field, as every field of a record is, is copied in a
// few fixed moves.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstring>
#include <initializer_list>
#include <string_view>
#include <vector>

#include "device/copy_bytes.h"

namespace addrlist {

class LineTemplate {
 public:
  struct Field {
    int line;    // 1-based
    int column;  // 1-based
    std::size_t width;
  };

  // Blank lines of these lengths (at least one) with these fields, each
  // inside its line and apart from the others; a field that is not throws.
  LineTemplate(std::initializer_list<std::size_t> lengths, std::initializer_list<Field> fields);
  // Lines of these characters, with fields as above.
  LineTemplate(const std::vector<std::string_view>& texts, std::initializer_list<Field> fields);

  // Copies text to field (one the template was made with), cut to its
  // width, and blanks the rest of it. A shorter text goes over blanks of
  // the whole field: for a field named as a constant, both moves but the
  // text's own are of lengths known when compiled.
  void put(const Field& field, std::string_view text) {
    char* const to = at(field);
    if (text.size() >= field.width) {
      std::memcpy(to, text.data(), field.width);
    } else {
      std::memcpy(to, kBlanks.data(), field.width);
      copyBytes(to, text.data(), text.size());
    }
  }
  // Where the field's characters stand, for a text made in place: all of
  // its width is to be written.
  char* at(const Field& field) {
    // The first line starts the characters: for a field named as a
    // constant, its place there is known when compiled.
    const std::size_t lineStart = field.line == 1 ? 0 : lines_[static_cast<std::size_t>(field.line - 1)].start;
    return chars_.data() + lineStart + static_cast<std::size_t>(field.column - 1);
  }
  // The last line ends after length characters, at most the length it was
  // made with; the fields past that keep their place.
  void setLastLineLength(std::size_t length) { lines_.back().length = std::min(length, lastLineMade_); }

  std::size_t lineCount() const { return lines_.size(); }
  // The line of this index (from 0).
  std::string_view line(std::size_t index) const { return {chars_.data() + lines_[index].start, lines_[index].length}; }
  // The longest line as the lines were made, which no line is longer than.
  std::size_t longestLine() const { return longest_; }
  // All the lines one after the other, each followed by one character,
  // where a device that ends a line with one character may put it
  // (lineEnd). Blanks follow, so that the text may be read in whole
  // blocks of 16 characters: a device may copy and test it 16 characters
  // a step, without a remainder to go through one by one.
  std::string_view text() const { return {chars_.data(), lineEnd(lines_.size() - 1) + 1}; }
  // Where in text() the character after line index stands.
  std::size_t lineEnd(std::size_t index) const { return lines_[index].start + lines_[index].length; }

 private:
  struct Line {
    std::size_t start;
    std::size_t length;
  };

  void layOut(const std::vector<std::size_t>& lengths, std::initializer_list<Field> fields);

  // As many blanks as the widest field may need.
  static constexpr std::size_t kWidestField = 132;
  static constexpr std::array<char, kWidestField> kBlanks = [] {
    std::array<char, kWidestField> blanks{};
    blanks.fill(' ');
    return blanks;
  }();

  std::vector<char> chars_;
  std::vector<Line> lines_;
  // The length the last line was made with.
  std::size_t lastLineMade_ = 0;
  std::size_t longest_ = 0;
};

}  // namespace addrlist
