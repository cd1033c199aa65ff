#include "export/entry_uid.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace addrlist {
namespace {

// The hash's published examples.
TEST(EntryUid, TheHashIsFnv1aOf64Bits) {
  EXPECT_EQ(fnv1aHash(""), 0xcbf29ce484222325u);
  EXPECT_EQ(fnv1aHash("a"), 0xaf63dc4c8601ec8cu);
  EXPECT_EQ(fnv1aHash("foobar"), 0x85944171f73967e8u);
  EXPECT_EQ(fnv1aHash("chongo was here!\n"), 0x46810940eff5f915u);
}

// Texts of whole steps of eight bytes and with a rest, as Python's loop of
// the published recipe gives them.
TEST(EntryUid, TheHashTakesEveryByteOfLongerTexts) {
  EXPECT_EQ(fnv1aHash("abcdefgh"), 0x25da8c1836a8d66du);
  EXPECT_EQ(fnv1aHash("abcdefghi"), 0xfb321124e0e3a8ccu);
  EXPECT_EQ(fnv1aHash("FISHER MICHAEL R         "), 0x5dfb3fe47efe8eb9u);
}

// The values are those that the recipe of the documentation gives in
// Python, whose uuid module reads them as version 8 of the RFC's variant.
TEST(EntryUid, IsMadeOfTheNameKeysHashAndTheRecordNumber) {
  const std::string key = std::string("FISHE\xac" "MICHAE\xa6" "R") + std::string(11, ' ');
  const std::string otherKey = std::string("FISHE\xac" "MICHAE\xa6" "S") + std::string(11, ' ');
  const struct {
    std::uint64_t recordNumber;
    std::string key;
    const char* uid;
  } cases[] = {
      {7, key, "3a768d15-fa82-8548-8000-000000000007"},
      {8, key, "3a768d15-fa82-8548-8000-000000000008"},
      {7, otherKey, "2d09a277-893a-8f21-8000-000000000007"},
      {(std::uint64_t{1} << 62) - 1, key, "3a768d15-fa82-8548-bfff-ffffffffffff"},
  };
  for (const auto& c : cases) {
    UidRoom room;
    EXPECT_EQ(entryUid(c.recordNumber, c.key, room), c.uid) << c.recordNumber << " " << c.key;
  }
}

}  // namespace
}  // namespace addrlist
