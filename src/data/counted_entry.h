#pragma once
// Which records are entries of the file: the ones that the format-1 count
// counts and that the export writes.
#include "data/display_record.h"

namespace addrlist {

// True for a record of kind "L" or "F" whose status is "A" or "D".
inline bool isCountedEntry(const DisplayRecord& d) {
  const char status = d.entryStatus[0];
  return (d.kind == 'L' || d.kind == 'F') && (status == 'A' || status == 'D');
}

}  // namespace addrlist
