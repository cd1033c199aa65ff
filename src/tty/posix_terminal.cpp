#include "tty/posix_terminal.h"

#include "platform/ending_signals.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <poll.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace addrlist {
namespace {

// How long to wait for the rest of an escape sequence before an ESC byte
// counts as the Esc key.
constexpr std::chrono::milliseconds kSequenceWait{30};

// The signal handler can only reach the saved modes through globals; they
// are written once, before the handlers are installed.
struct termios gSavedModes;
struct termios gRawModes;
volatile std::sig_atomic_t gRawActive = 0;
volatile std::sig_atomic_t gResized = 0;
// Set when the program comes back from a stop (Ctrl-Z, then fg): the
// terminal may show anything by then, so the whole screen is drawn again.
volatile std::sig_atomic_t gContinued = 0;

extern "C" void onResize(int) { gResized = 1; }

// Shown, alone, while the window is smaller than the screen.
constexpr const char* kTooSmallNotice = "Please make this window at least 80 x 25.";

bool isTooSmall(int columns, int rows) { return columns < ScreenModel::kColumns || rows < ScreenModel::kRows; }

bool windowSize(int& columns, int& rows) {
  struct winsize size {};
  if (::ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) != 0) return false;
  columns = size.ws_col;
  rows = size.ws_row;
  return true;
}

void restoreModesFromSignal() {
  if (!gRawActive) return;
  const char* sequence = AnsiRenderer::restoreSequence();
  ssize_t ignored = ::write(STDOUT_FILENO, sequence, std::strlen(sequence));
  (void)ignored;
  ::tcsetattr(STDIN_FILENO, TCSANOW, &gSavedModes);
  gRawActive = 0;
}

// Ctrl-Z: the terminal is given back as the program found it, then the
// program stops as the signal would have stopped it. On fg, raw mode comes
// back here, and the next look at the terminal draws the whole screen.
extern "C" void onStop(int) {
  const bool wasRaw = gRawActive != 0;
  restoreModesFromSignal();
  ::signal(SIGTSTP, SIG_DFL);
  sigset_t stop;
  sigemptyset(&stop);
  sigaddset(&stop, SIGTSTP);
  ::sigprocmask(SIG_UNBLOCK, &stop, nullptr);
  ::raise(SIGTSTP);
  // Continued.
  ::sigprocmask(SIG_BLOCK, &stop, nullptr);
  struct sigaction action {};
  action.sa_handler = onStop;
  sigemptyset(&action.sa_mask);
  ::sigaction(SIGTSTP, &action, nullptr);
  if (wasRaw && ::tcsetattr(STDIN_FILENO, TCSANOW, &gRawModes) == 0) gRawActive = 1;
}

// Continued after a stop that was not Ctrl-Z (SIGSTOP): the modes may have
// been changed meanwhile, so raw mode is set again.
extern "C" void onContinue(int) {
  if (gRawActive) ::tcsetattr(STDIN_FILENO, TCSANOW, &gRawModes);
  gContinued = 1;
}

void installStopHandlers() {
  struct sigaction stop {};
  stop.sa_handler = onStop;
  sigemptyset(&stop.sa_mask);
  ::sigaction(SIGTSTP, &stop, nullptr);
  struct sigaction resume {};
  resume.sa_handler = onContinue;
  sigemptyset(&resume.sa_mask);
  ::sigaction(SIGCONT, &resume, nullptr);
}

void installSignalHandlers() {
  // The handlers themselves are installed at the start of main.
  setBeforeEndingHook(restoreModesFromSignal);
  struct sigaction resize {};
  resize.sa_handler = onResize;
  sigemptyset(&resize.sa_mask);
  ::sigaction(SIGWINCH, &resize, nullptr);
  installStopHandlers();
}

}  // namespace

std::string PosixTerminal::open() {
  if (!::isatty(STDIN_FILENO) || !::isatty(STDOUT_FILENO)) {
    return "standard input and output must be a terminal";
  }
  int columns = 0;
  int rows = 0;
  if (!windowSize(columns, rows)) return std::string("cannot read the terminal size: ") + std::strerror(errno);
  // A size of 0 is a terminal that does not know its size (a serial line,
  // say): no window there can be made larger, so waiting would be for ever.
  if (columns == 0 || rows == 0) {
    return "the terminal does not tell its size (" + std::to_string(columns) + "x" + std::to_string(rows) +
           "); it must be at least 80 columns by 25 rows (stty rows 25 cols 80 sets it)";
  }
  if (::tcgetattr(STDIN_FILENO, &gSavedModes) != 0) return std::string("cannot read the terminal modes: ") + std::strerror(errno);
  struct termios raw = gSavedModes;
  // Keys arrive one by one and unechoed; Ctrl-C still signals. Output is
  // sent as it is, since every position is given explicitly.
  raw.c_iflag &= ~static_cast<tcflag_t>(BRKINT | ICRNL | INPCK | ISTRIP | IXON);
  raw.c_oflag &= ~static_cast<tcflag_t>(OPOST);
  raw.c_cflag |= CS8;
  raw.c_lflag &= ~static_cast<tcflag_t>(ECHO | ICANON | IEXTEN);
  raw.c_cc[VMIN] = 0;
  raw.c_cc[VTIME] = 0;
  gRawModes = raw;
  installSignalHandlers();
  // TCSANOW, not TCSAFLUSH: keys typed ahead before the start are kept.
  if (::tcsetattr(STDIN_FILENO, TCSANOW, &raw) != 0) return std::string("cannot set the terminal modes: ") + std::strerror(errno);
  gRawActive = 1;
  raw_ = true;
  // A window smaller than the screen gets the notice at once, as one made
  // smaller during the run does, and the run begins behind it. The size is
  // read again now that a resize is noticed, so that none is missed.
  if (windowSize(columns, rows) && isTooSmall(columns, rows)) showTooSmallNotice();
  // A terminal that is not UTF-8 (as the locale says) gets stand-ins for
  // the glyphs it cannot show.
  renderer_.setCharset(charsetOfLocale());
  // The no-colour convention: NO_COLOR set to anything but empty.
  const char* noColour = std::getenv("NO_COLOR");
  renderer_.setColoursShown(noColour == nullptr || *noColour == '\0');
  return {};
}

