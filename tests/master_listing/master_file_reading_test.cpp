/*
 * Opens master files of known content and checks the entry count and the record buffer.
 * openMasterFile() needs the file name in the run's context and sets the count there;
 * readMasterRecord() then fetches a record by its number, counted from 1.
 */
#include "master_listing/master_file_reading.h"

#include <gtest/gtest.h>

#include "run/run.h"
#include "support/test_run.h"

namespace addrlist {
namespace {

using test_support::TestPlatform;

TEST(MasterFileReading, EntryCountIsTheNumberOfWholeRecords) {
  const struct {
    std::size_t bytes;
    float entries;
  } cases[] = {{0, 0}, {254, 0}, {255, 1}, {600, 2}, {2550, 10}};
  // A partial record at the end is not counted: 600 bytes hold two records of 255 and 90 bytes
  // left over.
  for (const auto& c : cases) {
    TestPlatform p;
    p.folder.write("master.dat", std::string(c.bytes, 'x'));
    addrlist::Run run(p.console, p.printer, p.files, p.trap);
    run.context.masterFileName = p.folder.path("master.dat");
    openMasterFile(run);
    EXPECT_EQ(run.context.entryCount, c.entries) << c.bytes;
  }
}

TEST(MasterFileReading, BothViewsReadTheRecordReadLast) {
  TestPlatform p;
  std::string record(255, ' ');
  record[0] = 'F';
  // Each replacement is as long as what it replaces, so later offsets stay put.
  record.replace(1, 25, "ACME HARDWARE SUPPLY CO. ");
  record.replace(26, 6, "INC.  ");
  record[243] = 28;
  p.folder.write("master.dat", record + std::string(255, 'L'));
  addrlist::Run run(p.console, p.printer, p.files, p.trap);
  run.context.masterFileName = p.folder.path("master.dat");
  openMasterFile(run);
  ASSERT_TRUE(readMasterRecord(run, 1));
  // Fetches the record anew at each call, so the checks follow the latest read.
  const auto lastRead = [&run] { return run.masterFile.record(); };
  EXPECT_EQ(fieldOf(lastRead(), StandardView::entryKind), "F");
  EXPECT_EQ(fieldOf(lastRead(), StandardView::nameKey), "ACME HARDWARE SUPPLY CO. ");
  // The first free line covers the name key and the first 6 bytes after it.
  EXPECT_EQ(fieldOf(lastRead(), FiveLineView::freeLine1), "ACME HARDWARE SUPPLY CO. INC.  ");
  EXPECT_EQ(fieldOf(lastRead(), StandardView::layoutMarker), "\x1c");
  ASSERT_TRUE(readMasterRecord(run, 2));
  EXPECT_EQ(fieldOf(lastRead(), StandardView::entryKind), "L");
  EXPECT_FALSE(readMasterRecord(run, 3));
  // A failed read leaves zero bytes, not the previous record. The string is built by count because
  // the literal "\0" would compare as empty.
  EXPECT_EQ(fieldOf(lastRead(), StandardView::entryKind), std::string(1, '\0'));
}

}  // namespace
}  // namespace addrlist
