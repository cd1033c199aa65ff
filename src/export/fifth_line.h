#pragma once
// The fifth line of a five-line entry read from its record: as it stands,
// and the city, state and ZIP code that the export files it in.
#include <cstddef>
#include <optional>
#include <string_view>

#include "data/master_file.h"
#include "export/city_line.h"
#include "export/trimmed_field.h"

namespace addrlist {

struct FifthLine {
  // The line without the blanks that pad it.
  std::string_view text;
  // Its pieces as splitCityLine gives them; the whole line as the city
  // when it does not split.
  CityLine pieces;
  // Where in the line the comma between the city and the state stands,
  // std::string_view::npos when it does not split.
  std::size_t commaAt = std::string_view::npos;
};

inline FifthLine fifthLineOf(MasterRecordBytes record) {
  const std::string_view text = trimmedField(fieldOf(record, FiveLineView::freeLine5));
  const std::optional<CityLine> pieces = splitCityLine(text);
  if (!pieces) return {text, {text, {}, {}}};
  return {text, *pieces, static_cast<std::size_t>(pieces->state.data() - text.data()) - 2};
}

}  // namespace addrlist
