#pragma once
// Sorted-name index files for tests: entry records of a key and the 4 bytes
// that follow it, as the file system writes them.
#include <string>
#include <string_view>
#include <vector>

namespace addrlist::test_support {

// The bytes after each key: what this system never reads, and so never
// shows. Made of bytes that would stand out if a record were misread.
inline const std::string kIndexEntryTail("\x00\x00\x80\x3f", 4);

// A record: the key, blank-padded to keyWidth, then the 4 further bytes.
inline std::string indexRecord(std::string_view key, std::size_t keyWidth) {
  std::string record(key);
  record.resize(keyWidth, ' ');
  return record + kIndexEntryTail;
}

inline std::string indexRecords(const std::vector<std::string>& keys, std::size_t keyWidth) {
  std::string bytes;
  for (const std::string& key : keys) bytes += indexRecord(key, keyWidth);
  return bytes;
}

}  // namespace addrlist::test_support
