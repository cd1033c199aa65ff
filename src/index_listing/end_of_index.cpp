/*
 * Four tests run in turn on one record's key, and the first that holds decides; only the blanks
 * test also needs the entry number.
 */
#include "index_listing/end_of_index.h"

#include <algorithm>

namespace addrlist {
namespace {

constexpr char kEndOfFileByte = 26;
constexpr std::string_view kEightBlanks = "        ";

// True for a key of no bytes as well, so an empty key already marks the end at the asterisk test.
bool allBytesAre(std::string_view key, char byte) {
  return std::all_of(key.begin(), key.end(), [byte](char ch) { return ch == byte; });
}

}  // namespace

bool marksEndOfIndex(std::string_view indexKey, std::int64_t entryNumber, std::int64_t entryCount) {
  if (allBytesAre(indexKey, '*')) return true;
  if (allBytesAre(indexKey, '\0')) return true;
  // A key shorter than 8 bytes never begins with 8 blanks.
  if (entryNumber >= entryCount && indexKey.starts_with(kEightBlanks)) return true;
  return !indexKey.empty() && indexKey.front() == kEndOfFileByte;
}

}  // namespace addrlist
