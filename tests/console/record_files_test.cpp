#include "console/record_files.h"

#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <sys/stat.h>

#include "support/failing_file_store.h"
#include "support/test_run.h"

namespace addrlist {
namespace {

using testing::TemporaryFolder;

struct FilesFixture {
  TrapSlot trap;
  PosixFileStore store;
  RecordFiles files{store, trap};
  TemporaryFolder folder;
};

TEST(RecordFiles, OpeningAMissingFileCreatesItEmpty) {
  FilesFixture f;
  const auto file = f.files.open(f.folder.path("new.dat"), 255);
  EXPECT_TRUE(f.folder.exists("new.dat"));
  EXPECT_EQ(f.files.length(file), 0u);
}

TEST(RecordFiles, TheExistenceCheckLeavesAFileWithContentUntouchedAndCreatesNone) {
  FilesFixture f;
  f.folder.write("full.dat", "content");
  const std::string path = f.folder.path("full.dat");
  struct stat before {};
  ::stat(path.c_str(), &before);
  EXPECT_EQ(f.files.lengthIfPresent(path), 7u);
  EXPECT_EQ(f.files.lengthIfPresent(f.folder.path("absent.dat")), std::nullopt);
  EXPECT_FALSE(f.folder.exists("absent.dat"));
  EXPECT_EQ(f.files.lengthIfPresent(""), std::nullopt);
  struct stat after {};
  ::stat(path.c_str(), &after);
  EXPECT_EQ(before.st_mtim.tv_sec, after.st_mtim.tv_sec);
  EXPECT_EQ(before.st_mtim.tv_nsec, after.st_mtim.tv_nsec);
  EXPECT_EQ(f.folder.read("full.dat"), "content");
}

// Read and viewed, a record is the same: a whole one viewed in the block,
// any other one in the spare buffer.
TEST(RecordFiles, ReadsRecordsFromOneAndGivesZeroBytesPastTheEnd) {
  FilesFixture f;
  f.folder.write("r.dat", "AAAABBBBCC");  // two whole records of 4 and a part
  const auto file = f.files.open(f.folder.path("r.dat"), 4);
  std::array<char, 4> record{};
  std::array<char, 4> spare{};
  const struct {
    std::uint64_t n;
    bool whole;
    std::string bytes;
  } cases[] = {
      {2, true, "BBBB"},
      {1, true, "AAAA"},
      {3, false, std::string("CC\0\0", 4)},
      {4, false, std::string(4, '\0')},
      {1000000, false, std::string(4, '\0')},
      {0, false, std::string(4, '\0')},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(f.files.read(file, c.n, record), c.whole) << c.n;
    EXPECT_EQ(std::string(record.data(), 4), c.bytes) << c.n;
    spare.fill('x');
    const RecordFiles::RecordView view = f.files.view(file, c.n, spare);
    EXPECT_EQ(view.whole, c.whole) << c.n;
    EXPECT_EQ(std::string(view.bytes, 4), c.bytes) << c.n;
    EXPECT_EQ(view.bytes == spare.data(), !c.whole) << c.n;
  }
}

TEST(RecordFiles, ManyRecordsAreServedAcrossReadAheadBlocks) {
  FilesFixture f;
  std::string content;
  for (int i = 0; i < 5000; ++i) content += std::string(254, static_cast<char>('a' + i % 26)) + "|";
  f.folder.write("big.dat", content);
  const auto file = f.files.open(f.folder.path("big.dat"), 255);
  std::array<char, 255> record{};
  for (std::uint64_t n = 1; n <= 5000; ++n) {
    ASSERT_TRUE(f.files.read(file, n, record));
    ASSERT_EQ(record[0], static_cast<char>('a' + (n - 1) % 26)) << n;
    ASSERT_EQ(record[254], '|');
  }
  EXPECT_FALSE(f.files.read(file, 5001, record));
}

// Read ahead in the background, a file read from start to end gives the
// records it gives without: across blocks of ten records, with the last
// record only in part and the reads past the end.
TEST(RecordFiles, ReadingAheadInTheBackgroundGivesTheSameRecords) {
  FilesFixture f;
  f.files.readAheadInBackground(true);
  f.files.setReadAheadBytes(40);
  std::string content;
  for (int i = 0; i < 997; ++i) content += std::string(3, static_cast<char>('a' + i % 26)) + "|";
  content += "zz";
  f.folder.write("big.dat", content);
  const auto file = f.files.open(f.folder.path("big.dat"), 4);
  std::array<char, 4> record{};
  for (std::uint64_t n = 1; n <= 997; ++n) {
    ASSERT_TRUE(f.files.read(file, n, record)) << n;
    ASSERT_EQ(std::string(record.data(), 4), std::string(3, static_cast<char>('a' + (n - 1) % 26)) + "|") << n;
  }
  EXPECT_FALSE(f.files.read(file, 998, record));
  EXPECT_EQ(std::string(record.data(), 4), std::string("zz\0\0", 4));
  EXPECT_FALSE(f.files.read(file, 999, record));
}

struct FailingFilesFixture {
  FailingFilesFixture() {
    files.readAheadInBackground(true);
    files.setReadAheadBytes(40);
    std::string content;
    for (int i = 0; i < 100; ++i) content += std::to_string(1000 + i);
    folder.write("r.dat", content);
    file = files.open(folder.path("r.dat"), 4);
  }
  std::string record(std::uint64_t n) {
    std::array<char, 4> bytes{};
    files.read(file, n, bytes);
    return std::string(bytes.data(), 4);
  }
  TrapSlot trap;
  testing::FailingFileStore store;
  RecordFiles files{store, trap};
  TemporaryFolder folder;
  RecordFiles::FileId file = 0;
};

// Read 1 is the first block, read 2 the second one read ahead. When that
// fails, the record is read as it would have been without reading ahead,
// and only a failure of that read reaches the caller.
TEST(RecordFiles, AFailedReadAheadIsReadAgainAndOnlyThatFailureCounts) {
  {
    FailingFilesFixture f;
    f.store.failReadAt(2, false);
    EXPECT_EQ(f.record(1), "1000");
    EXPECT_EQ(f.record(11), "1010");
    EXPECT_EQ(f.record(100), "1099");
  }
  {
    FailingFilesFixture f;
    f.store.failReadAt(2, true);
    EXPECT_EQ(f.record(1), "1000");
    EXPECT_EQ(f.record(10), "1009");
    EXPECT_THROW(f.record(11), PlatformError);
  }
}

// A jump to another part of the file reads only the block it needs: the
// file is not read from start to end.
TEST(RecordFiles, OnlyAFileReadFromStartToEndIsReadAhead) {
  FailingFilesFixture f;
  EXPECT_EQ(f.record(1), "1000");   // reads 1 and, ahead, 2
  EXPECT_EQ(f.record(60), "1059");  // read 3
  EXPECT_EQ(f.record(20), "1019");  // read 4
  EXPECT_EQ(f.record(25), "1024");
  f.files.closeAll();
  EXPECT_EQ(f.store.reads(), 4);
}

// The real files, with a way to wait until a read ahead has been done.
class WatchedFileStore final : public FileStore {
 public:
  Handle open(const std::string& path, bool createMissing) override { return real_.open(path, createMissing); }
  std::size_t readAt(Handle file, std::uint64_t offset, char* buffer, std::size_t size) override {
    const std::size_t got = real_.readAt(file, offset, buffer, size);
    std::lock_guard lock(mutex_);
    ++reads_;
    readsChanged_.notify_all();
    return got;
  }
  std::uint64_t size(Handle file) override { return real_.size(file); }
  void close(Handle file) override { real_.close(file); }
  void remove(const std::string& path) override { real_.remove(path); }
  std::optional<std::uint64_t> sizeIfPresent(const std::string& path) override { return real_.sizeIfPresent(path); }
  bool waitForReads(int count) {
    std::unique_lock lock(mutex_);
    return readsChanged_.wait_for(lock, std::chrono::seconds(10), [&] { return reads_ >= count; });
  }

