/*
 * Checks how a listing's required files are tested before it runs, using real files in the
 * fixture's temporary folder. A master or index file that is absent, or is no file of records,
 * must bring a message, a wait for one key and the fileMissing flag; a file with content must
 * bring none of these. The tests look at the folder again afterwards, because what a check
 * deletes, creates or leaves alone matters as much as what it shows. A missing index header is
 * handled differently: its report leaves the run.
 */
#include "dialogs/required_files.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include "support/test_run.h"

namespace addrlist {
namespace {

using test_support::pollKey;
using test_support::rowsAt;
using test_support::RunFixture;
using test_support::screenRows;

const std::string kReturnPrompt = "PRESS  ANY  KEY TO RETURN TO THE MAIN-MENU.";

class RequiredFilesTest : public RunFixture, public ::testing::Test {
 protected:
  // Only names are set and no file is made, so a test starts with all three files absent unless it
  // writes one. The queued key answers the wait of a report; where no report is due it must still
  // be there at the end.
  void SetUp() override {
    run.context.masterFileName = p.folder.path("master.dat");
    run.context.indexFileName = p.folder.path("index.dat");
    run.context.indexHeaderFileName = p.folder.path("index.hdr");
    // The option title is on row 1 when a check runs.
    p.console.writeLine("TITLE");
    p.terminal.type("k");
  }
};

TEST_F(RequiredFilesTest, AnAbsentOrEmptyMasterFileIsReportedAndLeavesNoFile) {
  for (const bool empty : {false, true}) {
    // This local fixture does not go through SetUp, so the name, the title and the key are set
    // again here.
    RunFixture f;
    f.run.context.masterFileName = f.p.folder.path("master.dat");
    if (empty) f.p.folder.write("master.dat", "");
    f.p.console.writeLine("TITLE");
    f.p.terminal.type("k");
    checkMasterFile(f.run);
    EXPECT_EQ(screenRows(f.p.screen),
              rowsAt({{1, "TITLE"}, {6, " THE MASTER-FILE TO BE PRINTED IS NOT ON DISK."}, {9, kReturnPrompt}}));
    // The message begins with a blank, so its first letter is in column 2.
    EXPECT_EQ(f.p.screen.cell(6, 2), (Cell{'T', 16, 7}));
    EXPECT_EQ(f.p.terminal.beeps(), 3);
    EXPECT_EQ(f.run.keyIn, "k");
    EXPECT_TRUE(f.run.context.fileMissing);
    // For the absent case this shows that looking for the file did not create it; for the empty
    // case, that the empty file was removed.
    EXPECT_FALSE(f.p.folder.exists("master.dat")) << (empty ? "empty" : "absent");
  }
}

// A named pipe or a device is no file of records: it is reported as
// missing, and it is not deleted (as root, "/dev/null" would be).
TEST_F(RequiredFilesTest, ANamedPipeOrDeviceIsReportedMissingAndLeftAlone) {
  const struct {
    const char* kind;
    std::string name;
  } cases[] = {{"named pipe", "pipe"}, {"device", "/dev/null"}};
  for (const auto& c : cases) {
    RunFixture f;
    std::string path = c.name;
    if (c.name == "pipe") {
      path = f.p.folder.path("pipe");
      // Nobody writes to this pipe, so a check that opened it for reading in the ordinary way
      // would block instead of failing.
      ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
    }
    // Both names are tried in one fixture, by pointer, so that the address tells below which check
    // belongs to the name.
    for (std::string* name : {&f.run.context.masterFileName, &f.run.context.indexFileName}) {
      *name = path;
      // Without this reset the second check would pass on the flag raised by the first. Each
      // report also needs a key of its own.
      f.run.context.fileMissing = false;
      f.p.terminal.type("k");
      if (name == &f.run.context.masterFileName) {
        checkMasterFile(f.run);
      } else {
        checkIndexFile(f.run);
      }
      EXPECT_TRUE(f.run.context.fileMissing) << c.kind;
      struct stat info {};
      EXPECT_EQ(::lstat(path.c_str(), &info), 0) << c.kind << " is gone";
    }
    EXPECT_TRUE(requiredFileMissing(f.run, path)) << c.kind << " as the index header";
  }
}

TEST_F(RequiredFilesTest, AnAbsentIndexFileIsReported) {
  checkIndexFile(run);
  EXPECT_EQ(screenRows(p.screen),
            rowsAt({{1, "TITLE"}, {6, " THE SORTED-NAME INDEX-FILE TO BE PRINTED IS NOT ON DISK."}, {9, kReturnPrompt}}));
  EXPECT_TRUE(run.context.fileMissing);
  EXPECT_FALSE(p.folder.exists("index.dat"));
}

TEST_F(RequiredFilesTest, AFileWithContentPassesSilentlyAndIsNotTouched) {
  p.folder.write("master.dat", "x");  // less than one record still counts
  const std::string path = p.folder.path("master.dat");
  ::chmod(path.c_str(), 0444);
  struct stat before {};
  ::stat(path.c_str(), &before);
  checkMasterFile(run);
  // Taken before the file is read back below, as that read could itself move the access time.
  struct stat after {};
  ::stat(path.c_str(), &after);
  EXPECT_EQ(screenRows(p.screen), rowsAt({{1, "TITLE"}}));
  EXPECT_FALSE(run.context.fileMissing);
  EXPECT_EQ(p.terminal.beeps(), 0);
  EXPECT_EQ(before.st_mtim.tv_nsec, after.st_mtim.tv_nsec);
  EXPECT_EQ(before.st_atim.tv_nsec, after.st_atim.tv_nsec);
  EXPECT_EQ(p.folder.read("master.dat"), "x");
  // The key queued by SetUp is still waiting, so the check did not stop for one.
  EXPECT_EQ(pollKey(p.console), Key::ofByte('k')) << "no key was taken";
}

TEST_F(RequiredFilesTest, FileMissingHandedOverStaysWhenTheFileIsPresent) {
  run.context.fileMissing = true;
  p.folder.write("index.dat", "entries");
  checkIndexFile(run);
  // A present file does not clear the flag, so a file found missing earlier is not forgotten when
  // a later check succeeds.
  EXPECT_TRUE(run.context.fileMissing);
}

TEST_F(RequiredFilesTest, AMissingIndexHeaderHasItsOwnTwoRowScreenAndReturns) {
  // This report starts on row 1, so the title written by SetUp has to go first.
  p.console.clear();
  EXPECT_EQ(leaveOf([&] { reportMissingIndexHeader(run); }), false);
  const std::string row1 = " A NECESSARY FILE IS MISSING. CANNOT PROCEED. SUGGEST YOU CREATE THIS FILE BY";
  const std::string row2 = " PERFORMING OPTION-#-3, THEN RETURN TO PERFORM THIS OPTION-#-12, AGAIN.";
  EXPECT_EQ(screenRows(p.screen), rowsAt({{1, row1}, {2, row2}, {4, kReturnPrompt}}));
  // The texts are 77 and 71 characters long, yet the background reaches column 78 on both rows.
  // The one and seven coloured blanks after them do not show in the row texts, so the cells are
  // checked.
  for (int c = 1; c <= 78; ++c) {
    EXPECT_EQ(p.screen.cell(1, c).background, 7) << c;
    EXPECT_EQ(p.screen.cell(2, c).background, 7) << c;
  }
  EXPECT_EQ(p.screen.cell(1, 79).background, 0);
  EXPECT_EQ(p.terminal.beeps(), 3);
  EXPECT_FALSE(run.context.fileMissing);
}

}  // namespace
}  // namespace addrlist
