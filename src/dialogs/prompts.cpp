#include "dialogs/prompts.h"

namespace addrlist {

void drawEnterSymbol(Console& console) { console.write("\x11\xc4\xc4\xd9"); }

void showYesNoError(Console& console) {
  console.lineEnd();
  console.lineEnd();
  console.setColours(15, 0);
  console.writeLine("ERROR. ANSWER MUST BE EITHER A `Y'(YES) OR AN `N'(NO), ONLY. PLEASE TRY AGAIN.");
  console.setColours(7, 0);
  console.lineEnd();
  console.lineEnd();
}

std::string keyText(const Key& key) {
  return std::string(1, key.kind == Key::Kind::Byte ? static_cast<char>(key.byte) : '\0');
}

void writePressAnyKey(Console& console, std::string_view rest) {
  console.setColours(12, 0);
  console.write("PRESS ");
  console.setColours(0, 7);
  console.write(" ANY ");
  console.setColours(12, 0);
  console.writeLine(rest);
  console.setColours(7, 0);
}

}  // namespace addrlist
