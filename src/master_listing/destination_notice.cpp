/*
 * Tells on the screen, for a printer run too, where the output will go, then holds the run until a
 * key is pressed.
 */
#include "master_listing/destination_notice.h"

#include "app/run.h"
#include "console/shared_operations.h"

namespace addrlist {

void showDestinationNotice(Run& run) {
  Console& console = run.console;
  console.lineEnd();
  console.setColours(0, 7);
  console.write(" OUTPUT WILL BE TO THE ");
  console.write(run.toPrinter() ? "PRINTER. " : "SCREEN. ");
  console.write("PLEASE NOTE MESSAGE IMMEDIATELY PRECEDING.");
  console.setColours(12, 0);
  console.lineEnd();
  console.lineEnd();
  console.write("PRESS ");
  console.setColours(0, 7);
  console.write(" ANY ");
  console.setColours(12, 0);
  console.writeLine(" KEY TO CONTINUE.");
  console.setColours(7, 0);
  // The wait comes last, with the colours already back at 7 on 0; the text of the key is kept in
  // run.keyIn.
  run.keyIn = keyText(console.waitKey());
}

}  // namespace addrlist
