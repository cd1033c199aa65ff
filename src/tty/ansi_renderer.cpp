#include "tty/ansi_renderer.h"

#include "device/cp437.h"

namespace addrlist {
namespace {

// The text palette counts blue, green, cyan, red, magenta, brown, white;
// ANSI counts red, green, yellow, blue, magenta, cyan, white.
constexpr int kAnsiOf[8] = {0, 4, 2, 6, 1, 5, 3, 7};

void appendNumber(std::string& out, int n) { out += std::to_string(n); }

constexpr unsigned char kEnterSymbol[4] = {17, 196, 196, 217};

// Where column lies within an Enter-key picture on the row: 0 to 3, or -1.
int offsetInEnterSymbol(const ScreenModel& screen, int row, int column) {
  for (int offset = 0; offset < 4; ++offset) {
    const int start = column - offset;
    if (start < 1 || start + 3 > ScreenModel::kColumns) continue;
    bool whole = true;
    for (int i = 0; i < 4 && whole; ++i) whole = screen.cell(row, start + i).byte == kEnterSymbol[i];
    if (whole) return offset;
  }
  return -1;
}

}  // namespace

Cell AnsiRenderer::drawnCell(const ScreenModel& screen, int row, int column) const {
  Cell cell = screen.cell(row, column);
  if (charset_ == TerminalCharset::Utf8) return cell;
  // Only a cell that can be part of the picture is looked at around.
  const bool maybeEnter = cell.byte == 17 || cell.byte == 196 || cell.byte == 217;
  const int offset = maybeEnter ? offsetInEnterSymbol(screen, row, column) : -1;
  cell.byte = offset >= 0 ? enterSymbolStandIn(offset) : standInOf(cell.byte, charset_);
  return cell;
}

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
  out += "\x1b[0";
  if (blink) out += ";5";
  if (coloursShown_) {
    out += ';';
    appendNumber(out, (foreground >= 8 ? 90 : 30) + kAnsiOf[foreground & 7]);
    out += ';';
    appendNumber(out, 40 + kAnsiOf[cell.background & 7]);
  } else if ((cell.background & 7) != 0) {
    out += ";7";
  }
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
      const Cell cell = drawnCell(screen, r, c);
      Cell& shown = shown_[static_cast<std::size_t>((r - 1) * ScreenModel::kColumns + (c - 1))];
      if (known_ && shown == cell) continue;
      moveTo(r, c, out);
      setColours(cell, out);
      if (charset_ == TerminalCharset::Utf8) {
        out += cp437::glyphUtf8(cell.byte);
      } else {
        out += static_cast<char>(cell.byte);
      }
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
