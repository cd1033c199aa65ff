/*
 * Ties the printer and the console together and holds the small output steps that dialogs share.
 * Once the two are connected, each calls back into the other through a stored hook, so neither
 * needs to know the other's type.
 */
#include "console/shared_operations.h"

namespace addrlist {

void connectPrinterToConsole(PrinterDevice& printer, Console& console) {
  // The hooks capture references, so both objects must outlive any later use of them.
  printer.setOperationHook([&console] { console.serviceInput(); });
  console.setBeforeWait([&printer] { printer.flushBeforeWait(); });
}

void ejectPrinterPage(PrinterDevice& printer, Console& console) {
  printer.formFeed();
  // A file or a print command has no paper to wait for.
  if (printer.movesPaper()) pauseSteps(console, 4200);
}

void drawEnterSymbol(Console& console) { console.write("\x11\xc4\xc4\xd9"); }

void showYesNoError(Console& console) {
  console.lineEnd();
  console.lineEnd();
  console.setColours(15, 0);
  console.writeLine("ERROR. ANSWER MUST BE EITHER A `Y'(YES) OR AN `N'(NO), ONLY. PLEASE TRY AGAIN.");
  console.setColours(7, 0);
  console.lineEnd();
  console.lineEnd();
}

std::string keyText(const Key& key) {
  // Built by count, so a zero byte still gives a text of length one.
  return std::string(1, key.kind == Key::Kind::Byte ? static_cast<char>(key.byte) : '\0');
}

}  // namespace addrlist
