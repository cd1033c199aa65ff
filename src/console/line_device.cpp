/*
 * Composes each operation in memory, then replays it as runs and line ends through the device's
 * own functions. Callers can split this into startComposing and writeComposed to put out many
 * texts as one operation.
 */
#include "console/line_device.h"

#include <stdexcept>

#include "console/number_text.h"

namespace addrlist {

void LineDevice::putComposition(const LineComposer& composed) {
  composed.forEachPiece(
      [this](std::string_view run) {
        putRun(run);
        // Counted only once the run is out, so a throwing putRun leaves the column unmoved.
        column_ += static_cast<int>(run.size());
      },
      [this] {
        putLineEnd();
        column_ = 1;
      });
}

void LineDevice::startComposing(LineComposer& composer) {
  beforeOperation();
  composer.start(column_, width_);
}

void LineDevice::writeComposed(const LineComposer& composed) {
  // The line ends were fixed for the starting column: five characters begun at 76 of 80 end the
  // line, but begun at 70 they must not.
  if (composed.startColumn() != column_ || composed.width() != width_) {
    throw std::logic_error("a composition begun at another column or width than the device's");
  }
  putComposition(composed);
  afterOperation();
}

template <class Compose>
void LineDevice::composeAndWrite(Compose&& compose) {
  beforeOperation();
  scratch_.start(column_, width_);
  compose(scratch_);
  putComposition(scratch_);
  afterOperation();
}

void LineDevice::write(std::string_view text) {
  composeAndWrite([&](LineComposer& c) { c.write(text); });
}

void LineDevice::writeLine(std::string_view text) {
  composeAndWrite([&](LineComposer& c) { c.writeLine(text); });
}

void LineDevice::lineEnd() {
  composeAndWrite([](LineComposer& c) { c.lineEnd(); });
}

void LineDevice::moveToColumn(int column) {
  composeAndWrite([&](LineComposer& c) { c.moveToColumn(column); });
}

void LineDevice::writeBlanks(int count) {
  composeAndWrite([&](LineComposer& c) { c.writeBlanks(count); });
}

void LineDevice::writeNumber(float value) { write(numberForm(value)); }

}  // namespace addrlist
