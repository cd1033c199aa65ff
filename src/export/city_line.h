#pragma once
// The last line of a five-line entry as a city, a state and a ZIP code:
// the form "CITY, ST 12345" or "CITY, ST 12345-6789" in which most such
// lines are written. A contacts program files the pieces in the fields of
// an address; a line of any other form stays whole as the city.
#include <optional>
#include <string_view>

namespace addrlist {

struct CityLine {
  std::string_view city;
  std::string_view state;
  std::string_view zipCode;
};

// The pieces of line (without the blanks that pad it) when it has the
// form: a city that is not blank, a comma and a blank, two capital
// letters, a blank, and five digits, or five digits, a hyphen and four.
// The city is without the blanks after it.
std::optional<CityLine> splitCityLine(std::string_view line);

}  // namespace addrlist
