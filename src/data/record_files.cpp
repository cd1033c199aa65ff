/*
 * Reads numbered fixed-length records and text lines from open files, each known by its index in
 * files_. Opening, reading, measuring and removing run as steps of trap_, while closing goes
 * straight to the store. Record reads share one block per file and reach the disk only when the
 * wanted record is not whole in that block; text lines bypass the block and follow textPosition.
 */
#include "data/record_files.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <memory>

namespace addrlist {
namespace {

// Limits what readLine keeps of a line, not how far it reads.
constexpr std::size_t kLongestTextLine = 64 * 1024;

}  // namespace

RecordFiles::~RecordFiles() { closeAll(); }

void RecordFiles::closeAll() {
  for (auto& file : files_) {
    if (file) store_.close(file->handle);
  }
  // Numbering starts again at 0 after this, so an id from before may name a different file once
  // another is opened.
  files_.clear();
}

RecordFiles::FileId RecordFiles::add(FileStore::Handle handle, std::size_t recordLength) {
  files_.push_back(std::make_unique<OpenFile>(handle, recordLength));
  return files_.size() - 1;
}

RecordFiles::OpenFile& RecordFiles::get(FileId file) {
  // Checked on every use, as an id can outlast closeAll().
  if (file >= files_.size() || !files_[file]) throw PlatformError(errorCode::pathFileAccess, "file is not open");
  return *files_[file];
}

RecordFiles::FileId RecordFiles::open(const std::string& name, std::size_t recordLength) {
  const auto handle = trap_.performStep([&] { return store_.open(name, true); });
  // A length of at least 1 keeps the divisions by recordLength in readBlock() valid.
  return add(handle, std::max<std::size_t>(recordLength, 1));
}

RecordFiles::FileId RecordFiles::openPresent(const std::string& name, std::size_t recordLength) {
  const auto handle = trap_.performStep([&] { return store_.open(name, false); });
  return add(handle, std::max<std::size_t>(recordLength, 1));
}

std::optional<std::uint64_t> RecordFiles::lengthIfPresent(const std::string& name) {
  return trap_.performStep([&] { return store_.sizeIfPresent(name); });
}

bool RecordFiles::isPresent(const std::string& name) {
  return trap_.performStep([&] { return store_.identityOf(name).has_value(); });
}

bool RecordFiles::read(FileId id, std::uint64_t n, std::span<char> record) {
  OpenFile& file = get(id);
  // Zero must be turned away here, since n - 1 would wrap around to a huge offset.
  if (n == 0 || n > file.lastNumber) {
    std::fill(record.begin(), record.end(), '\0');
    return false;
  }
  const std::size_t length = std::min(record.size(), file.recordLength);
  const std::uint64_t offset = (n - 1) * file.recordLength;
  // Only a record wholly inside the block counts as cached. One cut off by the block's end is read
  // again from its own offset.
  const bool cached = offset >= file.blockOffset && offset + file.recordLength <= file.blockOffset + file.blockSize;
  if (cached && length == record.size()) {
    // The usual case: a whole record of the block in hand.
    std::memcpy(record.data(), file.block.get() + (offset - file.blockOffset), length);
    return true;
  }
  // The new block starts at the wanted record, so start below is then 0.
  if (!cached) trap_.performStep([&] { readBlock(file, offset); });
  // A record that the file holds only in part gives the bytes it has, but
  // counts as past the end, as it does in the file's record count.
  if (offset < file.blockOffset || offset - file.blockOffset >= file.blockSize) {
    std::fill(record.begin(), record.end(), '\0');
    return false;
  }
  const std::uint64_t start = offset - file.blockOffset;
  const std::size_t available = static_cast<std::size_t>(std::min<std::uint64_t>(length, file.blockSize - start));
  std::memcpy(record.data(), file.block.get() + start, available);
  std::fill(record.begin() + static_cast<std::ptrdiff_t>(available), record.end(), '\0');
  // With 255-byte records in a 600-byte file, record 3 starts at 510: its 90 bytes are copied, the
  // rest of the buffer is zeroed, and the result is false. A caller's buffer shorter than the
  // record does not change the result, which depends on the file's bytes alone.
  return start + file.recordLength <= file.blockSize;
}

void RecordFiles::readBlock(OpenFile& file, std::uint64_t offset) {
  // Rounded down to whole records, but never below one, so that a record longer than blockBytes_
  // still fits.
  const std::size_t want = std::max(blockBytes_ / file.recordLength, std::size_t{1}) * file.recordLength;
  // Nothing is in hand after a failed read, not even the block before.
  file.blockRecords = 0;
  // Cleared before the read: if readAt throws, a size left over would let read() take stale bytes
  // for a cached record.
  file.blockSize = 0;
  if (!file.block) file.block = std::make_unique_for_overwrite<char[]>(want);
  file.blockSize = store_.readAt(file.handle, offset, file.block.get(), want);
  file.blockOffset = offset;
  // Record numbers start at 1: offset 510 with 255-byte records gives 3.
  file.blockFirst = offset / file.recordLength + 1;
  file.blockRecords = file.blockSize / file.recordLength;
}

std::uint64_t RecordFiles::length(FileId id) {
  OpenFile& file = get(id);
  return trap_.performStep([&] { return store_.size(file.handle); });
}

void RecordFiles::remove(const std::string& name) {
  trap_.performStep([&] { store_.remove(name); });
}

RecordFiles::FileId RecordFiles::openText(const std::string& name) {
  const auto handle = trap_.performStep([&] { return store_.open(name, false); });
  // A record length of 1 only satisfies add(); lines are found by byte position.
  return add(handle, 1);
}

std::optional<std::string> RecordFiles::readLine(FileId id) {
  OpenFile& file = get(id);
  return trap_.performStep([&]() -> std::optional<std::string> {
    std::string line;
    char chunk[512];
    std::uint64_t position = file.textPosition;
    bool any = false;
    for (;;) {
      const std::size_t got = store_.readAt(file.handle, position, chunk, sizeof chunk);
      if (got == 0) break;
      any = true;
      const char* newline = static_cast<const char*>(std::memchr(chunk, '\n', got));
      const std::size_t take = newline ? static_cast<std::size_t>(newline - chunk) : got;
      // Past the limit the text is dropped, but the loop still runs to the newline, so the next
      // call starts at a new line and not inside this one.
      if (line.size() < kLongestTextLine) line.append(chunk, std::min(take, kLongestTextLine - line.size()));
      position += take;
      if (newline) {
        // Steps over the newline itself, which take leaves out. For "AB\r\nC" read from 0, take is
        // 3 and the next line starts at 4.
        ++position;
        break;
      }
    }
    // Only the end of the file gives nothing; an empty line gives an empty string, and a last line
    // without a newline is still returned.
    if (!any) return std::nullopt;
    // Stored only once the whole line is read, so a failure part way leaves the position at the
    // start of the line.
    file.textPosition = position;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return line;
  });
}

}  // namespace addrlist
