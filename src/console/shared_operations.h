#pragma once
// Small operations that several parts of the program share.
#include "console/console.h"
#include "console/printer_device.h"

namespace addrlist {

// A pause of steps delay steps, during which nothing is shown or read.
inline void pauseSteps(Console& console, long steps) { console.pause(steps); }

// The printer page eject: exactly the form-feed byte, then a pause of 4200
// delay steps while the paper moves.
void ejectPrinterPage(PrinterDevice& printer, Console& console);

}  // namespace addrlist
