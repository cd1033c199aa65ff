/*
 * Feeds terminal input bytes to a KeyDecoder and compares the keys that come out. Input goes in
 * through feed and leaves through takeKeys, whose flag says whether an unfinished sequence is to
 * be settled now or held for more bytes. The table covers input that arrives whole, and the last
 * test input cut in the middle of a sequence or character.
 */
#include "tty/key_decoder.h"

#include <gtest/gtest.h>

#include <vector>

namespace addrlist {
namespace {

std::vector<Key> decodeAll(std::string_view bytes) {
  KeyDecoder decoder;
  decoder.feed(bytes);
  std::vector<Key> keys;
  // True settles what is left over: an Esc on its own becomes byte 27 instead of waiting for a
  // sequence.
  decoder.takeKeys(true, keys);
  return keys;
}

TEST(KeyDecoder, EachInputIsOneKey) {
  const Key f1 = Key::functionKey1();
  const Key other = Key::other();
  const struct {
    const char* bytes;
    std::vector<Key> keys;
  } cases[] = {
      {"\x1bOP", {f1}},
      {"\x1b[11~", {f1}},
      {"\x1b[[A", {f1}},
      {"\x1b[A", {other}},            // an arrow
      {"\x1b[[B", {other}},           // F2 on the Linux console
      {"\x1bOQ", {other}},            // F2
      {"\x1b[1;5P", {other}},         // Ctrl-F1 is not F1
      {"\x1b[15~", {other}},
      {"\r", {Key::ofByte(13)}},
      {"\n", {Key::ofByte(13)}},
      {"\x7f", {Key::ofByte(8)}},
      {"\b", {Key::ofByte(8)}},
      {"sS", {Key::ofByte('s'), Key::ofByte('S')}},
      {"\xc3\xa9", {Key::ofByte(130)}},          // é
      {"\xe2\x98\xba", {Key::ofByte(1)}},        // the smiling face of byte 1
      {"\xe2\x82\xac", {other}},                 // € is not in code page 437
      {"\xff", {other}},                         // not UTF-8
      {"\x1b", {Key::ofByte(27)}},               // Esc on its own
      {"\x1bS", {Key::ofByte(27), Key::ofByte('S')}},
      {"a\x1bOPb", {Key::ofByte('a'), f1, Key::ofByte('b')}},
  };
  for (const auto& c : cases) EXPECT_EQ(decodeAll(c.bytes), c.keys) << testing::PrintToString(std::string(c.bytes));
}

TEST(KeyDecoder, ASequenceSplitAcrossReadsWaitsForItsRest) {
  KeyDecoder decoder;
  std::vector<Key> keys;
  decoder.feed("x\x1bO");
  decoder.takeKeys(false, keys);
  EXPECT_EQ(keys, std::vector<Key>{Key::ofByte('x')});
  EXPECT_TRUE(decoder.hasPartialSequence());
  decoder.feed("P");
  decoder.takeKeys(false, keys);
  EXPECT_EQ(keys, (std::vector<Key>{Key::ofByte('x'), Key::functionKey1()}));
  EXPECT_FALSE(decoder.hasPartialSequence());

  // The first of the two UTF-8 bytes of é gives no key, so the count stays at 2 until the second
  // completes it as byte 130.
  decoder.feed("\xc3");
  decoder.takeKeys(false, keys);
  EXPECT_EQ(keys.size(), 2u);
  decoder.feed("\xa9");
  decoder.takeKeys(false, keys);
  EXPECT_EQ(keys.back(), Key::ofByte(130));
}

}  // namespace
}  // namespace addrlist
