/*
 * Turns terminal text that still holds its escape sequences into a grid of styled cells, and lets
 * a test check the colours, blinking and reversal of a stretch of a row. parseStyledCapture walks
 * the text once, keeping a running style that applySgr changes and that is copied into every cell
 * written after it. Colours are stored as palette numbers, not as ANSI codes, so that they compare
 * directly with the styles that colours and noColours build. Rows and columns are counted from 1
 * in the checks, from 0 in storage.
 */
#include "styled_screen.h"

#include <array>
#include <sstream>
#include <stdexcept>

namespace addrlist::e2e {
namespace {

constexpr char kEscape = '\x1b';

// The palette number of each of the eight ANSI colours (ANSI counts red,
// green, yellow, blue; the palette counts blue, green, cyan, red).
constexpr std::array<int, 8> kPaletteOfAnsi = {0, 4, 2, 6, 1, 5, 3, 7};

// The first 16 entries of the 256-colour table map to 0 to 15: index 9 gives 8 + 4 = 12. Later
// ones land at 32 or above, so they can't be mistaken for a palette colour.
int paletteOf256(int index) {
  if (index < 8) return kPaletteOfAnsi[static_cast<std::size_t>(index)];
  if (index < 16) return 8 + kPaletteOfAnsi[static_cast<std::size_t>(index - 8)];
  return 16 + index;  // outside the palette
}

std::vector<int> parametersOf(const std::string& text) {
  std::vector<int> parameters;
  std::string number;
  // The added semicolon flushes the last number. Empty text therefore gives a single 0, which
  // makes "ESC [ m" a full reset.
  for (char ch : text + ";") {
    if (ch == ';' || ch == ':') {
      parameters.push_back(number.empty() ? 0 : std::stoi(number));
      number.clear();
    } else {
      number.push_back(ch);
    }
  }
  return parameters;
}

// Applies one SGR sequence (its parameters between "ESC [" and "m").
void applySgr(const std::string& text, CellStyle& style) {
  const std::vector<int> p = parametersOf(text);
  // Codes take effect from left to right: "31;0;7" ends with reverse alone, because the 0 wipes
  // the red set before it.
  for (std::size_t i = 0; i < p.size(); ++i) {
    const int code = p[i];
    if (code == 0) {
      style = CellStyle{};
    } else if (code == 5 || code == 6) {
      style.blink = true;
    } else if (code == 25) {
      style.blink = false;
    } else if (code == 7) {
      style.reverse = true;
    } else if (code == 27) {
      style.reverse = false;
    } else if (code >= 30 && code <= 37) {
      style.foreground = kPaletteOfAnsi[static_cast<std::size_t>(code - 30)];
    } else if (code >= 90 && code <= 97) {
      style.foreground = 8 + kPaletteOfAnsi[static_cast<std::size_t>(code - 90)];
    } else if (code == 39) {
      style.foreground = kDefaultColour;
    } else if (code >= 40 && code <= 47) {
      style.background = kPaletteOfAnsi[static_cast<std::size_t>(code - 40)];
    } else if (code >= 100 && code <= 107) {
      style.background = 8 + kPaletteOfAnsi[static_cast<std::size_t>(code - 100)];
    } else if (code == 49) {
      style.background = kDefaultColour;
    } else if (code == 38 || code == 48) {
      int& colour = code == 38 ? style.foreground : style.background;
      if (i + 2 < p.size() && p[i + 1] == 5) {
        colour = paletteOf256(p[i + 2]);
        // Steps over the colour's own parameters. Otherwise "38;5;7" would also switch on blinking
        // (5) and reverse (7).
        i += 2;
      } else if (i + 4 < p.size() && p[i + 1] == 2) {
        colour = 1000;  // a true colour: outside the palette
        i += 4;
      }
    }
    // Bold, underline and the like: the program uses none of them.
  }
}

std::size_t utf8Length(unsigned char lead) {
  if (lead < 0x80) return 1;
  if ((lead & 0xe0) == 0xc0) return 2;
  if ((lead & 0xf0) == 0xe0) return 3;
  if ((lead & 0xf8) == 0xf0) return 4;
  // A byte that can't start a character counts as one, so the caller's scan still moves forward.
  return 1;
}

}  // namespace

// A foreground of 16 to 31 means the same colour blinking: 20 becomes 4 with blink set.
CellStyle colours(int foreground, int background) { return CellStyle{foreground & 15, background, foreground >= 16}; }

// The arguments come as reverse, blink, but the fields are filled as blink, reverse.
CellStyle noColours(bool reverse, bool blink) { return CellStyle{kDefaultColour, kDefaultColour, blink, reverse}; }

void PrintTo(const CellStyle& style, std::ostream* out) {
  const auto name = [](int colour) {
    return colour == kDefaultColour ? std::string("default") : std::to_string(colour);
  };
  *out << name(style.foreground) << " on " << name(style.background) << (style.blink ? ", blinking" : "")
       << (style.reverse ? ", reversed" : "");
}

const StyledCell& StyledScreen::cell(int row, int column) const {
  if (row < 1 || row > rows() || column < 1 ||
      column > static_cast<int>(rows_[static_cast<std::size_t>(row - 1)].size())) {
    throw std::out_of_range("no cell at row " + std::to_string(row) + ", column " + std::to_string(column));
  }
  return rows_[static_cast<std::size_t>(row - 1)][static_cast<std::size_t>(column - 1)];
}

::testing::AssertionResult StyledScreen::hasStyle(int row, int fromColumn, int toColumn,
                                                  const CellStyle& expected) const {
  // Stops at the first cell that differs. A column outside the row makes cell throw instead of
  // returning a failure.
  for (int column = fromColumn; column <= toColumn; ++column) {
    const StyledCell& found = cell(row, column);
    if (found.style != expected) {
      std::ostringstream what;
      PrintTo(expected, &what);
      what << " expected on row " << row << ", columns " << fromColumn << " to " << toColumn << "; column " << column
           << " ('" << found.glyph << "') is ";
      PrintTo(found.style, &what);
      return ::testing::AssertionFailure() << what.str();
    }
  }
  return ::testing::AssertionSuccess();
}

StyledScreen parseStyledCapture(const std::string& capture, int width, int height) {
  std::vector<StyledRow> rows;
  // Declared outside the row handling because a style stays in force across line ends until a
  // sequence changes it.
  CellStyle style;
  StyledRow row;
  const auto endRow = [&] {
    while (static_cast<int>(row.size()) < width) row.push_back(StyledCell{" ", style});
    rows.push_back(std::move(row));
    // A moved-from vector has no guaranteed content, so it is emptied before reuse.
    row.clear();
  };
  for (std::size_t at = 0; at < capture.size();) {
    const char ch = capture[at];
    if (ch == '\n') {
      endRow();
      ++at;
    } else if (ch == kEscape && at + 1 < capture.size() && capture[at + 1] == '[') {
      // A control sequence: parameters, then one final byte.
      std::size_t end = at + 2;
      while (end < capture.size() && !(capture[end] >= 0x40 && capture[end] <= 0x7e)) ++end;
      if (end < capture.size() && capture[end] == 'm') applySgr(capture.substr(at + 2, end - at - 2), style);
      at = end + 1;
    } else if (ch == kEscape && at + 1 < capture.size() && capture[at + 1] == ']') {
      // An operating system command (a hyperlink, say), ended by BEL or ST.
      std::size_t end = at + 2;
      while (end < capture.size() && capture[end] != '\a' &&
             !(capture[end] == kEscape && end + 1 < capture.size() && capture[end + 1] == '\\'))
        ++end;
      // BEL is one byte and ST two. Without a terminator, the position passes the end of the text
      // and the loop finishes.
      at = end < capture.size() && capture[end] == '\a' ? end + 1 : end + 2;
    } else {
      const std::size_t length = utf8Length(static_cast<unsigned char>(ch));
      row.push_back(StyledCell{capture.substr(at, length), style});
      at += length;
    }
  }
  // Keeps a last line that has no newline; a capture ending in one gains no extra row.
  if (!row.empty()) endRow();
  while (static_cast<int>(rows.size()) < height) {
    row.clear();
    endRow();
  }
  return StyledScreen(std::move(rows));
}

}  // namespace addrlist::e2e
