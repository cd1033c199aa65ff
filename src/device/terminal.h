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

  // How often the console polls the terminal: at every operations-th of
  // its operations, and then only once interval has passed since the last
  // poll or wait. A terminal whose poll costs a system call is polled
  // seldom, as the console's operations come in bursts microseconds apart.
  struct PollSpacing {
    unsigned operations = 1;
    std::chrono::milliseconds interval{0};
  };

  // Appends the keys that have arrived and may draw the screen; never
  // waits. The console calls it as pollSpacing() says, and after every
  // wait.
  virtual void poll(ScreenModel& screen, std::vector<Key>& keys) = 0;
  virtual PollSpacing pollSpacing() const { return {}; }

  // Draws the screen now, then waits up to timeout for keys and appends
  // those that arrive.
  virtual void wait(ScreenModel& screen, std::chrono::milliseconds timeout, std::vector<Key>& keys) = 0;

  virtual void beep() = 0;

  // Draws the screen now; called before the program ends or hands over.
  virtual void present(ScreenModel& screen) = 0;
};

}  // namespace addrlist
