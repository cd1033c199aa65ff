#include "tty/ansi_renderer.h"

#include "device/cp437.h"

namespace addrlist {
namespace {

// The text palette counts blue, green, cyan, red, magenta, brown, white;
// ANSI counts red, green, yellow, blue, magenta, cyan, white.
constexpr int kAnsiOf[8] = {0, 4, 2, 6, 1, 5, 3, 7};

void appendNumber(std::string& out, int n) { out += std::to_string(n); }

}  // namespace

void AnsiRenderer::moveTo(int row, int column, std::string& out) {
  if (cursor_ && cursor_->first == row && cursor_->second == column) return;
  out += "\x1b[";
  appendNumber(out, row);
  out += ';';
  appendNumber(out, column);
  out += 'H';
  cursor_ = {row, column};
}

void AnsiRenderer::setColours(const Cell& cell, std::string& out) {
  const std::pair<int, int> wanted{cell.foreground, cell.background};
  if (colours_ == wanted) return;
  const int foreground = cell.foreground & 15;
  const bool blink = cell.foreground >= 16;
  out += "\x1b[0;";
  if (blink) out += "5;";
  appendNumber(out, (foreground >= 8 ? 90 : 30) + kAnsiOf[foreground & 7]);
  out += ';';
  appendNumber(out, 40 + kAnsiOf[cell.background & 7]);
  out += 'm';
  colours_ = wanted;
}

void AnsiRenderer::render(ScreenModel& screen, std::string& out) {
  out += "\x1b[?25l";  // no cursor flicker while cells are drawn
  if (screen.takeClearRequest() || !known_) {
    // Clear the whole terminal, which may be larger than 80 x 25, then draw
    // every cell of the model.
    out += "\x1b[0m\x1b[H\x1b[2J";
    colours_.reset();
    cursor_ = {1, 1};
    known_ = false;
  }
  for (int r = 1; r <= ScreenModel::kRows; ++r) {
    for (int c = 1; c <= ScreenModel::kColumns; ++c) {
      const Cell& cell = screen.cell(r, c);
      Cell& shown = shown_[static_cast<std::size_t>((r - 1) * ScreenModel::kColumns + (c - 1))];
      if (known_ && shown == cell) continue;
      moveTo(r, c, out);
      setColours(cell, out);
      cp437::appendGlyphUtf8(out, cell.byte);
      shown = cell;
      // After the last column the terminal's cursor waits to wrap; say
      // where to go next time rather than trust it.
      if (c == ScreenModel::kColumns) {
        cursor_.reset();
      } else {
        cursor_ = {r, c + 1};
      }
    }
  }
  known_ = true;
  moveTo(screen.row(), screen.column(), out);
  if (screen.cursorVisible()) out += "\x1b[?25h";
}

}  // namespace addrlist
