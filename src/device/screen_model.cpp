/*
 * Keeps the screen as an array of cells, each a byte with its colours, which clears, runs and line
 * ends change in memory. New cells take the colours set last, and changes_ goes up with each of
 * these operations and with locate, but not with setColours.
 */
#include "device/screen_model.h"

#include <algorithm>
#include <utility>

namespace addrlist {

ScreenModel::ScreenModel() : LineDevice(kColumns) { cells_.fill(Cell{}); }

Cell ScreenModel::blankCell() const {
  return Cell{' ', static_cast<std::uint8_t>(foreground_), static_cast<std::uint8_t>(background_)};
}

void ScreenModel::clear() {
  cells_.fill(blankCell());
  row_ = 1;
  column_ = 1;
  clearRequested_ = true;
  ++changes_;
}

void ScreenModel::locate(int row, int column, bool visible) {
  row_ = std::clamp(row, 1, kRows);
  column_ = std::clamp(column, 1, kColumns);
  cursorVisible_ = visible;
  ++changes_;
}

void ScreenModel::setColours(Ink foreground, Colour background) {
  foreground_ = foreground.number();
  background_ = std::min(static_cast<int>(background), static_cast<int>(Colour::white));
}

std::string ScreenModel::rowText(int row) const {
  std::string text(kColumns, ' ');
  for (int c = 1; c <= kColumns; ++c) text[static_cast<std::size_t>(c - 1)] = static_cast<char>(cell(row, c).byte);
  return text;
}

// Asking resets the request, so several clears before one call count as one.
bool ScreenModel::takeClearRequest() { return std::exchange(clearRequested_, false); }

void ScreenModel::putRun(std::string_view run) {
  const Cell colours = blankCell();
  // The run must fit its row: at goes up unchecked, and column_ is not moved here.
  std::size_t at = index(row_, column_);
  for (char ch : run) {
    Cell& target = cells_[at++];
    target = colours;
    target.byte = static_cast<unsigned char>(ch);
  }
  ++changes_;
}

void ScreenModel::putLineEnd() {
  if (row_ == kRows) {
    scrollUp();
  } else {
    ++row_;
  }
  ++changes_;
}

void ScreenModel::scrollUp() {
  // The ranges overlap, which a forward copy allows because the destination begins first.
  std::copy(cells_.begin() + kColumns, cells_.end(), cells_.begin());
  std::fill(cells_.end() - kColumns, cells_.end(), blankCell());
}

}  // namespace addrlist
