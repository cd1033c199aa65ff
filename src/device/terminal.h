#pragma once
// What the console needs from the terminal it runs in: draw the screen
// model, hand over typed keys, wait for keys, beep.
#include <chrono>
#include <vector>

#include "device/key.h"
#include "device/screen_model.h"

namespace addrlist {

class Terminal {
 public:
  virtual ~Terminal() = default;

  // Appends the keys that have arrived and may draw the screen; never
  // waits. The console calls it at every pollsPerLook-th of its
  // operations, and after every wait.
  virtual void poll(ScreenModel& screen, std::vector<Key>& keys) = 0;
  // How many console operations go to one poll: a terminal whose poll
  // costs a system call has it called only every so many operations, which
  // come in bursts microseconds apart.
  virtual unsigned pollsPerLook() const { return 1; }

  // Draws the screen now, then waits up to timeout for keys and appends
  // those that arrive.
  virtual void wait(ScreenModel& screen, std::chrono::milliseconds timeout, std::vector<Key>& keys) = 0;

  virtual void beep() = 0;

  // Draws the screen now; called before the program ends or hands over.
  virtual void present(ScreenModel& screen) = 0;
};

}  // namespace addrlist
