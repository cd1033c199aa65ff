#pragma once
// How numbers become text and text becomes numbers in this system.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace addrlist {

// A number as the console and the printer write it: a blank (a minus sign
// when negative), up to seven significant digits, a trailing blank:
// " 120 ", "-3 ".
std::string numberForm(float value);
// A whole number in the same form with all its digits: the same text as
// above for up to seven digits, " 10000000 " where the form of seven
// significant digits would give " 1e+07 ". Counts and entry numbers are
// written so.
std::string numberForm(std::int64_t value);

// A number read from text exactly, however many digits it has: its sign,
// its whole part and whether a fraction follows. Entry numbers and counts
// are compared and taken whole with it, where a single-precision number
// would count 16,777,217 as 16,777,216.
struct DecimalNumber {
  bool negative = false;    // below 0 (never set for 0 itself)
  std::uint64_t whole = 0;  // the whole part of the magnitude, at most the largest 64-bit value
  bool fraction = false;    // the magnitude lies above whole

  // Below 0, equal to or above n: a negative, zero or positive result.
  int compare(std::int64_t n) const;
  // The whole part with its sign, the fraction dropped (toward 0); limited
  // to the range of a 64-bit number.
  std::int64_t towardZero() const;
};

// The number at the start of a text: leading blanks skipped, then an
// optional sign, digits, an optional decimal point with digits and an
// optional exponent; reading stops at the first character that cannot
// continue the number. A text without a leading number gives 0.
float leadingNumber(std::string_view text);
// The same number, exactly.
DecimalNumber leadingDecimal(std::string_view text);

// A typed line read as a number: an empty (or all-blank) line is 0, a line
// that holds one number with blanks around it is that number; any other
// line is no number.
std::optional<DecimalNumber> numberOfLine(std::string_view line);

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
  void show(long long value) {
    if (value_ >= 0 && value_ < value && value - value_ == 1) {
      countOne();
    } else if (value != value_) {
      make(value);
    }
    value_ = value;
  }
  std::string_view text() const { return {chars_.data() + start_, chars_.size() - start_}; }

 private:
  void make(long long value);
  // Counts the number (not negative) up by one: nine times in ten only its
  // last digit goes up.
  void countOne() {
    char& last = chars_.back();
    if (last == '9') {
      carryOne();
    } else {
      ++last;
    }
  }
  void carryOne();

  std::array<char, 40> chars_;
  std::size_t start_ = 0;
  long long value_ = 0;
  int width_;
};

}  // namespace addrlist
