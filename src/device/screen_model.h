#pragma once
// The 80 x 25 text screen: a grid of cells with a cursor and the colours in
// force. Every screen rule of the system is carried out here; a terminal only
// renders this grid, and tests read it.
#include <array>
#include <cstdint>
#include <string>

#include "device/colour.h"
#include "device/line_device.h"

namespace addrlist {

struct Cell {
  unsigned char byte = ' ';
  std::uint8_t foreground = 7;  // 0 to 31; 16 to 31 blink
  std::uint8_t background = 0;  // 0 to 7
  friend bool operator==(const Cell&, const Cell&) = default;
};

class ScreenModel final : public LineDevice {
 public:
  static constexpr int kRows = 25;
  static constexpr int kColumns = 80;

  ScreenModel();

  void clear();
  void locate(int row, int column, bool cursorVisible);
  // The background is one of the first eight colours; a brighter one is
  // drawn as white.
  void setColours(Ink foreground, Colour background);

  int row() const { return row_; }
  bool cursorVisible() const { return cursorVisible_; }
  int foreground() const { return foreground_; }
  int background() const { return background_; }

  const Cell& cell(int row, int column) const { return cells_[index(row, column)]; }
  // The bytes of one row, 80 of them.
  std::string rowText(int row) const;

  // Counts every change, so that a renderer can tell whether there is
  // anything new to draw.
  std::uint64_t changeCount() const { return changes_; }
  // Set by clear(); a renderer takes it to clear the whole terminal.
  bool takeClearRequest();

 protected:
  void putRun(std::string_view run) override;
  void putLineEnd() override;

 private:
  static std::size_t index(int row, int column) {
    return static_cast<std::size_t>((row - 1) * kColumns + (column - 1));
  }
  void scrollUp();
  Cell blankCell() const;

  std::array<Cell, kRows * kColumns> cells_{};
  int row_ = 1;
  bool cursorVisible_ = true;
  int foreground_ = 7;
  int background_ = 0;
  std::uint64_t changes_ = 0;
  bool clearRequested_ = false;
};

}  // namespace addrlist
