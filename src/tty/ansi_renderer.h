#pragma once
// Draws the screen model on an ANSI/ECMA-48 terminal, sending only the cells
// that changed since the last drawing. Every byte of a cell is sent as its
// code page 437 glyph in UTF-8, so no data byte ever reaches the terminal
// raw; on a terminal of another character set, glyphs it lacks are sent as
// plain ASCII stand-ins (tty/glyph_stand_ins.h).
#include <array>
#include <optional>
#include <string>

#include "device/screen_model.h"
#include "tty/glyph_stand_ins.h"

namespace addrlist {

class AnsiRenderer {
 public:
  explicit AnsiRenderer(TerminalCharset charset = TerminalCharset::Utf8) : charset_(charset) {}
  void setCharset(TerminalCharset charset) {
    charset_ = charset;
    invalidate();
  }
  // Without colours (the user set NO_COLOR): a cell on a white background
  // is drawn in reverse video, blinking cells still blink, every other cell
  // is drawn in the terminal's own colours.
  void setColoursShown(bool shown) {
    coloursShown_ = shown;
    invalidate();
  }

  // Appends to out what brings the terminal from the last drawing to the
  // model. The first call draws every cell.
  void render(ScreenModel& screen, std::string& out);

  // Forget what the terminal shows, so that the next call draws it all
  // (after a resize, for instance).
  void invalidate() { known_ = false; }

  // The sequence that puts the terminal's modes back as the program found
  // them: default colours, cursor visible.
  static const char* restoreSequence() { return "\x1b[0m\x1b[?25h"; }

 private:
  // The cell as this terminal draws it: the model's cell, or with the byte
  // of its stand-in in place of the model's byte.
  Cell drawnCell(const ScreenModel& screen, int row, int column) const;
  void moveTo(int row, int column, std::string& out);
  void setColours(const Cell& cell, std::string& out);

  TerminalCharset charset_;
  bool coloursShown_ = true;
  std::array<Cell, ScreenModel::kRows * ScreenModel::kColumns> shown_{};
  bool known_ = false;
  // Where the terminal's cursor stands, when known.
  std::optional<std::pair<int, int>> cursor_;
  std::optional<std::pair<int, int>> colours_;
};

}  // namespace addrlist
