#include "device/line_device.h"

#include <stdexcept>

#include "device/number_text.h"

namespace addrlist {

void LineDevice::putComposition(const LineComposer& composed) {
  if (composed.startColumn() != column_ || composed.width() != width_) {
    throw std::logic_error("the device was written to while a composition was made");
  }
  composed.forEachPiece(
      [this](std::string_view run) {
        putRun(run);
        column_ += static_cast<int>(run.size());
      },
      [this] {
        putLineEnd();
        column_ = 1;
      });
}

void LineDevice::write(std::string_view text) {
  writeComposed(scratch_, [&](LineComposer& c) { c.write(text); });
}

void LineDevice::writeLine(std::string_view text) {
  writeComposed(scratch_, [&](LineComposer& c) { c.writeLine(text); });
}

void LineDevice::lineEnd() {
  writeComposed(scratch_, [](LineComposer& c) { c.lineEnd(); });
}

void LineDevice::moveToColumn(int column) {
  writeComposed(scratch_, [&](LineComposer& c) { c.moveToColumn(column); });
}

void LineDevice::writeBlanks(int count) {
  writeComposed(scratch_, [&](LineComposer& c) { c.writeBlanks(count); });
}

void LineDevice::writeNumber(std::int64_t value) { write(numberForm(value)); }

}  // namespace addrlist
