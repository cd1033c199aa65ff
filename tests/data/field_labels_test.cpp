/*
 * Checks how the seven user field labels are read from a label file, with built-in defaults for
 * what the file does not supply. loadFieldLabels creates a missing file, while readFieldLabels
 * leaves the disk as it is; for an existing file both give the same labels. The fixture supplies
 * the file layer and a temporary folder for the label files.
 */
#include "data/field_labels.h"

#include <gtest/gtest.h>

#include "data/record_files.h"
#include <filesystem>
#include "support/test_run.h"

namespace addrlist {
namespace {

using test_support::TemporaryFolder;

struct LabelFixture {
  // An empty name is passed on unchanged, since joining it to the folder would make it a path.
  FieldLabels load(const std::string& name) { return loadFieldLabels(files, name.empty() ? name : folder.path(name)); }
  TrapSlot trap;
  PosixFileStore store;
  // Declared after trap and store because members are initialised in declaration order and this
  // one is built from both.
  RecordFiles files{store, trap};
  TemporaryFolder folder;
};

// A label record: byte 1, seven slots of 20 label bytes and 3 others, byte 163.
std::string labelRecord() {
  // The length comes to 1 + 7 * 23 + 1 = 163 bytes.
  std::string record = "#";
  for (int i = 1; i <= 7; ++i) {
    std::string label = "Label-" + std::to_string(i);
    record += label + std::string(20 - label.size(), '.') + "xyz";
  }
  record += "#";
  return record;
}

TEST(FieldLabels, AnEmptyOrMissingFileGivesTheDefaults) {
  const FieldLabels defaults = defaultFieldLabels();
  EXPECT_EQ(defaults[1], "Comments.......(17).");
  EXPECT_EQ(defaults[7], "Account-No......(8).");
  // Labels are counted from 1, so the loops leave out index 0.
  for (int i = 1; i <= 7; ++i) EXPECT_EQ(defaults[static_cast<std::size_t>(i)].size(), 20u);

  LabelFixture f;
  f.folder.write("empty.dat", "");
  EXPECT_EQ(f.load("empty.dat"), defaults);
  EXPECT_EQ(f.load("missing.dat"), defaults);
  EXPECT_TRUE(f.folder.exists("missing.dat")) << "the open creates a missing label file and leaves it";
  EXPECT_EQ(f.load(""), defaults);
}

TEST(FieldLabels, ReadingWithoutChangesLeavesAMissingFileMissing) {
  LabelFixture f;
  EXPECT_EQ(readFieldLabels(f.files, f.folder.path("missing.dat")), defaultFieldLabels());
  EXPECT_FALSE(f.folder.exists("missing.dat"));
  f.folder.write("labels.dat", labelRecord());
  EXPECT_EQ(readFieldLabels(f.files, f.folder.path("labels.dat")), f.load("labels.dat"));
  std::filesystem::create_directory(f.folder.path("folder"));
  // A folder stands for the unreadable file: this error reaches the caller and is not covered up
  // by defaults.
  EXPECT_THROW(readFieldLabels(f.files, f.folder.path("folder")), PlatformError) << "a label file that cannot be read";
}

TEST(FieldLabels, OneRecordGivesSevenLabelsAndIgnoresTheBytesBetween) {
  LabelFixture f;
  ASSERT_EQ(labelRecord().size(), kLabelRecordLength);
  f.folder.write("labels.dat", labelRecord() + labelRecord());
  const FieldLabels labels = f.load("labels.dat");
  // Label i starts at offset 1 + 23 * (i - 1), so the xyz after each label must not show up.
  for (int i = 1; i <= 7; ++i) {
    std::string expected = "Label-" + std::to_string(i);
    expected += std::string(20 - expected.size(), '.');
    EXPECT_EQ(labels[static_cast<std::size_t>(i)], expected) << i;
  }
  // Label 3 is record positions 48 to 67.
  EXPECT_EQ(labels[3], labelRecord().substr(47, 20));
}

TEST(FieldLabels, AShortFileGivesTheLabelsItHoldsWholeAndDefaultsForTheRest) {
  LabelFixture f;
  // Label 3 takes offsets 47 to 66, so a cut at 60 leaves 13 of its 20 bytes, and the whole label
  // falls back to its default.
  f.folder.write("short.dat", labelRecord().substr(0, 60));  // labels 1 and 2 whole, 3 cut
  const FieldLabels labels = f.load("short.dat");
  const FieldLabels defaults = defaultFieldLabels();
  EXPECT_EQ(labels[1], labelRecord().substr(1, 20));
  EXPECT_EQ(labels[2], labelRecord().substr(24, 20));
  for (std::size_t i = 3; i <= 7; ++i) EXPECT_EQ(labels[i], defaults[i]) << i;
}

}  // namespace
}  // namespace addrlist
