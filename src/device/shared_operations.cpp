#include "device/shared_operations.h"

namespace addrlist {

void ejectPrinterPage(PrinterDevice& printer, Console& console) {
  printer.formFeed();
  // A file or a print command has no paper to wait for.
  if (printer.movesPaper()) console.pause(4200);
}

}  // namespace addrlist
