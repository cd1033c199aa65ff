#pragma once
// Reads the next block of a file from a thread of its own while the
// program works through the block before it: a listing reads its file from
// start to end, and reading it takes the kernel about a third as long as
// the listing's own work.
//
// What was read ahead is only ever a guess at the next read. A block that
// is not the one asked for, or whose reading failed, is forgotten, and the
// caller reads as it would have, so that every failure happens, and is
// handled, in the caller's own step.
#include <cstdint>
#include <vector>

#include "console/background_worker.h"
#include "console/file_store.h"

namespace addrlist {

class ReadAhead {
 public:
  explicit ReadAhead(FileStore& store) : store_(store) {}

  // Starts reading up to size bytes of file at offset in the background,
  // once the reading under way has ended.
  void start(FileStore::Handle file, std::uint64_t offset, std::size_t size);
  // When the block read ahead is size bytes of file at offset, or all there
  // was of them, and its reading worked: swaps it into block and says
  // true. A block of the same file is then forgotten either way; one of
  // another file is kept for that file's next read.
  bool take(FileStore::Handle file, std::uint64_t offset, std::size_t size, std::vector<char>& block);
  // Waits for the reading under way and forgets it, as before a file is
  // closed.
  void forget();

 private:
  FileStore& store_;
  std::vector<char> bytes_;
  FileStore::Handle file_ = -1;
  std::uint64_t offset_ = 0;
  std::size_t size_ = 0;
  bool read_ = false;
  // Last, so that it ends, and its job with it, before the rest goes.
  BackgroundWorker worker_;
};

}  // namespace addrlist
