/*
 * Pins down two basic steps for plain text. isPlainWithout accepts a text only if its bytes are
 * all 32 to 126 and none is a mark given as a template argument; putText copies a text into room
 * that the caller provides and returns the place just past it.
 */
#include "export/plain_text.h"

#include <gtest/gtest.h>

#include <string>

namespace addrlist {
namespace {

TEST(PlainText, PlainIsBytes32To126WithoutTheMarks) {
  const std::string longPlain(100, 'x');
  const struct {
    const char* what;
    std::string text;
    bool plain;
  } cases[] = {
      {"empty", "", true},
      {"ASCII from blank to tilde", " !#$%&'()*+-./09:<=>?@AZ[]^_`az{|}~", true},
      {"byte 31", "A\x1f", false},
      {"byte 127", "A\x7f", false},
      {"byte 128", "A\x80", false},
      {"byte 255", "A\xff", false},
      {"byte 0", std::string("A\0", 2), false},
      {"a quote mark", "SAY \"HI\"", false},
      {"a comma mark", "SMITH, JOHN", false},
      {"a semicolon, which is no mark here", "A;B", true},
      // Texts of many blocks: an odd byte is found at any place.
      {"long and plain", longPlain, true},
      {"odd byte first of a long text", "\x82" + longPlain, false},
      {"odd byte in the middle", longPlain.substr(0, 50) + "\x1b" + longPlain.substr(50), false},
      {"odd byte last of a long text", longPlain + "\x9c", false},
      {"mark last of a long text", longPlain + ",", false},
  };
  for (const auto& c : cases) EXPECT_EQ((isPlainWithout<'"', ','>(c.text)), c.plain) << c.what;
}

TEST(PlainText, WithoutMarksOnlyTheBytesCount) {
  EXPECT_TRUE(isPlainWithout<>("A,B;C\"D\\E"));
  // With no marks given the byte range still applies: 0x82 is 130, above 126.
  EXPECT_FALSE(isPlainWithout<>("A\x82"));
}

TEST(PlainText, PutTextWritesTheTextAndSaysWhereItEnds) {
  for (const std::string text : {"", "A", "ABC", "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789"}) {
    // The four spare dashes show that nothing is written past the text, not even a closing NUL:
    // "ABC" must give "ABC----" and an end at 3.
    std::string out(text.size() + 4, '-');
    char* const end = putText(out.data(), text);
    EXPECT_EQ(static_cast<std::size_t>(end - out.data()), text.size());
    EXPECT_EQ(out, text + "----");
  }
}

}  // namespace
}  // namespace addrlist
