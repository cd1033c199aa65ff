#pragma once
// The run state of an option-11 listing.
#include <array>
#include <cstdint>
#include <string>

#include "device/line_composer.h"

namespace addrlist {

struct ListingRun {
  // Counters are whole numbers: a file can hold more records than a
  // single-precision number counts exactly.
  std::int64_t recordNumber = 1;   // the master record to read next
  std::int64_t nonEntryCount = 0;  // records read that are no counted entry
  std::int64_t pageNumber = 1;
  std::int64_t lineCount = 0;      // entries written on the current page
  std::int64_t linesPerPage = 50;
  int maxFieldNumber = 0;          // the highest field number the suppression dialog takes
  std::array<std::string, 9> columnHeadings;  // format 2, positions 1 to 8
  LineComposer headingLine;                   // where page headings are composed
};

}  // namespace addrlist
