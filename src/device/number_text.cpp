#include "device/number_text.h"

#include <algorithm>
#include <charconv>
#include <cfloat>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace addrlist {

std::string numberForm(float value) {
  char digits[32];
  const float magnitude = std::fabs(value);
  auto result = std::to_chars(digits, digits + sizeof digits, magnitude, std::chars_format::general, 7);
  std::string text(value < 0 ? "-" : " ");
  text.append(digits, result.ptr);
  text.push_back(' ');
  return text;
}

std::string numberForm(std::int64_t value) {
  char digits[24];
  // The minus sign takes the place of the blank, as in the form above.
  digits[0] = ' ';
  auto result = std::to_chars(digits + 1, digits + sizeof digits, value);
  const char* first = value < 0 ? digits + 1 : digits;
  std::string text(first, static_cast<std::size_t>(result.ptr - first));
  text.push_back(' ');
  return text;
}

int DecimalNumber::compare(std::int64_t n) const {
  if (negative != (n < 0)) return negative ? -1 : 1;
  // Both on the same side of 0: compare the magnitudes, the fraction
  // lying above a whole part that equals n's.
  const std::uint64_t magnitude = n < 0 ? 0 - static_cast<std::uint64_t>(n) : static_cast<std::uint64_t>(n);
  int byMagnitude = 0;
  if (whole != magnitude) {
    byMagnitude = whole < magnitude ? -1 : 1;
  } else if (fraction) {
    byMagnitude = 1;
  }
  return negative ? -byMagnitude : byMagnitude;
}

std::int64_t DecimalNumber::towardZero() const {
  constexpr auto kLargest = static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max());
  if (!negative) return static_cast<std::int64_t>(std::min(whole, kLargest));
  if (whole > kLargest) return std::numeric_limits<std::int64_t>::min();
  return -static_cast<std::int64_t>(whole);
}

namespace {

struct ScannedNumber {
  bool negative = false;
  std::string_view mantissa;  // the digits with the decimal point, if any
  std::string_view exponent;  // the digits of the exponent with its sign; empty when there is none
  std::size_t end = 0;        // where reading stopped; 0 when there is no number
};

// Reads the number at the start of text by the rules of leadingNumber.
ScannedNumber scanNumber(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
    negative = text[i] == '-';
    ++i;
  }
  const std::size_t start = i;
  auto isDigit = [&](std::size_t k) { return k < text.size() && text[k] >= '0' && text[k] <= '9'; };
  std::size_t mantissaDigits = 0;
  while (isDigit(i)) ++i, ++mantissaDigits;
  if (i < text.size() && text[i] == '.') {
    ++i;
    while (isDigit(i)) ++i, ++mantissaDigits;
  }
  if (mantissaDigits == 0) return {};
  ScannedNumber number{negative, text.substr(start, i - start), {}, i};
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    std::size_t k = i + 1;
    if (k < text.size() && (text[k] == '+' || text[k] == '-')) ++k;
    if (isDigit(k)) {
      while (isDigit(k)) ++k;
      number.exponent = text.substr(i + 1, k - i - 1);
      number.end = k;
    }
  }
  return number;
}

float floatOf(const ScannedNumber& number) {
  if (number.end == 0) return 0.0f;
  // strtod on exactly the accepted characters: it gives HUGE_VAL on
  // overflow and 0 on underflow, and the program never changes the locale.
  std::string accepted(number.mantissa);
  if (!number.exponent.empty()) accepted.append("e").append(number.exponent);
  double value = std::strtod(accepted.c_str(), nullptr);
  if (value > FLT_MAX) value = FLT_MAX;
  const auto magnitude = static_cast<float>(value);
  return number.negative ? -magnitude : magnitude;
}

// The exponent's value, held within bounds that no typed line reaches: a
// mantissa of at most a few hundred digits is 0 or larger than any whole
// number long before them.
std::int64_t exponentOf(std::string_view text) {
  constexpr std::int64_t kBound = 1'000'000;
  bool negative = false;
  if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  std::int64_t value = 0;
  for (char ch : text) value = std::min(value * 10 + (ch - '0'), kBound);
  return negative ? -value : value;
}

