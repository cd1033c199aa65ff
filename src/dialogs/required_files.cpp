/*
 * Decides whether a file to be listed is there and, if not, shows a report and waits for a key.
 * The two checks take the name from the run's context and report only when the shared test says
 * missing. They then return with fileMissing set, so the caller has to look at it before going on.
 * The index header report instead leaves through returnToMenu and does not come back.
 */
#include "dialogs/required_files.h"

#include "dialogs/prompts.h"
#include "dialogs/run_control.h"
#include "run/return_to_menu.h"
#include "run/run.h"

namespace addrlist {
namespace {

void beepThreeTimes(Console& console) {
  for (int i = 0; i < 3; ++i) console.beep();
}

// The end that both missing-file reports share.
void reportTail(Run& run) {
  Console& console = run.console;
  console.setColours(Colour::white, Colour::black);
  console.lineEnd();
  beepThreeTimes(console);
  showReturnPrompt(run);
  run.keyIn = keyText(console.waitKey());
  run.context.fileMissing = true;
}

void reportMissing(Run& run, const char* message) {
  Console& console = run.console;
  for (int i = 0; i < 4; ++i) console.lineEnd();
  console.setColours(blinking(Colour::black), Colour::white);
  console.write(message);
  reportTail(run);
}

}  // namespace

bool requiredFileMissing(Run& run, const std::string& name) {
  run.files.closeAll();
  // The length is learnt without opening the file, so that a file with
  // content is not touched in any way and an absent one is not created.
  const auto length = run.files.lengthIfPresent(name);
  // No length means missing with nothing to delete; length 0 is missing and goes on to the remove;
  // a length of 1 or more ends here, before it.
  if (length && *length != 0) return false;
  if (length) run.files.remove(name);
  return true;
}

void checkMasterFile(Run& run) {
  if (requiredFileMissing(run, run.context.masterFileName)) reportMissingMasterFile(run);
}

void checkIndexFile(Run& run) {
  if (requiredFileMissing(run, run.context.indexFileName)) reportMissingIndexFile(run);
}

void reportMissingMasterFile(Run& run) { reportMissing(run, " THE MASTER-FILE TO BE PRINTED IS NOT ON DISK."); }

void reportMissingIndexFile(Run& run) {
  reportMissing(run, " THE SORTED-NAME INDEX-FILE TO BE PRINTED IS NOT ON DISK.");
}

void reportMissingIndexHeader(Run& run) {
  Console& console = run.console;
  console.clear();
  console.setColours(Colour::black, Colour::white);
  console.write(" A NECESSARY FILE IS MISSING. CANNOT PROCEED. SUGGEST YOU CREATE THIS FILE BY ");
  console.write(" PERFORMING OPTION-#-3, THEN RETURN TO PERFORM THIS OPTION-#-12, AGAIN.       ");
  console.setColours(Colour::white, Colour::black);
  beepThreeTimes(console);
  showReturnPrompt(run);
  run.keyIn = keyText(console.waitKey());
  // The call does not return, so this path leaves fileMissing as it was: no caller is reached that
  // could read it.
  returnToMenu(false);
}

}  // namespace addrlist
