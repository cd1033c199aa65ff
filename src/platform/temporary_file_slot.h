#pragma once
// The temporary file that is being written (a context on its way back, an
// export): a signal that ends the program removes it, so that no
// half-written file is left beside the real one. Safe to use from a signal
// handler.
#include <csignal>

namespace addrlist {

// path must stay as it is until the slot is cleared. One file at a time.
void holdTemporaryFile(const char* path);
void clearTemporaryFile();
// Deletes the file held, if any; async-signal-safe.
void removeHeldTemporaryFile();

// Blocks every signal while it lives, so that a file created and then held
// cannot be left behind by a signal that comes between the two.
class SignalsHeldBack {
 public:
  SignalsHeldBack();
  ~SignalsHeldBack();
  SignalsHeldBack(const SignalsHeldBack&) = delete;
  SignalsHeldBack& operator=(const SignalsHeldBack&) = delete;

 private:
  sigset_t before_;
};

}  // namespace addrlist
