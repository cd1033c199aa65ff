#pragma once
// The name of an entry as a listing shows it.
#include <string_view>

#include "data/display_record.h"

namespace addrlist {

// Kind "L": the decoded pieces joined by blanks. A five-line entry: its
// first free line. Any other record: the name key as stored.
inline std::string_view shownName(const DisplayRecord& d) {
  if (d.kind == 'L') return d.convertedName;
  if (d.fiveLineLayout == 1) return d.namePart1;
  return d.nameKey;
}

}  // namespace addrlist
