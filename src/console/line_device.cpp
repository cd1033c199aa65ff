#include "console/line_device.h"

#include <algorithm>
#include <string>

#include "console/number_text.h"

namespace addrlist {

void LineDevice::place(std::string_view text) {
  while (!text.empty()) {
    const auto room = static_cast<std::size_t>(std::max(width() - column() + 1, 1));
    const auto run = text.substr(0, std::min(room, text.size()));
    putRun(run);
    text.remove_prefix(run.size());
    if (column() > width()) putLineEnd();
  }
}

void LineDevice::placeText(std::string_view text) {
  const auto length = static_cast<long long>(text.size());
  if (column() > 1 && column() - 1 + length > width()) putLineEnd();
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
  putLineEnd();
  afterOperation();
}

void LineDevice::lineEnd() {
  beforeOperation();
  putLineEnd();
  afterOperation();
}

void LineDevice::moveToColumn(int target) {
  beforeOperation();
  target = std::clamp(target, 1, width());
  if (column() > target) putLineEnd();
  if (column() < target) place(std::string(static_cast<std::size_t>(target - column()), ' '));
  afterOperation();
}

void LineDevice::writeBlanks(int count) {
  beforeOperation();
  if (count > 0) place(std::string(static_cast<std::size_t>(count), ' '));
  afterOperation();
}

void LineDevice::writeNumber(float value) { write(numberForm(value)); }

}  // namespace addrlist
