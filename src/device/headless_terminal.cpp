/*
 * Sleeps for the whole timeout, as no key can end it early.
 */
#include "device/headless_terminal.h"

#include <thread>

namespace addrlist {

void HeadlessTerminal::wait(ScreenModel&, std::chrono::milliseconds timeout, std::vector<Key>&) {
  std::this_thread::sleep_for(timeout);
}

}  // namespace addrlist
