#include "app/print_error_trap.h"

#include "run/run.h"

namespace addrlist {

void PrintErrorTrap::handle(const PlatformError& error) {
  const int code = error.code();
  if (!isPrinterFault(code)) throw error;
  const std::string fault = "printer fault " + std::to_string(code) + ": " + error.what();
  run_.record(fault);
  if (run_.printerRetried == 1) {
    // Nothing more goes to the printer; a print command is ended.
    run_.printer.abandon();
    throw error;
  }
  say_(fault + "; trying again in about 5 seconds");
  run_.console.pause(10000);
  run_.printerRetried = 1;
  // The failed step is performed again.
}

}  // namespace addrlist
