#include "app/run_error_trap.h"

#include "app/run.h"

namespace addrlist {

void RunErrorTrap::handle(const PlatformError& error) {
  // The trap removes itself and the error goes on to the program's error
  // report, which ends the program.
  run_.trap.remove();
  throw error;
}

}  // namespace addrlist