 private:
  PosixFileStore real_;
  std::mutex mutex_;
  std::condition_variable readsChanged_;
  int reads_ = 0;
};

struct WatchedFilesFixture {
  WatchedFilesFixture() {
    files.readAheadInBackground(true);
    files.setReadAheadBytes(10);  // a block is one record of 10
  }
  TrapSlot trap;
  WatchedFileStore store;
  RecordFiles files{store, trap};
  TemporaryFolder folder;
  std::array<char, 10> record{};
};

// Record 2 was read ahead whole before the file was cut to one and a half
// records: it counts as only half there, as it would without reading ahead.
TEST(RecordFiles, ABlockReadAheadOfAFileCutShortSinceCountsOnlyWhatIsLeft) {
  WatchedFilesFixture f;
  f.folder.write("shrinking.dat", std::string(40, 'r'));
  const auto file = f.files.open(f.folder.path("shrinking.dat"), 10);
  ASSERT_TRUE(f.files.read(file, 1, f.record));
  ASSERT_TRUE(f.store.waitForReads(2));
  std::filesystem::resize_file(f.folder.path("shrinking.dat"), 15);
  EXPECT_FALSE(f.files.read(file, 2, f.record)) << "record 2 is now only half there";
  EXPECT_EQ(std::string(f.record.data(), 10), std::string("rrrrr\0\0\0\0\0", 10));
}

// The block of a closed file that was being read ahead is not given to the
// next file opened, which may get the same handle.
TEST(RecordFiles, AClosedFilesBlockReadAheadIsNotGivenToTheNextFile) {
  WatchedFilesFixture f;
  f.folder.write("first.dat", std::string(30, '1'));
  f.folder.write("second.dat", std::string(30, '2'));
  const auto first = f.files.open(f.folder.path("first.dat"), 10);
  ASSERT_TRUE(f.files.read(first, 1, f.record));
  ASSERT_TRUE(f.store.waitForReads(2));  // record 2 of the first file, ahead
  f.files.closeAll();
  const auto second = f.files.open(f.folder.path("second.dat"), 10);
  ASSERT_TRUE(f.files.read(second, 2, f.record));
  EXPECT_EQ(std::string(f.record.data(), 10), std::string(10, '2'));
}

TEST(RecordFiles, CloseAllAndDelete) {
  FilesFixture f;
  const auto file = f.files.open(f.folder.path("gone.dat"), 10);
  f.files.closeAll();
  std::array<char, 10> record{};
  EXPECT_THROW(f.files.read(file, 1, record), PlatformError);
  f.files.remove(f.folder.path("gone.dat"));
  EXPECT_FALSE(f.folder.exists("gone.dat"));
  EXPECT_NO_THROW(f.files.remove(f.folder.path("gone.dat")));
}

TEST(RecordFiles, AFolderIsNoFile) {
  FilesFixture f;
  std::filesystem::create_directory(f.folder.path("folder"));
  try {
    f.files.open(f.folder.path("folder"), 255);
    FAIL() << "opened a folder";
  } catch (const PlatformError& error) {
    EXPECT_EQ(error.code(), errorCode::pathFileAccess);
  }
}

TEST(TextFiles, ReadLineByLine) {
  const struct {
    const char* content;
    std::vector<std::string> lines;
  } cases[] = {
      {" 25      120\r\nsecond\n", {" 25      120", "second"}},
      {"no line end", {"no line end"}},
      {"", {}},
      {"\n\n", {"", ""}},
  };
  for (const auto& c : cases) {
    FilesFixture f;
    f.folder.write("t.txt", c.content);
    const auto file = f.files.openText(f.folder.path("t.txt"));
    std::vector<std::string> lines;
    while (auto line = f.files.readLine(file)) lines.push_back(*line);
    EXPECT_EQ(lines, c.lines) << c.content;
  }
}

TEST(TextFiles, AMissingTextFileIsNotCreated) {
  FilesFixture f;
  EXPECT_THROW(f.files.openText(f.folder.path("none.txt")), PlatformError);
  EXPECT_FALSE(f.folder.exists("none.txt"));
}

}  // namespace
}  // namespace addrlist

namespace addrlist {
namespace {

TEST(RecordFiles, AFileThatShrinksWhileItIsReadEndsWhereItNowEnds) {
  FilesFixture f;
  f.files.setReadAheadBytes(1);  // every read goes to the file
  f.folder.write("shrinking.dat", std::string(40, 'r'));
  const auto file = f.files.open(f.folder.path("shrinking.dat"), 10);
  std::array<char, 10> record{};
  ASSERT_TRUE(f.files.read(file, 1, record));
  std::filesystem::resize_file(f.folder.path("shrinking.dat"), 15);
  EXPECT_FALSE(f.files.read(file, 2, record)) << "record 2 is now only half there";
  EXPECT_FALSE(f.files.read(file, 3, record));
  EXPECT_EQ(f.files.length(file), 15u);
}

}  // namespace
}  // namespace addrlist
