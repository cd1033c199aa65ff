#include "device/number_text.h"

#include <algorithm>
#include <charconv>
#include <cfloat>
#include <cmath>
#include <cstdlib>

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

namespace {

struct ScannedNumber {
  float value = 0.0f;
  std::size_t end = 0;  // where reading stopped; 0 when there is no number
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
  std::size_t end = i;
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    std::size_t k = i + 1;
    if (k < text.size() && (text[k] == '+' || text[k] == '-')) ++k;
    if (isDigit(k)) {
      while (isDigit(k)) ++k;
      end = k;
    }
  }
  // strtod on exactly the accepted characters: it gives HUGE_VAL on
  // overflow and 0 on underflow, and the program never changes the locale.
  const std::string accepted(text.substr(start, end - start));
  double value = std::strtod(accepted.c_str(), nullptr);
  if (value > FLT_MAX) value = FLT_MAX;
  const auto magnitude = static_cast<float>(value);
  return {negative ? -magnitude : magnitude, end};
}

bool onlyBlanks(std::string_view text) { return text.find_first_not_of(' ') == std::string_view::npos; }

}  // namespace

float leadingNumber(std::string_view text) { return scanNumber(text).value; }

std::optional<float> numberOfLine(std::string_view line) {
  if (onlyBlanks(line)) return 0.0f;
  const ScannedNumber number = scanNumber(line);
  if (number.end == 0 || !onlyBlanks(line.substr(number.end))) return std::nullopt;
  return number.value;
}

RightAlignedNumber::RightAlignedNumber(long long value, int width) : width_(width) { make(value); }

void RightAlignedNumber::show(long long value) {
  if (value_ >= 0 && value_ < value && value - value_ == 1) {
    countOne();
  } else if (value != value_) {
    make(value);
  }
  value_ = value;
}

void RightAlignedNumber::countOne() {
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
