#include "device/shared_operations.h"

namespace addrlist {

void connectPrinterToConsole(PrinterDevice& printer, Console& console) {
  printer.setOperationHook([&console] { console.serviceInput(); });
  console.setBeforeWait([&printer] { printer.flushBeforeWait(); });
}

void ejectPrinterPage(PrinterDevice& printer, Console& console) {
  printer.formFeed();
  pauseSteps(console, 4200);
}

}  // namespace addrlist
