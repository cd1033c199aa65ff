#pragma once
// The header file of the sorted-name index: a text file whose first line
// holds the key length (characters 1 to 3) and the number of entries
// (characters 7 to 12).
#include <cstdint>
#include <string_view>

namespace addrlist {

struct Run;

struct IndexHeaderFields {
  // The key length as the line holds it, which may have a fraction: the
  // key width is the whole number nearest to it.
  float indexKeyLength = 0;
  std::int64_t entryCount = 0;
};

// The two numbers of a header line, each read as a leading number of its
// characters; a field that the line is too short to hold gives 0, and so
// does a negative number of entries. A fraction in the number of entries
// is dropped.
IndexHeaderFields headerFieldsOf(std::string_view headerLine);

// Opens the header file as a text file, reads its first line and closes
// all files again. Sets indexKeyLength to the whole number nearest to the
// key length and entryCount to the number of entries; returns the fields
// as read.
IndexHeaderFields readIndexHeader(Run& run);

}  // namespace addrlist
