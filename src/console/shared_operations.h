#pragma once
// Small screen and printer operations that several dialogs and listings
// share.
#include <string>

#include "console/console.h"
#include "console/key.h"
#include "console/printer_device.h"

namespace addrlist {

// A pause of steps delay steps, during which nothing is shown or read.
inline void pauseSteps(Console& console, long steps) { console.pause(steps); }

// Joins the printer to the console as the program runs them: every printer
// operation first takes the keys that have arrived (so that function key 1
// is noticed there too), and every wait for the user first sends what the
// printer holds.
void connectPrinterToConsole(PrinterDevice& printer, Console& console);

// The printer page eject: exactly the form-feed byte, then, for a printer
// device, a pause of 4200 delay steps while the paper moves.
void ejectPrinterPage(PrinterDevice& printer, Console& console);

// The picture of the Enter key (bytes 17, 196, 196, 217) at the cursor: it
// tells the user to end the input with Enter.
void drawEnterSymbol(Console& console);

// The error message for an answer that is neither Y nor N.
void showYesNoError(Console& console);

// A key as the one-character text of keyIn. A key that sends a sequence
// has no character; it becomes byte 0, which answers no question.
std::string keyText(const Key& key);

}  // namespace addrlist
