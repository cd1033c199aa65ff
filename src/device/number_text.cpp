#include "device/number_text.h"

#include <algorithm>
#include <charconv>
#include <cfloat>
#include <cmath>
#include <cstdlib>
#include <cstring>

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
  const int width = width_;
  // The digits from the end of the field backwards, then the sign, then
  // blanks: a long long has at most 20 characters, so they always fit.
  std::memset(chars_.data(), ' ', chars_.size());
  char* const end = chars_.data() + chars_.size();
  char* first = end;
  // The magnitude as unsigned, which holds that of the most negative value.
  unsigned long long magnitude = value < 0 ? 0ULL - static_cast<unsigned long long>(value) : static_cast<unsigned long long>(value);
  // Two digits at a time: a listing makes a number for every entry.
  static constexpr char kPairs[] =
      "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
      "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
      "8081828384858687888990919293949596979899";
  while (magnitude >= 100) {
    const auto pair = static_cast<std::size_t>(magnitude % 100) * 2;
    magnitude /= 100;
    *--first = kPairs[pair + 1];
    *--first = kPairs[pair];
  }
  if (magnitude >= 10) {
    const auto pair = static_cast<std::size_t>(magnitude) * 2;
    *--first = kPairs[pair + 1];
    *--first = kPairs[pair];
  } else {
    *--first = static_cast<char>('0' + magnitude);
  }
  if (value < 0) *--first = '-';
  const auto length = static_cast<std::size_t>(end - first);
  start_ = chars_.size() - std::clamp(static_cast<std::size_t>(std::max(width, 0)), length, chars_.size());
}

}  // namespace addrlist
