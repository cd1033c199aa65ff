/*
 * Tells the user on the console whether the output goes to the printer or to the screen, then
 * holds the run until a key arrives, whose text is left in keyIn.
 */
#include "dialogs/destination_notice.h"

#include "dialogs/prompts.h"
#include "run/run.h"

namespace addrlist {

void showDestinationNotice(Run& run) {
  Console& console = run.console;
  console.lineEnd();
  console.setColours(Colour::black, Colour::white);
  console.write(" OUTPUT WILL BE TO THE ");
  console.write(run.toPrinter() ? "PRINTER. " : "SCREEN. ");
  console.write("PLEASE NOTE MESSAGE IMMEDIATELY PRECEDING.");
  console.setColours(Colour::brightRed, Colour::black);
  console.lineEnd();
  console.lineEnd();
  writePressAnyKey(console, " KEY TO CONTINUE.");
  run.keyIn = keyText(console.waitKey());
}

}  // namespace addrlist
