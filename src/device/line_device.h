#pragma once
// A device that texts are placed on by the rules of LineComposer: the
// screen with its 80 columns, the printer with its line width. The device
// keeps the current column and only says how a run of characters and a
// line end are put out.
#include <cstdint>
#include <string_view>

#include "device/line_composer.h"
#include "device/line_template.h"

namespace addrlist {

class LineDevice {
 public:
  explicit LineDevice(int width) : width_(width) {}
  virtual ~LineDevice() = default;

  // Each of these is one operation of the device, placed by the rules of
  // LineComposer from the current column.
  void write(std::string_view text);
  // The same, followed by a line end.
  void writeLine(std::string_view text);
  void lineEnd();
  // Moves to column (writing blanks up to it), on the next line when the
  // current column is already past it.
  void moveToColumn(int column);
  void writeBlanks(int count);
  // numberForm(value), placed like any other text.
  void writeNumber(std::int64_t value);

  // One operation for a text composed in memory: the operation begins
  // (the device may look at the keyboard), compose(composer)
  // places the texts from the current column and width, and the whole
  // composition is then put out. Nothing else may be written to the device
  // during compose; when compose throws, nothing of it is put out.
  template <class Compose>
  void writeComposed(LineComposer& composer, Compose&& compose);

  // One operation for the lines of a template: each line is placed by
  // the rules of LineComposer and then ended, unless it reached the width
  // and ended there. From column 1, lines no wider than the device go out
  // as they are, without being placed again.
  virtual void writeLines(const LineTemplate& lines) {
    beforeOperation();
    putOrComposeLines(lines);
    afterOperation();
  }

  int column() const { return column_; }  // 1-based
  int width() const { return width_; }

 protected:
  // Called before every operation, so that a device can look at the
  // keyboard or do its housekeeping.
  virtual void beforeOperation() {}
  // Called after every operation; a buffered device may send here.
  virtual void afterOperation() {}
  // Puts out characters that fit in the current line; the column then
  // advances by their number.
  virtual void putRun(std::string_view run) = 0;
  // Ends the line; the column then goes back to 1.
  virtual void putLineEnd() = 0;
  // Puts out each line, which fits the device, and a line end after it,
  // from column 1; the column is then 1 again.
  virtual void putLines(const LineTemplate& lines);
  // The lines of writeLines, as they are when they fit from column 1.
  void putOrComposeLines(const LineTemplate& lines) {
    if (column_ == 1 && lines.longestLine() <= static_cast<std::size_t>(width_)) {
      putLines(lines);
    } else {
      composeLines(lines);
    }
  }
  // The column and width are kept here, where every operation reads them;
  // devices set them.
  int column_ = 1;
  int width_;

 private:
  // Places the lines of a template as writeLines says, through the
  // composer, and puts them out.
  void composeLines(const LineTemplate& lines);
  // Puts out a composition that begins at the current column, piece by
  // piece with putRun and putLineEnd; the column is then where the
  // composition ends. Throws when the device was written to while the
  // composition was made: it is then no longer where the composition
  // began, and the composition could reach past the line.
  void putComposition(const LineComposer& composed);

  LineComposer scratch_;
};

template <class Compose>
void LineDevice::writeComposed(LineComposer& composer, Compose&& compose) {
  beforeOperation();
  composer.start(column_, width_);
  compose(composer);
  putComposition(composer);
  afterOperation();
}

}  // namespace addrlist