void PosixTerminal::restore() {
  if (!raw_) return;
  output_ += AnsiRenderer::restoreSequence();
  writeAll(output_);
  output_.clear();
  ::tcsetattr(STDIN_FILENO, TCSANOW, &gSavedModes);
  gRawActive = 0;
  raw_ = false;
}

void PosixTerminal::writeAll(const std::string& bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(STDOUT_FILENO, bytes.data() + done, bytes.size() - done);
    if (n > 0) {
      done += static_cast<std::size_t>(n);
    } else if (n < 0 && errno == EINTR) {
      continue;
    } else if (n < 0 && errno == EAGAIN) {
      struct pollfd ready {STDOUT_FILENO, POLLOUT, 0};
      ::poll(&ready, 1, 100);
    } else {
      return;  // the terminal is gone; the next read notices it
    }
  }
}

void PosixTerminal::followResize() {
  if (!gResized) return;
  gResized = 0;
  int columns = 0;
  int rows = 0;
  if (!windowSize(columns, rows)) return;
  if (isTooSmall(columns, rows)) {
    showTooSmallNotice();
    return;
  }
  // Draw the whole screen again from the model: the terminal may have
  // moved or dropped what it showed.
  renderer_.invalidate();
  drawnChange_ = ~std::uint64_t{0};
  tooSmall_ = false;
}

void PosixTerminal::showTooSmallNotice() {
  writeAll(std::string("\x1b[0m\x1b[H\x1b[2J") + kTooSmallNotice);
  tooSmall_ = true;
}

void PosixTerminal::followContinue() {
  if (!gContinued) return;
  gContinued = 0;
  renderer_.invalidate();
  drawnChange_ = ~std::uint64_t{0};
}

void PosixTerminal::present(ScreenModel& screen) {
  followContinue();
  followResize();
  if (tooSmall_ || screen.changeCount() == drawnChange_) return;
  output_.clear();
  renderer_.render(screen, output_);
  writeAll(output_);
  output_.clear();
  drawnChange_ = screen.changeCount();
}

bool PosixTerminal::waitReadable(std::chrono::milliseconds timeout) {
  struct pollfd ready {STDIN_FILENO, POLLIN, 0};
  const int n = ::poll(&ready, 1, static_cast<int>(timeout.count()));
  if (n > 0 && (ready.revents & (POLLHUP | POLLERR | POLLNVAL)) && !(ready.revents & POLLIN)) terminalGone();
  return n > 0;
}

void PosixTerminal::readAvailable(std::vector<Key>& keys) {
  char buffer[256];
  std::size_t total = 0;
  for (;;) {
    const ssize_t n = ::read(STDIN_FILENO, buffer, sizeof buffer);
    if (n > 0) {
      total += static_cast<std::size_t>(n);
      decoder_.feed(std::string_view(buffer, static_cast<std::size_t>(n)));
      if (static_cast<std::size_t>(n) < sizeof buffer) break;
    } else if (n == 0) {
      // Called only when poll said there was input: with VMIN 0 an empty
      // first read then means end of input, the terminal has been closed.
      if (total == 0) terminalGone();
      break;
    } else if (errno == EINTR) {
      continue;
    } else if (errno == EAGAIN) {
      break;
    } else {
      terminalGone();
    }
  }
  if (decoder_.hasPartialSequence()) {
    decoder_.takeKeys(false, keys);
    if (decoder_.hasPartialSequence() && waitReadable(kSequenceWait)) {
      readAvailable(keys);
      return;
    }
  }
  decoder_.takeKeys(true, keys);
}

void PosixTerminal::poll(ScreenModel& screen, std::vector<Key>& keys) {
  present(screen);
  if (waitReadable(std::chrono::milliseconds{0})) readAvailable(keys);
}

void PosixTerminal::wait(ScreenModel& screen, std::chrono::milliseconds timeout, std::vector<Key>& keys) {
  present(screen);
  if (waitReadable(timeout)) readAvailable(keys);
}

void PosixTerminal::beep() {
  followResize();
  const std::string bell = "\a";
  writeAll(bell);
}

void PosixTerminal::terminalGone() {
  // Nobody is left to answer: end as a hang-up would, the print command
  // and a half-written context file included.
  restore();
  endAsSignalled(SIGHUP);
}

}  // namespace addrlist
