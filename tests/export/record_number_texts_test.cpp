#include "export/record_number_texts.h"

#include <gtest/gtest.h>

#include <string>

#include "export/entry_uid.h"

namespace addrlist {
namespace {

// Counted up one at a time past the carries of five decimal and four
// hexadecimal digits, and by steps, each text is the number's.
TEST(RecordNumberTexts, CountedUpTheyAreTheNumberInDecimalAndAsTheUidsLastPart) {
  RecordNumberTexts texts;
  EXPECT_EQ(texts.decimal(), "0");
  const std::string key(25, 'K');
  for (std::uint64_t n = 1; n <= 70'000; n += n % 1000 == 0 ? 7U : 1U) {
    texts.countUpTo(n);
    UidRoom room;
    ASSERT_EQ(texts.number(), n);
    ASSERT_EQ(texts.decimal(), std::to_string(n));
    ASSERT_EQ(texts.uidPart(), entryUid(n, key, room).substr(19)) << n;
  }
}

TEST(RecordNumberTexts, CountingUpToTheNumberItHoldsLeavesIt) {
  RecordNumberTexts texts;
  texts.countUpTo(99);
  texts.countUpTo(99);
  EXPECT_EQ(texts.decimal(), "99");
  EXPECT_EQ(texts.uidPart(), "8000-000000000063");
}

}  // namespace
}  // namespace addrlist
