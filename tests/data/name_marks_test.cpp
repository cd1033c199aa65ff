#include "data/name_marks.h"

#include <gtest/gtest.h>

#include <string>

namespace addrlist {
namespace {

// The block search must find what a look at every byte finds: every code
// at every place of a key of the field's 25 bytes, alone and after a
// first mark, and keys of every length around the blocks' 16 to 32.
TEST(NameMarks, TheBlockSearchFindsWhatALookAtEveryByteFinds) {
  for (int code = 0; code < 256; ++code) {
    for (std::size_t at = 0; at < 25; ++at) {
      std::string key(25, 'A');
      key[at] = static_cast<char>(code);
      ASSERT_EQ(findFirstTwoMarks(key), findFirstTwoMarksOneByOne(key)) << "code " << code << " at " << at;
      key[at / 2] = '\x05';
      ASSERT_EQ(findFirstTwoMarks(key), findFirstTwoMarksOneByOne(key)) << "code " << code << " at " << at << " after a mark";
    }
  }
  for (std::size_t length = 0; length <= 40; ++length) {
    for (std::size_t at = 0; at < length; ++at) {
      std::string key(length, 'z');
      key[at] = '\xa8';
      key[length - 1] = '<';
      ASSERT_EQ(findFirstTwoMarks(key), findFirstTwoMarksOneByOne(key)) << "length " << length << ", mark at " << at;
    }
  }
}

TEST(NameMarks, TheMarksAreTheCodesThatDecode) {
  const std::string key = std::string("AB\x0c") + "C=D" + "\xe1\xa6";
  const FirstTwoMarks marks = findFirstTwoMarksOneByOne(key);
  EXPECT_EQ(marks.count, 2);
  EXPECT_EQ(marks.at[0], 2U);
  EXPECT_EQ(marks.at[1], 4U);
  EXPECT_EQ(findFirstTwoMarksOneByOne("no marks here at all, no").count, 0);
}

}  // namespace
}  // namespace addrlist
