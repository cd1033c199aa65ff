/*
 * Cuts a line into city, state and ZIP code by working back from its last blank; the pieces are
 * views of the caller's text, which must outlive them.
 */
#include "export/city_line.h"

#include <algorithm>

#include "export/trimmed_field.h"

namespace addrlist {
namespace {

bool isDigit(char ch) { return ch >= '0' && ch <= '9'; }
bool isCapital(char ch) { return ch >= 'A' && ch <= 'Z'; }

bool allDigits(std::string_view text) { return std::all_of(text.begin(), text.end(), isDigit); }

// "12345" or "12345-6789".
bool isZipCode(std::string_view text) {
  if (text.size() == 5) return allDigits(text);
  return text.size() == 10 && allDigits(text.substr(0, 5)) && text[5] == '-' && allDigits(text.substr(6));
}

// ", ST " before the ZIP code: the comma, the state, the blank.
constexpr std::size_t kStateAndSeparators = 5;

}  // namespace

std::optional<CityLine> splitCityLine(std::string_view line) {
  const std::size_t lastBlank = line.rfind(' ');
  // With at least 5 characters before the blank, the unsigned offsets below cannot wrap under
  // zero, and one character is left for the city.
  if (lastBlank == std::string_view::npos || lastBlank < kStateAndSeparators) return std::nullopt;
  const std::string_view zipCode = line.substr(lastBlank + 1);
  // In "RENO, NV 89501" the last blank is at 8, so the state starts at 6, the comma is at 4 and
  // the city is the first 4 characters.
  const std::size_t stateAt = lastBlank - 2;
  const std::string_view state = line.substr(stateAt, 2);
  const std::string_view city = trimmedField(line.substr(0, stateAt - 2));
  if (!isZipCode(zipCode) || !isCapital(state[0]) || !isCapital(state[1]) || line.substr(stateAt - 2, 2) != ", ") {
    return std::nullopt;
  }
  if (city.empty()) return std::nullopt;
  return CityLine{city, state, zipCode};
}

}  // namespace addrlist
