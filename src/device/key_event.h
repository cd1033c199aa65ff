#pragma once
// What the devices report when a key comes that ends what they are doing:
// the key, and what they were waiting for when it came. They only report;
// what the key means there is for the run to say (run/run_keys.h).
#include "device/key.h"

namespace addrlist {

enum class WaitingFor {
  Nothing,     // an operation of the console or the printer
  TheUser,     // a wait for a key, a typed line or a pause
  ThePrinter,  // the printer takes nothing, or a print command has not ended
};

// Thrown by the look or wait of the keyboard that noticed the key, so that
// the step in progress is left at once. Deliberately not a std::exception,
// so that nothing on the way mistakes it for an error.
struct KeyEvent {
  Key key;
  WaitingFor waitingFor;
};

}  // namespace addrlist
