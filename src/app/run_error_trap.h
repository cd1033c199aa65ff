#pragma once
// The error trap that start-up installs for the run.
#include "platform/error_trap.h"

namespace addrlist {

struct Run;

class RunErrorTrap final : public ErrorTrap {
 public:
  explicit RunErrorTrap(Run& run) : run_(run) {}
  void handle(const PlatformError& error) override;

 private:
  Run& run_;
};

}  // namespace addrlist
