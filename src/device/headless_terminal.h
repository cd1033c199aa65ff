#pragma once
// The terminal of a run without one (a listing from the command line): it
// shows nothing and has no keys. A wait only lets the time go by, so that
// a pause (the printer's second chance, a page eject) lasts as long as on
// a terminal.
#include "device/terminal.h"

namespace addrlist {

class HeadlessTerminal final : public Terminal {
 public:
  void poll(ScreenModel&, std::vector<Key>&) override {}
  // Nothing to look at: no more often than a real terminal.
  PollSpacing pollSpacing() const override { return {64, std::chrono::milliseconds{10}}; }
  void wait(ScreenModel&, std::chrono::milliseconds timeout, std::vector<Key>&) override;
  void beep() override {}
  void present(ScreenModel&) override {}
};

}  // namespace addrlist
