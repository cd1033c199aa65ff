/*
 * Reads one key at a given place, turns it into a character or a digit, and shows it in reverse
 * colours.
 */
#include "master_listing/one_key_answer.h"

namespace addrlist {

Key readAnswerKey(Console& console, int row, int column) {
  console.locate(row, column, true);
  return console.waitKey();
}

void showAnswer(Console& console, int row, int column, const std::string& text, bool cursorVisible) {
  console.locate(row, column, cursorVisible);
  console.setColours(Colour::black, Colour::white);
  console.write(" " + text + " ");
  console.setColours(Colour::white, Colour::black);
  console.lineEnd();
}

std::string echoOf(const Key& key) {
  if (key.kind == Key::Kind::Byte && key.byte >= 32) return std::string(1, static_cast<char>(key.byte));
  return " ";
}

int digitOf(const Key& key) {
  if (key.kind == Key::Kind::Byte && key.byte >= '0' && key.byte <= '9') return key.byte - '0';
  // The key 0 gives 0 as well, so a caller cannot tell it from a key that is no digit.
  return 0;
}

}  // namespace addrlist
