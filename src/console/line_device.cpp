#include "console/line_device.h"

#include <algorithm>
#include <string>

#include "console/number_text.h"

namespace addrlist {

void LineDevice::place(std::string_view text) {
  while (!text.empty()) {
    const auto room = static_cast<std::size_t>(std::max(width_ - column_ + 1, 1));
    const auto run = text.substr(0, std::min(room, text.size()));
    putRun(run);
    column_ += static_cast<int>(run.size());
    text.remove_prefix(run.size());
    if (column_ > width_) endLine();
  }
}

void LineDevice::endLine() {
  putLineEnd();
  column_ = 1;
}

void LineDevice::placeText(std::string_view text) {
  const auto length = static_cast<long long>(text.size());
  if (column_ > 1 && column_ - 1 + length > width_) endLine();
  place(text);
}

void LineDevice::write(std::string_view text) {
  beforeOperation();
  placeText(text);
  afterOperation();
}

void LineDevice::writeLine(std::string_view text) {
  beforeOperation();
  placeText(text);
  endLine();
  afterOperation();
}

void LineDevice::lineEnd() {
  beforeOperation();
  endLine();
  afterOperation();
}

void LineDevice::placeBlanks(int count) {
  while (count > 0) {
    const int run = std::min(count, std::max(width_ - column_ + 1, 1));
    putBlanks(run);
    column_ += run;
    count -= run;
    if (column_ > width_) endLine();
  }
}

void LineDevice::moveToColumn(int target) {
  beforeOperation();
  target = std::clamp(target, 1, width_);
  if (column_ > target) endLine();
  placeBlanks(target - column_);
  afterOperation();
}

void LineDevice::writeBlanks(int count) {
  beforeOperation();
  placeBlanks(count);
  afterOperation();
}

void LineDevice::writeNumber(float value) { write(numberForm(value)); }

}  // namespace addrlist