// whole * 10 + digit, or the largest 64-bit value when that is larger.
void appendDigit(std::uint64_t& whole, unsigned digit) {
  constexpr std::uint64_t kLargest = std::numeric_limits<std::uint64_t>::max();
  whole = whole > (kLargest - digit) / 10 ? kLargest : whole * 10 + digit;
}

DecimalNumber decimalOf(const ScannedNumber& number) {
  // The mantissa's digits without the point and without leading noughts,
  // and where the point stands among them once the exponent has moved it.
  std::string digits;
  std::int64_t point = 0;
  bool beforePoint = true;
  for (char ch : number.mantissa) {
    if (ch == '.') {
      beforePoint = false;
      continue;
    }
    if (digits.empty() && ch == '0') {
      if (!beforePoint) --point;
      continue;
    }
    digits.push_back(ch);
    if (beforePoint) ++point;
  }
  DecimalNumber decimal;
  if (digits.empty()) return decimal;  // 0, whatever its sign and exponent
  point += exponentOf(number.exponent);
  decimal.negative = number.negative;
  // The digits before the point make the whole part, with a nought for
  // every place that the point stands past the last digit; the first digit
  // is not 0, so twenty places reach the largest value.
  const auto digitCount = static_cast<std::int64_t>(digits.size());
  const auto wholeDigits = static_cast<std::size_t>(std::clamp<std::int64_t>(point, 0, digitCount));
  for (std::size_t k = 0; k < wholeDigits; ++k) appendDigit(decimal.whole, static_cast<unsigned>(digits[k] - '0'));
  for (std::int64_t k = digitCount; k < std::min<std::int64_t>(point, digitCount + 20); ++k) appendDigit(decimal.whole, 0);
  decimal.fraction = digits.find_first_not_of('0', wholeDigits) != std::string::npos;
  return decimal;
}

bool onlyBlanks(std::string_view text) { return text.find_first_not_of(' ') == std::string_view::npos; }

}  // namespace

float leadingNumber(std::string_view text) { return floatOf(scanNumber(text)); }

DecimalNumber leadingDecimal(std::string_view text) { return decimalOf(scanNumber(text)); }

std::optional<DecimalNumber> numberOfLine(std::string_view line) {
  if (onlyBlanks(line)) return DecimalNumber{};
  const ScannedNumber number = scanNumber(line);
  if (number.end == 0 || !onlyBlanks(line.substr(number.end))) return std::nullopt;
  return decimalOf(number);
}

RightAlignedNumber::RightAlignedNumber(long long value, int width) : width_(width) { make(value); }

void RightAlignedNumber::carryOne() {
  // The nines at the end become noughts, the digit before them goes up; a
  // blank there (the number had only nines) becomes a new first digit 1,
  // widening the field when it lies before it.
  std::size_t at = chars_.size();
  while (chars_[at - 1] == '9') chars_[--at] = '0';
  --at;
  chars_[at] = chars_[at] == ' ' ? '1' : static_cast<char>(chars_[at] + 1);
  start_ = std::min(start_, at);
}

void RightAlignedNumber::make(long long value) {
  value_ = value;
  // The sign and the digits at the end of the field, blanks before them: a
  // long long has at most 20 characters, so they always fit.
  char digits[20];
  const auto length = static_cast<std::size_t>(std::to_chars(digits, digits + sizeof digits, value).ptr - digits);
  std::fill(chars_.begin(), chars_.end() - static_cast<std::ptrdiff_t>(length), ' ');
  std::copy_n(digits, length, chars_.end() - static_cast<std::ptrdiff_t>(length));
  start_ = chars_.size() - std::clamp(static_cast<std::size_t>(std::max(width_, 0)), length, chars_.size());
}

}  // namespace addrlist
