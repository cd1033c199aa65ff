/*
 * Lays the lines of a template end to end in one character buffer and checks the fields against
 * them. Both constructors go through layOut, which throws when there are no lines or a field does
 * not fit; the fields are checked but not kept.
 */
#include "device/line_template.h"

#include <stdexcept>

namespace addrlist {

LineTemplate::LineTemplate(std::initializer_list<std::size_t> lengths, std::initializer_list<Field> fields) {
  layOut(lengths, fields);
}

LineTemplate::LineTemplate(const std::vector<std::string_view>& texts, std::initializer_list<Field> fields) {
  std::vector<std::size_t> lengths;
  for (const std::string_view text : texts) lengths.push_back(text.size());
  layOut(lengths, fields);
  // Only after layOut, which sizes chars_ and fills it with blanks.
  for (std::size_t n = 0; n < texts.size(); ++n) {
    std::copy(texts[n].begin(), texts[n].end(), chars_.begin() + static_cast<std::ptrdiff_t>(lines_[n].start));
  }
}

void LineTemplate::layOut(const std::vector<std::size_t>& lengths, std::initializer_list<Field> fields) {
  std::size_t start = 0;
  for (const std::size_t length : lengths) {
    lines_.push_back({start, length});
    // Lengths 3 and 5 give the starts 0 and 4 and a total of 10.
    start += length + 1;
    longest_ = std::max(longest_, length);
  }
  if (lengths.empty()) throw std::invalid_argument("a line template has no lines");
  lastLineMade_ = lengths.back();
  // The lines, the character after each and the blanks of the last block.
  chars_.assign(start + 15, ' ');
  const auto inside = [&](const Field& f) {
    // The line number is tested before it indexes lengths. Column 78 with width 3 just fits a line
    // of 80: 77 + 3.
    return f.line >= 1 && static_cast<std::size_t>(f.line) <= lines_.size() && f.column >= 1 && f.width <= kWidestField &&
           static_cast<std::size_t>(f.column) - 1 + f.width <= lengths[static_cast<std::size_t>(f.line - 1)];
  };
  const auto apart = [](const Field& a, const Field& b) {
    return a.line != b.line || static_cast<std::size_t>(a.column) + a.width <= static_cast<std::size_t>(b.column) ||
           static_cast<std::size_t>(b.column) + b.width <= static_cast<std::size_t>(a.column);
  };
  for (auto field = fields.begin(); field != fields.end(); ++field) {
    // Each field is compared with those before it, so every pair is tested once.
    if (!inside(*field) || !std::all_of(fields.begin(), field, [&](const Field& other) { return apart(*field, other); })) {
      throw std::invalid_argument("a field of a line template lies outside its line or over another");
    }
  }
}

}  // namespace addrlist
