/*
 * Writes the coloured prompts and error lines of the dialogs and turns a key into text. The
 * functions that set colours finish in white on black, whatever was in force before, so a caller
 * that had others must set them again.
 */
#include "dialogs/prompts.h"

namespace addrlist {

void drawEnterSymbol(Console& console) { console.write("\x11\xc4\xc4\xd9"); }

void writeErrorLine(Console& console, std::string_view message, int column) {
  console.lineEnd();
  console.lineEnd();
  console.setColours(Colour::brightWhite, Colour::black);
  console.moveToColumn(column);
  console.writeLine(message);
  console.setColours(Colour::white, Colour::black);
}

void showYesNoError(Console& console) {
  writeErrorLine(console, "ERROR. ANSWER MUST BE EITHER A `Y'(YES) OR AN `N'(NO), ONLY. PLEASE TRY AGAIN.");
  console.lineEnd();
  console.lineEnd();
}

// The text is one character long even for byte 0, so it differs from an empty keyIn, which stands
// for no key.
std::string keyText(const Key& key) {
  return std::string(1, key.kind == Key::Kind::Byte ? static_cast<char>(key.byte) : '\0');
}

void writePressAnyKey(Console& console, std::string_view rest) {
  console.setColours(Colour::brightRed, Colour::black);
  console.write("PRESS ");
  console.setColours(Colour::black, Colour::white);
  console.write(" ANY ");
  console.setColours(Colour::brightRed, Colour::black);
  console.writeLine(rest);
  console.setColours(Colour::white, Colour::black);
}

}  // namespace addrlist
