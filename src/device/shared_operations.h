#pragma once
// The operation of the printer and the console that the dialogs and
// listings share.
#include "device/console.h"
#include "device/printer_device.h"

namespace addrlist {

// The printer page eject: exactly the form-feed byte, then, for a printer
// device, a pause of 4200 delay steps while the paper moves.
void ejectPrinterPage(PrinterDevice& printer, Console& console);

}  // namespace addrlist
