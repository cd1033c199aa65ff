#include "device/shared_operations.h"

namespace addrlist {

void connectPrinterToConsole(PrinterDevice& printer, Console& console) {
  printer.setOperationHook([&console] { console.serviceInput(); });
  console.setBeforeWait([&printer] { printer.flushBeforeWait(); });
}

void ejectPrinterPage(PrinterDevice& printer, Console& console) {
  printer.formFeed();
  // A file or a print command has no paper to wait for.
  if (printer.movesPaper()) pauseSteps(console, 4200);
}

}  // namespace addrlist
