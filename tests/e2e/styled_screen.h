#pragma once
// The colours of a pane, cell by cell, as tmux holds them: read from tmux's
// capture with its escape sequences (capture-pane -e) and given in the
// numbers of the program's 16-colour palette (0 black, 1 blue, 2 green,
// 3 cyan, 4 red, 5 magenta, 6 brown, 7 white, 8 to 15 their bright forms),
// so that a test states a colour as the screen is described: 14 on 0 for
// yellow on black, 16 + n for blinking n.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace addrlist::e2e {

// A colour the terminal was never told: its own default.
inline constexpr int kDefaultColour = -1;

struct CellStyle {
  // 0 to 15, or kDefaultColour; 16 and more for a colour outside the
  // palette (tmux's 256 colours and beyond).
  int foreground = kDefaultColour;
  int background = kDefaultColour;
  bool blink = false;
  bool reverse = false;  // reverse video, which only a screen without colours uses

  bool operator==(const CellStyle&) const = default;
};

// The style of a cell drawn in `foreground` (16 to 31: blinking) on
// `background`.
CellStyle colours(int foreground, int background);
// The style of a cell drawn without colours: the terminal's own, in
// reverse video or blinking as asked.
CellStyle noColours(bool reverse, bool blink = false);

void PrintTo(const CellStyle& style, std::ostream* out);

struct StyledCell {
  std::string glyph;  // one character, UTF-8
  CellStyle style;
};

using StyledRow = std::vector<StyledCell>;

// Rows of `width` cells each, top to bottom.
class StyledScreen {
 public:
  StyledScreen() = default;
  explicit StyledScreen(std::vector<StyledRow> rows) : rows_(std::move(rows)) {}

  // The cell at `row` and `column`, both counted from 1.
  const StyledCell& cell(int row, int column) const;
  // Whether the cells `fromColumn` to `toColumn` of `row` all have
  // `expected`; the failure names the first cell that has not.
  ::testing::AssertionResult hasStyle(int row, int fromColumn, int toColumn, const CellStyle& expected) const;

  int rows() const { return static_cast<int>(rows_.size()); }

 private:
  std::vector<StyledRow> rows_;
};

// Reads the output of `tmux capture-pane -p -e` for a pane of `width`
// columns and `height` rows. tmux writes a colour change only where it
// happens, carried on across rows, and drops the blanks at the end of a row
// after the last change; those blanks are given the style in force there.
StyledScreen parseStyledCapture(const std::string& capture, int width, int height);

}  // namespace addrlist::e2e
