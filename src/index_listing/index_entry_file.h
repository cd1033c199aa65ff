#pragma once
// The entry file of the sorted-name index: one record per entry, numbered
// from 1, of the key followed by 4 bytes that this system does not read.
#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "data/record_files.h"

namespace addrlist {

struct Run;

inline constexpr std::size_t kLongestIndexKey = 255;
inline constexpr std::size_t kIndexEntryTail = 4;

// The open entry file and its record buffer, with indexKey mapped onto the
// first keyWidth bytes.
struct SortedNameIndex {
  RecordFiles::FileId entryFile = 0;
  std::size_t keyWidth = 0;
  std::array<char, kLongestIndexKey + kIndexEntryTail> record{};

  std::size_t recordLength() const { return keyWidth + kIndexEntryTail; }
  std::string_view indexKey() const { return {record.data(), keyWidth}; }
};

// The key width for a key length from the header: the whole number
// nearest to it. Nothing when that is below 1 or above 255: an index with
// such a key cannot be read.
std::optional<std::size_t> indexKeyWidth(float indexKeyLength);

// Opens the file named by indexFileName with records of keyWidth + 4 bytes.
void openIndexEntryFile(Run& run, SortedNameIndex& index, std::size_t keyWidth);

// Reads entry record n into the record buffer. A read past the last record
// gives bytes of code 0, which end the listing.
void readIndexEntry(Run& run, SortedNameIndex& index, std::uint64_t n);

}  // namespace addrlist
