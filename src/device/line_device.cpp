/*
 * Composes texts in scratch_, then replays the result through putRun() and putLineEnd(), keeping
 * column_ in step with what went out. The single-text operations go through writeComposed(), which
 * runs the hooks around them; template lines that already fit bypass the composer in putLines().
 */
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

void LineDevice::composeLines(const LineTemplate& lines) {
  // Starts the composer directly because writeLines() already runs the hooks; writeComposed()
  // would run them again.
  scratch_.start(column_, width_);
  for (std::size_t n = 0; n < lines.lineCount(); ++n) {
    const std::string_view line = lines.line(n);
    scratch_.write(line);
    // After a text that is not empty, the column is 1 only where the text
    // ended its line.
    if (line.empty() || scratch_.column() != 1) scratch_.lineEnd();
  }
  putComposition(scratch_);
}

void LineDevice::putLines(const LineTemplate& lines) {
  for (std::size_t n = 0; n < lines.lineCount(); ++n) {
    const std::string_view line = lines.line(n);
    if (!line.empty()) putRun(line);
    // Set before putLineEnd(), so that it sees the column after the text, as in putComposition():
    // 81 after a line of 80.
    column_ = static_cast<int>(line.size()) + 1;
    putLineEnd();
    column_ = 1;
  }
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
