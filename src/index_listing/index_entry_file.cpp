#include "index_listing/index_entry_file.h"

#include <cmath>
#include <span>

#include "run/run.h"

namespace addrlist {

std::optional<std::size_t> indexKeyWidth(float indexKeyLength) {
  // The bounds are those of the rounded width, tested before rounding so
  // that no huge value is ever converted.
  if (!(indexKeyLength >= 0.5f && indexKeyLength < static_cast<float>(kLongestIndexKey) + 0.5f)) return std::nullopt;
  return static_cast<std::size_t>(std::lround(indexKeyLength));
}

void openIndexEntryFile(Run& run, SortedNameIndex& index, std::size_t keyWidth) {
  index.keyWidth = keyWidth;
  index.entryFile = run.files.open(run.context.indexFileName, index.recordLength());
}

void readIndexEntry(Run& run, SortedNameIndex& index, std::uint64_t n) {
  run.files.read(index.entryFile, n, std::span<char>(index.record.data(), index.recordLength()));
}

}  // namespace addrlist
