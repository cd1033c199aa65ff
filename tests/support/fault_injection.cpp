/*
 * Runs one listing from set-up to hand-over on a fresh TestPlatform and gathers what it did into a
 * ListingOutcome. Warnings and the missing-file report are seen only through a hook that looks at
 * the screen at every terminal wait; the other results are read from the printer port, the store
 * and the transfer once the run has ended.
 */
#include "support/fault_injection.h"

#include <chrono>

namespace addrlist::test_support {
namespace {

const std::string kWarning = "TURN ON PRINTER. YOU HAVE APPROXIMATELY 5 SECONDS.";
const std::string kMissingMaster = " THE MASTER-FILE TO BE PRINTED IS NOT ON DISK.";

}  // namespace

bool screenShows(const TestPlatform& p, const std::string& text) {
  for (int r = 1; r <= 25; ++r) {
    // Rows are searched one by one, so text that runs over from one row to the next is not found.
    if (p.row(r).find(text) != std::string::npos) return true;
  }
  return false;
}

ListingOutcome printedListing(const ListingSetUp& setUp, const std::function<void(TestPlatform&)>& arrangeFault) {
  TestPlatform p(std::chrono::microseconds{500}, Buffering::EveryStep);
  const std::string context = setUp(p);
  arrangeFault(p);
  ListingOutcome outcome;
  bool warningShown = false;
  p.terminal.onWait([&] {
    const bool shown = screenShows(p, kWarning);
    // Counts appearances, not waits: a warning that stays up over three waits counts once, and one
    // that goes and is seen again at a later wait counts twice.
    if (shown && !warningShown) ++outcome.warnings;
    warningShown = shown;
    if (screenShows(p, kMissingMaster)) outcome.missingFileReported = true;
  });
  // Queued after the set-up's answers because keys are handed over in script order; put earlier,
  // it would hold them back for an hour of virtual time.
  p.terminal.typeLater(Key::ofByte('x'), std::chrono::hours(1));
  ProgramRun run(p);
  run.start(context);
  outcome.printed = p.printerPort.bytes();
  outcome.printerOperations = p.printerPort.operations();
  outcome.reads = p.store.reads();
  outcome.program = p.transfer.program;
  // Parsing throws when nothing was handed over, so a run that ends without a transfer fails here.
  outcome.handedBack = nlohmann::json::parse(p.transfer.contextHandedOver);
  for (const char* name : {"masterFileName", "indexFileName", "indexHeaderFileName", "labelFileName"}) {
    outcome.handedBack.erase(name);
  }
  for (int n = 1; n <= outcome.printerOperations; ++n) outcome.bytesAfterOperation.push_back(p.printerPort.bytesAfterOperation(n));
  return outcome;
}

}  // namespace addrlist::test_support
