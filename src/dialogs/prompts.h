#pragma once
// The small prompts that several dialogs share.
#include <string>
#include <string_view>

#include "device/console.h"
#include "device/key.h"

namespace addrlist {

// The picture of the Enter key (bytes 17, 196, 196, 217) at the cursor: it
// tells the user to end the input with Enter.
void drawEnterSymbol(Console& console);

// The dialogs' error line: two line ends, then message in bright white
// from column on, ended as a line, and back to white on black.
void writeErrorLine(Console& console, std::string_view message, int column = 1);

// The error message for an answer that is neither Y nor N.
void showYesNoError(Console& console);

// A key as the one-character text of keyIn. A key that sends a sequence
// has no character; it becomes byte 0, which answers no question.
std::string keyText(const Key& key);

// "PRESS ", " ANY " in black on white, then rest, ended as a line: the
// call for a key of the notices.
void writePressAnyKey(Console& console, std::string_view rest);

}  // namespace addrlist
