#pragma once
// The one-key answers of the option-11 set-up: read without echo at a
// place, then shown as a blank, the key and a blank in black on white.
#include <string>

#include "device/console.h"

namespace addrlist {

// Waits for one key with the visible cursor at row, column.
Key readAnswerKey(Console& console, int row, int column);

// Shows text (one character) from row, column as " text " in black on
// white, then ends the line in white on black.
void showAnswer(Console& console, int row, int column, const std::string& text, bool cursorVisible);

// The character that shows a key: itself when it is printable, else a
// blank.
std::string echoOf(const Key& key);

// The digit of a key, or 0 for any other key.
int digitOf(const Key& key);

}  // namespace addrlist
