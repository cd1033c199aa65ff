/*
 * Checks the two steps that make a vCard line: putVcardText turns record bytes into escaped UTF-8,
 * and putFoldedLine breaks a finished line into physical lines of at most 75 octets. Both write
 * into room sized beforehand by the caller and return the end of what they wrote. Folding is
 * checked by undoing it and comparing with the line that went in.
 */
#include "export/vcard_lines.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "device/cp437.h"

namespace addrlist {
namespace {

TEST(VcardLines, EscapesBackslashCommaAndSemicolon) {
  const struct {
    std::string text;
    std::string value;
  } cases[] = {
      {"PLAIN", "PLAIN"},
      {"SMITH, JOHN", "SMITH\\, JOHN"},
      {"A;B;", "A\\;B\\;"},
      {"C:\\DOS", "C:\\\\DOS"},
      {",;\\", "\\,\\;\\\\"},
      // Byte 10 is shown as its glyph, so it is no newline to escape.
      {"A\nB", "A\u25D9B"},
      {"\x9c 5", "\u00A3 5"},
  };
  for (const auto& c : cases) {
    // Room for the worst case, in which each byte becomes the longest glyph. An escape needs only
    // two octets, so ",;\" takes 6 of its room, and the resize below cuts off the rest.
    std::string value(c.text.size() * cp437::kLongestGlyph, '\0');
    value.resize(static_cast<std::size_t>(putVcardText(value.data(), c.text) - value.data()));
    EXPECT_EQ(value, c.value) << c.text;
  }
}

// The physical lines of folded text, each without its CR LF.
std::vector<std::string> physicalLines(const std::string& folded) {
  std::vector<std::string> lines;
  std::size_t from = 0;
  for (std::size_t end = folded.find("\r\n"); end != std::string::npos; end = folded.find("\r\n", from)) {
    lines.push_back(folded.substr(from, end - from));
    from = end + 2;
  }
  // Anything left after the last CR LF would make from smaller than the size.
  EXPECT_EQ(from, folded.size()) << "the text ends with CR LF";
  return lines;
}

// UTF-8 bytes after the first of a character have the form 10xxxxxx: é is C3 A9, and A9 masked
// with C0 gives 80.
bool isContinuationByte(char ch) { return (static_cast<unsigned char>(ch) & 0xC0) == 0x80; }

TEST(VcardLines, FoldsAt75OctetsBetweenCharacters) {
  const std::string twoOctets = "\u00E9";    // é
  const std::string threeOctets = "\u2550";  // ═
  std::string mixed;
  for (int i = 0; i < 40; ++i) mixed += "a" + twoOctets + threeOctets;
  const struct {
    const char* what;
    std::string line;
    // The first physical line holds 75 octets of the text, later ones 74 after their leading
    // blank. "NOTE:" and 300 letters are 305 octets: 75, three times 74 and a rest of 8 make five
    // lines.
    std::size_t physicalLines;
  } cases[] = {
      {"75 octets stay one line", "NOTE:" + std::string(70, 'x'), 1},
      {"76 octets are folded", "NOTE:" + std::string(71, 'x'), 2},
      {"a long ASCII line", "NOTE:" + std::string(300, 'x'), 5},
      {"a three-octet character across the 75th octet", "NOTE:" + std::string(69, 'x') + threeOctets + "yz", 2},
      {"two-octet characters only", "NOTE:" + [&] {
         std::string text;
         for (int i = 0; i < 100; ++i) text += twoOctets;
         return text;
       }(), 3},
      {"one, two and three octets mixed", "NOTE:" + mixed, 4},
  };
  for (const auto& c : cases) {
    // The length passed includes the line's own CR LF. The result is an upper limit, so fewer
    // octets may be written.
    const std::size_t room = foldedLength(c.line.size() + kVcardLineEnd.size());
    std::string out(room, '\0');
    const auto written = static_cast<std::size_t>(putFoldedLine(out.data(), c.line) - out.data());
    ASSERT_LE(written, room) << c.what;
    out.resize(written);
    const std::vector<std::string> lines = physicalLines(out);
    EXPECT_EQ(lines.size(), c.physicalLines) << c.what;
    std::string unfolded;
    for (std::size_t i = 0; i < lines.size(); ++i) {
      const std::string& line = lines[i];
      EXPECT_LE(line.size(), kLongestVcardLine) << c.what << ", line " << i;
      if (i == 0) {
        unfolded = line;
        continue;
      }
      // Stops the test before line[1] is read from a line that has only its blank.
      ASSERT_GE(line.size(), 2u) << c.what;
      EXPECT_EQ(line[0], ' ') << c.what;
      EXPECT_FALSE(isContinuationByte(line[1])) << c.what << ": line " << i << " begins inside a character";
      // Only the one blank that folding added is removed; blanks of the text itself must survive.
      unfolded += line.substr(1);
    }
    EXPECT_EQ(unfolded, c.line) << c.what;
  }
}

}  // namespace
}  // namespace addrlist
