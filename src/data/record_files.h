#pragma once
// The record file and text file services: files of fixed-length records
// numbered from 1, and text files read by lines. Every file is opened for
// reading only; the system never writes its data files. Each operation is
// one step for the error trap.
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/error_trap.h"
#include "platform/file_store.h"

namespace addrlist {

class RecordFiles {
 public:
  using FileId = std::size_t;

  // Records are read in blocks of about blockBytes (at least one record):
  // one read serves many records. With a block of one byte every record
  // read reaches the file.
  static constexpr std::size_t kBlockBytes = 256 * 1024;
  RecordFiles(FileStore& store, TrapSlot& trap, std::size_t blockBytes = kBlockBytes)
      : store_(store), trap_(trap), blockBytes_(blockBytes) {}
  RecordFiles(const RecordFiles&) = delete;
  RecordFiles& operator=(const RecordFiles&) = delete;
  ~RecordFiles();

  // Opens a record file; a missing file is created empty.
  FileId open(const std::string& name, std::size_t recordLength);
  // Opens a record file that is there; a missing file is an error.
  FileId openPresent(const std::string& name, std::size_t recordLength);
  // The length of a file, or nothing when it does not exist or is not a
  // regular file (a named pipe, a device); the file is neither opened nor
  // created, and a file with content is not touched.
  std::optional<std::uint64_t> lengthIfPresent(const std::string& name);
  // Whether there is a file of any kind at name; nothing is opened.
  bool isPresent(const std::string& name);
  // Reads record n (from 1) into record, which is recordLength bytes.
  // Returns false when the file holds no whole record n (end of file); the
  // record then holds the bytes of the part that the file has, if any, and
  // bytes of code 0 after them.
  bool read(FileId file, std::uint64_t n, std::span<char> record);
  // Record n as read gives it, without a copy where the block in hand holds
  // the whole record: the view then looks into the block and is good until
  // the next read of the file. Otherwise the record is read into spare (as
  // read does, recordLength bytes) and viewed there.
  struct RecordView {
    const char* bytes;  // recordLength bytes
    bool whole;         // what read returns
  };
  RecordView view(FileId id, std::uint64_t n, std::span<char> spare) {
    // The usual case, inline: a listing views every record of a file in
    // turn, nearly all of them in the block in hand.
    if (id < files_.size() && files_[id]) {
      const OpenFile& file = *files_[id];
      const std::uint64_t inBlock = n - file.blockFirst;  // past the block's records when n is before them
      if (inBlock < file.blockRecords && spare.size() == file.recordLength) {
        return {file.block.get() + inBlock * file.recordLength, true};
      }
    }
    return {spare.data(), read(id, n, spare)};
  }
  std::uint64_t length(FileId file);
  void closeAll();
  void remove(const std::string& name);


  FileId openText(const std::string& name);
  // The next line without its line end; nothing at the end of the file.
  std::optional<std::string> readLine(FileId file);

 private:
  struct OpenFile {
    OpenFile(FileStore::Handle opened, std::size_t length)
        : handle(opened), recordLength(length), lastNumber(std::numeric_limits<std::uint64_t>::max() / length) {}

    FileStore::Handle handle;
    std::size_t recordLength;
    // The last record number whose bytes lie within 64-bit offsets: any
    // later one is past the end of every file, its offset would wrap.
    std::uint64_t lastNumber;
    // The block in hand: one read serves many records. It begins with a
    // record, and holds records blockFirst to blockFirst + blockRecords - 1
    // whole in its first blockSize bytes. Its room is made once and not
    // set beforehand: each read fills what it takes.
    std::unique_ptr<char[]> block;
    std::size_t blockSize = 0;
    std::uint64_t blockOffset = 0;
    std::uint64_t blockFirst = 1;
    std::uint64_t blockRecords = 0;
    std::uint64_t textPosition = 0;
  };
  FileId add(FileStore::Handle handle, std::size_t recordLength);
  OpenFile& get(FileId file);
  // Fills the file's block with the bytes from offset on.
  void readBlock(OpenFile& file, std::uint64_t offset);

  FileStore& store_;
  TrapSlot& trap_;
  // The open files by FileId, held by pointers: a listing looks one up
  // for every record, and the size of a list of pointers is had without
  // the division that one of whole files takes.
  std::vector<std::unique_ptr<OpenFile>> files_;
  std::size_t blockBytes_;
};

}  // namespace addrlist
