/*
 * Checks that findFirstTwoMarks gives offsets from 0 and stops at two: \x0c at 2 and = at 4 count,
 * \xa6 at 7 does not.
 */
#include "data/name_marks.h"

#include <gtest/gtest.h>

#include <string>

namespace addrlist {
namespace {

TEST(NameMarks, TheMarksAreTheCodesThatDecode) {
  const std::string key = std::string("AB\x0c") + "C=D" + "\xe1\xa6";
  const FirstTwoMarks marks = findFirstTwoMarks(key);
  EXPECT_EQ(marks.count, 2);
  EXPECT_EQ(marks.at[0], 2U);
  EXPECT_EQ(marks.at[1], 4U);
  EXPECT_EQ(findFirstTwoMarks("no marks here at all, no").count, 0);
}

}  // namespace
}  // namespace addrlist
