#include "data/record_files.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <csignal>
#include <sys/stat.h>
#include <unistd.h>

#include "support/failing_file_store.h"
#include "support/test_run.h"

namespace addrlist {
namespace {

using test_support::TemporaryFolder;

struct FilesFixture {
  explicit FilesFixture(std::size_t blockBytes = RecordFiles::kBlockBytes) : files(store, trap, blockBytes) {}
  TrapSlot trap;
  PosixFileStore store;
  RecordFiles files;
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
      // Past every file: at 4 bytes a record, its offset 2^64 would wrap
      // to record 1's.
      {(std::uint64_t{1} << 62) + 1, false, std::string(4, '\0')},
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

TEST(RecordFiles, ManyRecordsAreServedAcrossBlocks) {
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

// A file read from start to end in blocks of ten records, with the last
// record only in part and the reads past the end.
TEST(RecordFiles, RecordsAcrossBlocksUpToAPartialLastRecord) {
  FilesFixture f(40);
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

// The views of a file read in blocks of ten records: each record where the
// block in hand holds it, those of other blocks by a read of their own,
// and a partial last record in the spare room.
TEST(RecordFiles, ViewsAcrossBlocksUpToAPartialLastRecord) {
  FilesFixture f(40);
  std::string content;
  for (int i = 0; i < 97; ++i) content += std::string(3, static_cast<char>('a' + i % 26)) + "|";
  content += "zz";
  f.folder.write("big.dat", content);
  const auto file = f.files.open(f.folder.path("big.dat"), 4);
  std::array<char, 4> spare{};
  const auto viewed = [&](std::uint64_t n) {
    const RecordFiles::RecordView view = f.files.view(file, n, spare);
    return std::string(view.bytes, 4) + (view.whole ? "" : " (part)");
  };
  const auto recordOf = [](std::uint64_t n) { return std::string(3, static_cast<char>('a' + (n - 1) % 26)) + "|"; };
  for (const std::uint64_t n : {1u, 2u, 10u, 11u, 9u, 20u, 21u, 97u, 55u, 1u}) ASSERT_EQ(viewed(n), recordOf(n)) << n;
  EXPECT_EQ(viewed(98), std::string("zz\0\0 (part)", 11));
  EXPECT_EQ(viewed(99), std::string(4, '\0') + " (part)");
  EXPECT_EQ(viewed(0), std::string(4, '\0') + " (part)");
}

struct FailingFilesFixture {
  FailingFilesFixture() {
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
  test_support::FailingFileStore store;
  RecordFiles files{store, trap, 40};
  TemporaryFolder folder;
  RecordFiles::FileId file = 0;
};

// A jump to another part of the file reads only the block it needs, and
// the records of the block in hand cost no read.
TEST(RecordFiles, OnlyARecordOutsideTheBlockInHandIsRead) {
  FailingFilesFixture f;
  EXPECT_EQ(f.record(1), "1000");   // read 1: records 1 to 10
  EXPECT_EQ(f.record(60), "1059");  // read 2: records 60 to 69
  EXPECT_EQ(f.record(20), "1019");  // read 3: records 20 to 29
  EXPECT_EQ(f.record(25), "1024");
  f.files.closeAll();
  EXPECT_EQ(f.store.reads(), 3);
}

// A failed block read reaches the caller, and the read after it tries the
// block again.
TEST(RecordFiles, AFailedBlockReadIsTriedAgainByTheNextRead) {
  FailingFilesFixture f;
  f.store.failReadAt(2, false);
  EXPECT_EQ(f.record(1), "1000");
  EXPECT_THROW(f.record(11), PlatformError);
  EXPECT_EQ(f.record(11), "1010");
  EXPECT_EQ(f.record(100), "1099");
}

// The file's last block is short; after a failed read of another block
// nothing is left in hand, so the records past the end are not served as
// zero bytes from a block that the failure left enlarged.
TEST(RecordFiles, AFailedBlockReadLeavesNoBlockInHand) {
  FailingFilesFixture f;
  f.store.failReadAt(2, false);
  EXPECT_EQ(f.record(95), "1094");  // read 1: records 95 to 100, the end
  EXPECT_THROW(f.record(1), PlatformError);
  std::array<char, 4> bytes{};
  EXPECT_FALSE(f.files.read(f.file, 101, bytes)) << "record 101 lies past the end";
  EXPECT_EQ(std::string(bytes.data(), 4), std::string(4, '\0'));
}

// Nor are the records of the block before the failure viewed there: a
// view of one of them reads it again.
TEST(RecordFiles, AfterAFailedBlockReadAViewReadsItsRecordAgain) {
  FailingFilesFixture f;
  f.store.failReadAt(2, false);
  std::array<char, 4> spare{};
  EXPECT_EQ(std::string(f.files.view(f.file, 95, spare).bytes, 4), "1094");  // read 1
  EXPECT_THROW(f.files.view(f.file, 1, spare), PlatformError);               // read 2 fails
  EXPECT_EQ(std::string(f.files.view(f.file, 96, spare).bytes, 4), "1095");  // read 3
  f.files.closeAll();
  EXPECT_EQ(f.store.reads(), 3);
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

void ignoreAlarm(int) {}

// A named pipe with no writer would block an open without O_NONBLOCK; the
// alarm ends such a wait, so that a fault fails the test and hangs nothing.
TEST(RecordFiles, ANamedPipeOrDeviceIsRefusedAtOnceAndCountsAsAbsent) {
  FilesFixture f;
  const std::string pipe = f.folder.path("pipe");
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
  struct sigaction action {};
  action.sa_handler = ignoreAlarm;
  struct sigaction before {};
  ::sigaction(SIGALRM, &action, &before);
  for (const std::string& path : {pipe, std::string("/dev/null")}) {
    EXPECT_EQ(f.files.lengthIfPresent(path), std::nullopt) << path;
    for (int how = 0; how < 3; ++how) {
      ::alarm(2);
      try {
        if (how == 0) f.files.open(path, 255);
        if (how == 1) f.files.openPresent(path, 255);
        if (how == 2) f.files.openText(path);
        ADD_FAILURE() << "opened " << path;
      } catch (const PlatformError& error) {
        EXPECT_EQ(error.code(), errorCode::pathFileAccess) << path;
        EXPECT_NE(std::string(error.what()).find("not a regular file"), std::string::npos) << error.what();
      }
      ::alarm(0);
    }
  }
  ::sigaction(SIGALRM, &before, nullptr);
  EXPECT_TRUE(std::filesystem::is_fifo(pipe));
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
  FilesFixture f(1);  // every read goes to the file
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
