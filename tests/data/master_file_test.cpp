#include "data/master_file.h"

#include <gtest/gtest.h>

#include "app/run.h"
#include "support/test_run.h"

namespace addrlist {
namespace {

using testing::TestPlatform;

TEST(MasterFile, EntryCountIsTheNumberOfWholeRecords) {
  const struct {
    std::size_t bytes;
    float entries;
  } cases[] = {{0, 0}, {254, 0}, {255, 1}, {600, 2}, {2550, 10}};
  for (const auto& c : cases) {
    TestPlatform p;
    p.folder.write("master.dat", std::string(c.bytes, 'x'));
    addrlist::Run run(p.console, p.printer, p.files, p.trap);
    run.context.masterFileName = p.folder.path("master.dat");
    openMasterFile(run);
    EXPECT_EQ(run.context.entryCount, c.entries) << c.bytes;
  }
}

TEST(MasterFile, BothViewsReadTheRecordReadLast) {
  TestPlatform p;
  std::string record(255, ' ');
  record[0] = 'F';
  record.replace(1, 25, "ACME HARDWARE SUPPLY CO. ");
  record.replace(26, 6, "INC.  ");
  record[243] = 28;
  p.folder.write("master.dat", record + std::string(255, 'L'));
  addrlist::Run run(p.console, p.printer, p.files, p.trap);
  run.context.masterFileName = p.folder.path("master.dat");
  openMasterFile(run);
  ASSERT_TRUE(readMasterRecord(run, 1));
  const auto lastRead = [&run] { return run.masterFile.record(); };
  EXPECT_EQ(fieldOf(lastRead(), StandardView::entryKind), "F");
  EXPECT_EQ(fieldOf(lastRead(), StandardView::nameKey), "ACME HARDWARE SUPPLY CO. ");
  // The first free line covers the name key and the first 6 bytes after it.
  EXPECT_EQ(fieldOf(lastRead(), FiveLineView::freeLine1), "ACME HARDWARE SUPPLY CO. INC.  ");
  EXPECT_EQ(fieldOf(lastRead(), StandardView::layoutMarker), "\x1c");
  ASSERT_TRUE(readMasterRecord(run, 2));
  EXPECT_EQ(fieldOf(lastRead(), StandardView::entryKind), "L");
  EXPECT_FALSE(readMasterRecord(run, 3));
  EXPECT_EQ(fieldOf(lastRead(), StandardView::entryKind), std::string(1, '\0'));
}

TEST(MasterFile, FieldsTileTheRecordInOrder) {
  const RecordField standard[] = {
      StandardView::entryKind,  StandardView::nameKey,     StandardView::otherText1,   StandardView::otherText2,
      StandardView::street,     StandardView::city,        StandardView::state,        StandardView::zipCode,
      StandardView::areaCode,   StandardView::phoneNumber, StandardView::userField1,   StandardView::userField2,
      StandardView::userField3, StandardView::entryDate,   StandardView::userField4,   StandardView::userField5,
      StandardView::userField6, StandardView::layoutMarker, StandardView::entryStatus, StandardView::userField7,
      StandardView::trailingField};
  std::size_t next = 1;
  for (const RecordField& field : standard) {
    EXPECT_EQ(field.position, next);
    next = field.position + field.width;
  }
  EXPECT_EQ(next, 256u);
  const RecordField fiveLine[] = {FiveLineView::freeLine1, FiveLineView::freeLine2, FiveLineView::freeLine3,
                                  FiveLineView::freeLine4, FiveLineView::freeLine5};
  next = 2;
  for (const RecordField& field : fiveLine) {
    EXPECT_EQ(field.position, next);
    next = field.position + field.width;
  }
  EXPECT_EQ(next, StandardView::userField1.position);
}

}  // namespace
}  // namespace addrlist
