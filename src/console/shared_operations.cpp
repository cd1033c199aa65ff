#include "console/shared_operations.h"

namespace addrlist {

void ejectPrinterPage(PrinterDevice& printer, Console& console) {
  printer.formFeed();
  pauseSteps(console, 4200);
}

}  // namespace addrlist
