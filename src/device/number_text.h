#pragma once
// The two ways numbers become text and text becomes numbers in this system.
#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace addrlist {

// A number as the console and the printer write it: a blank (a minus sign
// when negative), up to seven significant digits, a trailing blank:
// " 120 ", "-3 ".
std::string numberForm(float value);

// The number at the start of a text: leading blanks skipped, then an
// optional sign, digits, an optional decimal point with digits and an
// optional exponent; reading stops at the first character that cannot
// continue the number. A text without a leading number gives 0.
float leadingNumber(std::string_view text);

// A typed line read as a number: an empty (or all-blank) line is 0, a line
// that holds one number with blanks around it is that number; any other
// line is no number.
std::optional<float> numberOfLine(std::string_view line);

// A whole number right-aligned in a field of width characters, filled with
// blanks on the left; a number with more digits than the field is shown
// whole, widening the field. The text is kept in the object: a listing
// makes one for every entry, where a string of its own would cost more
// than the digits. Fields wider than 40 characters are 40 wide.
class RightAlignedNumber {
 public:
  RightAlignedNumber(long long value, int width);
  // The text of value in the same field. A listing shows its record
  // numbers one after the other: the next number is counted up in place.
  void show(long long value);
  std::string_view text() const { return {chars_.data() + start_, chars_.size() - start_}; }

 private:
  void make(long long value);
  void countOne();

  std::array<char, 40> chars_;
  std::size_t start_ = 0;
  long long value_ = 0;
  int width_;
};

}  // namespace addrlist
