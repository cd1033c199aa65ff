#pragma once
// The placement rules that the screen and the printer share. A device has a
// width (the screen's 80 columns, the printer's line width) and a current
// column; texts are placed by these rules and the device only says how a run
// of characters and a line end are put out.
#include <string_view>

namespace addrlist {

class LineDevice {
 public:
  explicit LineDevice(int width) : width_(width) {}
  virtual ~LineDevice() = default;

  // Writes a text at the current column. A text that does not fit in the
  // rest of the line begins on the next line; a line that reaches the width
  // ends there.
  void write(std::string_view text);
  // The same, followed by a line end.
  void writeLine(std::string_view text);
  void lineEnd();
  // Moves to column (writing blanks up to it), on the next line when the
  // current column is already past it.
  void moveToColumn(int column);
  void writeBlanks(int count);
  // numberForm(value), placed like any other text.
  void writeNumber(float value);

  int column() const { return column_; }  // 1-based
  int width() const { return width_; }

 protected:
  // Called before every operation above, so that a device can notice the
  // return-to-menu key or do its housekeeping.
  virtual void beforeOperation() {}
  // Called after every operation above; a buffered device may send here.
  virtual void afterOperation() {}
  // Puts out characters that fit in the current line; the column then
  // advances by their number.
  virtual void putRun(std::string_view run) = 0;
  // Puts out count blanks that fit in the current line.
  virtual void putBlanks(int count) = 0;
  // Ends the line; the column then goes back to 1.
  virtual void putLineEnd() = 0;

  // The column and width are kept here, where the placement rules read
  // them for every text; devices set them.
  int column_ = 1;
  int width_;

 private:
  void place(std::string_view text);
  void placeText(std::string_view text);
  void placeBlanks(int count);
  void endLine();
};

}  // namespace addrlist
