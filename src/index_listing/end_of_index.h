#pragma once
// The records that mark the end of the sorted-name index.
#include <cstdint>
#include <string_view>

namespace addrlist {

// True for a key that is all asterisks, a key that is all bytes of code 0
// (also what a read past the last record gives), a key that begins with 8
// blanks at an entry number of entryCount or more, and a key that begins
// with the byte of code 26. Such a record is not listed.
bool marksEndOfIndex(std::string_view indexKey, std::int64_t entryNumber, std::int64_t entryCount);

}  // namespace addrlist
