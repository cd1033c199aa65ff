#include "tty/glyph_stand_ins.h"

#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "device/shared_operations.h"
#include "tty/ansi_renderer.h"

namespace addrlist {
namespace {

const std::regex kOwnSequence("\x1b\\[[0-9;?]*[A-Za-z]");

std::string drawnText(ScreenModel& screen, TerminalCharset charset) {
  AnsiRenderer renderer(charset);
  std::string output;
  renderer.render(screen, output);
  return std::regex_replace(output, kOwnSequence, "");
}

TEST(GlyphStandIns, CodesetNamesAreReadAsTheLocaleSpellsThem) {
  EXPECT_EQ(charsetOfCodeset("UTF-8"), TerminalCharset::Utf8);
  EXPECT_EQ(charsetOfCodeset("utf8"), TerminalCharset::Utf8);
  EXPECT_EQ(charsetOfCodeset("ISO-8859-1"), TerminalCharset::Latin1);
  EXPECT_EQ(charsetOfCodeset("ANSI_X3.4-1968"), TerminalCharset::Ascii);
  EXPECT_EQ(charsetOfCodeset("ISO-8859-15"), TerminalCharset::Ascii);
}

TEST(GlyphStandIns, EachByteHasAStandInTheSetCanShow) {
  struct Case {
    unsigned char byte;
    unsigned char ascii;
    unsigned char latin1;
  };
  const Case cases[] = {
      {'A', 'A', 'A'},   {0, ' ', ' '},      {196, '-', '-'},    {205, '-', '-'},  {179, '|', '|'},
      {186, '|', '|'},   {201, '+', '+'},    {202, '+', '+'},    {217, '+', '+'},  {219, '#', '#'},
      {176, '#', '#'},   {17, '<', '<'},     {27, '<', '<'},     {130, 'e', 0xE9}, {154, 'U', 0xDC},
      {156, '?', 0xA3},  {227, '?', '?'},    {1, '?', '?'},      {127, '?', '?'},  {255, ' ', 0xA0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(standInOf(c.byte, TerminalCharset::Ascii), c.ascii) << int(c.byte);
    EXPECT_EQ(standInOf(c.byte, TerminalCharset::Latin1), c.latin1) << int(c.byte);
  }
}

TEST(GlyphStandIns, NoByteBecomesAControlByte) {
  for (int b = 0; b < 256; ++b) {
    const unsigned char ascii = standInOf(static_cast<unsigned char>(b), TerminalCharset::Ascii);
    EXPECT_TRUE(ascii >= 32 && ascii < 127) << b;
    const unsigned char latin1 = standInOf(static_cast<unsigned char>(b), TerminalCharset::Latin1);
    EXPECT_TRUE((latin1 >= 32 && latin1 < 127) || latin1 >= 160) << b;
  }
}

// The rows as a terminal of the set shows them: the first rows' text,
// each 80 columns.
std::string firstRows(const std::string& drawn, int rows) { return drawn.substr(0, static_cast<std::size_t>(rows) * 80); }

TEST(GlyphStandIns, TheRendererDrawsBoxLinesAndTheEnterSymbolInAscii) {
  ScreenModel screen;
  screen.writeLine("\xc9\xcd\xcd\xbb");
  screen.writeLine("\xba""AB\xba SCREEN:\x11\xc4\xc4\xd9 x\xc4\xd9");
  const std::string drawn = drawnText(screen, TerminalCharset::Ascii);
  // The Enter picture as a whole is "<-' "; a lone line and corner are
  // drawn cell by cell.
  EXPECT_EQ(firstRows(drawn, 2), "+--+" + std::string(76, ' ') + "|AB| SCREEN:<-'  x-+" + std::string(60, ' '));
}

TEST(GlyphStandIns, ACellThatChangesAroundTheEnterSymbolIsDrawnAgain) {
  ScreenModel screen;
  screen.write("\x11\xc4\xc4\xd9");
  AnsiRenderer renderer(TerminalCharset::Ascii);
  std::string output;
  renderer.render(screen, output);
  // The picture broken up: its cells are drawn cell by cell, "X--+". The
  // third and fourth cells are sent again though the model changed only
  // in the first; the second shows '-' either way.
  screen.locate(1, 1, false);
  screen.write("X");
  output.clear();
  renderer.render(screen, output);
  EXPECT_EQ(std::regex_replace(output, kOwnSequence, ""), "X-+");
  EXPECT_NE(output.find("\x1b[1;3H-+"), std::string::npos) << output;
}

TEST(GlyphStandIns, AUtf8TerminalGetsTheGlyphs) {
  ScreenModel screen;
  screen.write("\xc9\x11\xc4\xc4\xd9");
  EXPECT_TRUE(drawnText(screen, TerminalCharset::Utf8).starts_with("\u2554\u25c4\u2500\u2500\u2518 "));
}

}  // namespace
}  // namespace addrlist
