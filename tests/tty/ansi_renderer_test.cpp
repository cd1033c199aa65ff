/*
 * Renders small screens through AnsiRenderer and checks the bytes it would send to a terminal. A
 * test fills a ScreenModel, lets a renderer append to a string, and then looks at the text left
 * once the escape sequences are stripped, at the sequences themselves, or at both. The renderer
 * remembers what it drew last, so tests of changes use the same renderer twice, while the colour
 * tests take a fresh one for each case.
 */
#include "tty/ansi_renderer.h"

#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "device/cp437.h"

namespace addrlist {
namespace {

// The renderer's own sequences: CSI with digits, ';' and '?' and a letter.
const std::regex kOwnSequence("\x1b\\[[0-9;?]*[A-Za-z]");

std::string withoutOwnSequences(const std::string& output) { return std::regex_replace(output, kOwnSequence, ""); }

// A screen whose cells hold the bytes 0 to 255 in order, then blanks.
ScreenModel screenOfAllBytes() {
  ScreenModel screen;
  for (int b = 0; b < 256; ++b) {
    const char byte = static_cast<char>(b);
    // Passed with an explicit length of one, since byte 0 would otherwise end the text before it
    // starts.
    screen.write(std::string_view(&byte, 1));
  }
  return screen;
}

TEST(AnsiRenderer, DrawsEveryByteAsItsGlyphAndNothingRaw) {
  ScreenModel screen = screenOfAllBytes();
  AnsiRenderer renderer;
  std::string output;
  renderer.render(screen, output);

  std::string expected;
  for (int r = 1; r <= ScreenModel::kRows; ++r) {
    for (int c = 1; c <= ScreenModel::kColumns; ++c) expected += cp437::glyphUtf8(screen.cell(r, c).byte);
  }
  const std::string text = withoutOwnSequences(output);
  EXPECT_EQ(text, expected);
  // The cell holding byte 27 drew an arrow: no ESC is left once the
  // renderer's own sequences are taken out, nor any other control byte.
  for (char ch : text) EXPECT_GE(static_cast<unsigned char>(ch), 0x20) << "raw control byte in the output";
  EXPECT_NE(text.find("\u2190"), std::string::npos);
  EXPECT_EQ(expected.substr(0, 1), " ");  // byte 0 draws as a blank
}

TEST(AnsiRenderer, SendsOnlyWhatChanged) {
  ScreenModel screen;
  AnsiRenderer renderer;
  std::string first;
  renderer.render(screen, first);

  std::string unchanged;
  renderer.render(screen, unchanged);
  EXPECT_EQ(withoutOwnSequences(unchanged), "");

  screen.locate(7, 10, true);
  screen.write("Hi");
  std::string changed;
  renderer.render(screen, changed);
  EXPECT_EQ(withoutOwnSequences(changed), "Hi");
  EXPECT_NE(changed.find("\x1b[7;10H"), std::string::npos);
}

TEST(AnsiRenderer, ClearingTheModelClearsTheTerminalAndRedraws) {
  ScreenModel screen;
  AnsiRenderer renderer;
  std::string first;
  renderer.render(screen, first);
  // The cells were blank before as well, so the 80 x 25 = 2000 blanks expected below show that a
  // clear makes the renderer send cells whose content is the same.
  screen.clear();
  std::string output;
  renderer.render(screen, output);
  EXPECT_NE(output.find("\x1b[2J"), std::string::npos);
  EXPECT_EQ(withoutOwnSequences(output), std::string(80 * 25, ' '));
}

TEST(AnsiRenderer, ColoursMapToTheAnsiPalette) {
  // 0 resets first, 30 to 37 and 90 to 97 are the normal and bright foregrounds, 40 to 47 the
  // backgrounds and 5 is blink: brown gives 33 and yellow its bright form, 93.
  const struct {
    Ink foreground;
    Colour background;
    const char* sequence;
  } cases[] = {
      {Colour::white, Colour::black, "\x1b[0;37;40m"},   {Colour::yellow, Colour::black, "\x1b[0;93;40m"},   {Colour::blue, Colour::red, "\x1b[0;34;41m"},
      {Colour::brightRed, Colour::black, "\x1b[0;91;40m"},  {blinking(Colour::brightWhite), Colour::black, "\x1b[0;5;97;40m"}, {blinking(Colour::black), Colour::white, "\x1b[0;5;30;47m"},
      {Colour::brown, Colour::cyan, "\x1b[0;33;46m"},
  };
  for (const auto& c : cases) {
    ScreenModel screen;
    screen.setColours(c.foreground, c.background);
    screen.write("x");
    AnsiRenderer renderer;
    std::string output;
    renderer.render(screen, output);
    EXPECT_NE(output.find(std::string(c.sequence) + "x"), std::string::npos) << int{c.foreground.number()} << " on " << static_cast<int>(c.background);
  }
}

// Foreground brightness is lost here: white and bright white on black both give a plain reset,
// while black on white turns into reverse video, 7.
TEST(AnsiRenderer, WithoutColoursOnlyReverseVideoAndBlinkRemain) {
  const struct {
    Ink foreground;
    Colour background;
    const char* sequence;
  } cases[] = {
      {Colour::white, Colour::black, "\x1b[0m"}, {Colour::brightWhite, Colour::black, "\x1b[0m"}, {Colour::black, Colour::white, "\x1b[0;7m"}, {blinking(Colour::brightWhite), Colour::black, "\x1b[0;5m"}, {blinking(Colour::black), Colour::white, "\x1b[0;5;7m"},
  };
  for (const auto& c : cases) {
    ScreenModel screen;
    screen.setColours(c.foreground, c.background);
    screen.write("x");
    AnsiRenderer renderer;
    renderer.setColoursShown(false);
    std::string output;
    renderer.render(screen, output);
    EXPECT_NE(output.find(std::string(c.sequence) + "x"), std::string::npos) << int{c.foreground.number()} << " on " << static_cast<int>(c.background);
    // Goes through every rendition sequence in the output, not just the one before the x, as a
    // colour could slip in elsewhere. The pattern is a named object because the iterator keeps
    // pointing to it.
    const std::regex graphicRendition("\x1b\\[[0-9;]*m");
    for (auto it = std::sregex_iterator(output.begin(), output.end(), graphicRendition); it != std::sregex_iterator(); ++it) {
      const std::string sequence = it->str();
      EXPECT_TRUE(sequence == "\x1b[0m" || sequence == "\x1b[0;7m" || sequence == "\x1b[0;5m" || sequence == "\x1b[0;5;7m")
          << "a colour in " << output;
    }
  }
}

TEST(AnsiRenderer, CursorEndsWhereTheModelHasItAndShowsOnlyWhenVisible) {
  ScreenModel screen;
  screen.locate(13, 1, true);
  AnsiRenderer renderer;
  std::string output;
  renderer.render(screen, output);
  // The cursor is moved and shown last, after the cells are drawn. When it is hidden, the output
  // ends with the move and no show sequence follows.
  EXPECT_TRUE(output.ends_with("\x1b[13;1H\x1b[?25h"));
  screen.locate(5, 66, false);
  std::string hidden;
  renderer.render(screen, hidden);
  EXPECT_TRUE(hidden.ends_with("\x1b[5;66H"));
}

}  // namespace
}  // namespace addrlist
