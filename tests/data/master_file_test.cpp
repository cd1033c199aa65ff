/*
 * Checks that the field tables of both record layouts leave no gap and no overlap, by requiring
 * each field to start where the one before it ends.
 */
#include "data/master_file.h"

#include <gtest/gtest.h>

namespace addrlist {
namespace {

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
  // Positions count from 1, so a next position of 256 means a record of 255 bytes.
  EXPECT_EQ(next, 256u);
  const RecordField fiveLine[] = {FiveLineView::freeLine1, FiveLineView::freeLine2, FiveLineView::freeLine3,
                                  FiveLineView::freeLine4, FiveLineView::freeLine5};
  // Byte 1 is the entry kind in both layouts.
  next = 2;
  for (const RecordField& field : fiveLine) {
    EXPECT_EQ(field.position, next);
    next = field.position + field.width;
  }
  // From userField1 on both layouts agree, so the layout marker can be read before the layout is
  // known.
  EXPECT_EQ(next, StandardView::userField1.position);
}

}  // namespace
}  // namespace addrlist
