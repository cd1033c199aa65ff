#pragma once
// The real terminal: stdin and stdout of the process, in raw mode, drawn
// with ANSI sequences. The terminal's modes are put back on every way out:
// normal end, exec of the next program, and every signal that ends the
// program (platform/ending_signals.h; they also end a running print
// command). On Ctrl-Z the modes are put back before the stop; on fg raw
// mode comes back and the whole screen is drawn again. A window that is
// smaller than 80 x 25, at the start or later, shows a notice until it is
// large enough; the run goes on behind it, and its keys work as ever.
#include <chrono>
#include <cstdint>
#include <string>
#include <termios.h>

#include "device/terminal.h"
#include "tty/ansi_renderer.h"
#include "tty/key_decoder.h"

namespace addrlist {

class PosixTerminal final : public Terminal {
 public:
  PosixTerminal() = default;
  PosixTerminal(const PosixTerminal&) = delete;
  PosixTerminal& operator=(const PosixTerminal&) = delete;
  ~PosixTerminal() override { restore(); }

  // Checks that stdin and stdout are a terminal that tells its size and
  // enters raw mode; a window smaller than 80 x 25 gets the notice. Returns
  // an empty text on success, else what is wrong.
  std::string open();
  // Puts the terminal's modes back; safe to call more than once.
  void restore();

  void poll(ScreenModel& screen, std::vector<Key>& keys) override;
  // A look at the keyboard costs system calls: 10 ms apart are often
  // enough for a person. The console looks at its clock only at every
  // 64th operation, as a look at the clock takes about as long as a
  // listing's operation and 64 operations take microseconds.
  static constexpr PollSpacing kPollSpacing{64, std::chrono::milliseconds{10}};
  PollSpacing pollSpacing() const override { return kPollSpacing; }
  void wait(ScreenModel& screen, std::chrono::milliseconds timeout, std::vector<Key>& keys) override;
  void beep() override;
  void present(ScreenModel& screen) override;

 private:
  void readAvailable(std::vector<Key>& keys);
  bool waitReadable(std::chrono::milliseconds timeout);
  void writeAll(const std::string& bytes);
  [[noreturn]] void terminalGone();
  // After a change of the window's size: a notice while it is below 80 x
  // 25, the whole screen drawn again once it is large enough.
  void followResize();
  // The notice alone in place of the screen, until the window is large
  // enough.
  void showTooSmallNotice();
  // After a stop and fg: the whole screen drawn again from the model.
  void followContinue();

  bool raw_ = false;
  AnsiRenderer renderer_;
  KeyDecoder decoder_;
  std::string output_;
  std::uint64_t drawnChange_ = ~std::uint64_t{0};
  bool tooSmall_ = false;
};

}  // namespace addrlist
