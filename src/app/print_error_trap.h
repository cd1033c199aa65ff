#pragma once
// The error trap of a listing from the command line. A printer gets the
// one chance that it gets in a run from the menu: told on the standard
// error in place of the warning screen, the same pause of 10000 delay
// steps, then the failed step again. A second printer fault abandons the
// printer and goes on to the caller, and so does every other error (a file
// that cannot be read), which the caller reports.
#include <functional>
#include <string>

#include "platform/error_trap.h"

namespace addrlist {

struct Run;

class PrintErrorTrap final : public ErrorTrap {
 public:
  // say writes one line on the standard error.
  using Say = std::function<void(const std::string&)>;
  PrintErrorTrap(Run& run, Say say) : run_(run), say_(std::move(say)) {}
  void handle(const PlatformError& error) override;

 private:
  Run& run_;
  Say say_;
};

}  // namespace addrlist
