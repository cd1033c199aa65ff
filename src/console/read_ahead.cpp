#include "console/read_ahead.h"

namespace addrlist {

void ReadAhead::start(FileStore::Handle file, std::uint64_t offset, std::size_t size) {
  worker_.wait();
  file_ = file;
  offset_ = offset;
  size_ = size;
  read_ = false;
  // Without a thread nothing is read ahead, and every read is done as
  // before.
  worker_.start([this] {
    try {
      bytes_.resize(size_);
      bytes_.resize(store_.readAt(file_, offset_, bytes_.data(), size_));
      read_ = true;
    } catch (...) {
      // The caller's own read meets the failure again, in its step.
    }
  });
}

bool ReadAhead::take(FileStore::Handle file, std::uint64_t offset, std::size_t size, std::vector<char>& block) {
  // file_ is set by start() alone, in the caller's thread, so a reading
  // of another file need not be waited for.
  if (file != file_) return false;
  worker_.wait();
  const bool wanted = read_ && offset == offset_ && size == size_;
  read_ = false;
  if (wanted) block.swap(bytes_);
  return wanted;
}

void ReadAhead::forget() {
  worker_.wait();
  read_ = false;
}

}  // namespace addrlist
