#pragma once
// The header file of the sorted-name index: a text file whose first line
// holds the key length (characters 1 to 3) and the number of entries
// (characters 7 to 12).
#include <string_view>

namespace addrlist {

struct Run;

struct IndexHeaderFields {
  float indexKeyLength = 0;
  float entryCount = 0;
};

// The two numbers of a header line, each read as a leading number of its
// characters; a field that the line is too short to hold gives 0, and so
// does a negative number of entries.
IndexHeaderFields headerFieldsOf(std::string_view headerLine);

// Opens the header file as a text file, reads its first line into
// indexKeyLength and entryCount and closes all files again.
void readIndexHeader(Run& run);

}  // namespace addrlist
