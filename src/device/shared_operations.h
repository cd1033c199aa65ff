#pragma once
// The printer joined to the console, and the operations of both that the
// dialogs and listings share.
#include "device/console.h"
#include "device/printer_device.h"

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

}  // namespace addrlist
