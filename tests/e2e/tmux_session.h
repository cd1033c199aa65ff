#pragma once
// A real terminal for the end-to-end tests: one tmux server of our own,
// running one command in one detached window, that a test reads and types
// into as a user would.
//
// Every session has its own server socket (tmux -L) and no configuration
// file (-f /dev/null), so tests never touch the user's own sessions, do not
// depend on anyone's tmux setup, and may run in parallel.
#include <chrono>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "styled_screen.h"

namespace addrlist::e2e {

// The rows of a pane, top to bottom. tmux drops the blanks at the end of a
// row when it captures it, so rows hold their text without trailing blanks
// and are compared that way; an empty row is "".
using Screen = std::vector<std::string>;

// A screen of `rows` empty rows.
Screen blankScreen(int rows = 25);
// `screen` with row numbers, as failure messages show it.
std::string describeScreen(const Screen& screen);

struct PaneSize {
  int columns = 80;
  int rows = 25;
};

inline void PrintTo(const PaneSize& size, std::ostream* out) { *out << size.columns << "x" << size.rows; }

// A place on the screen, counted from 1 as the program's screens are.
struct ScreenPosition {
  int row = 0;
  int column = 0;
  bool operator==(const ScreenPosition&) const = default;
};

inline void PrintTo(const ScreenPosition& at, std::ostream* out) {
  *out << "row " << at.row << ", column " << at.column;
}

class TmuxSession {
 public:
  static constexpr std::chrono::milliseconds kDefaultTimeout{5000};

  // Starts `command` (run as it is, no shell in between) in a new window of
  // `size`, in `workingFolder`. The pane stays after the command has ended,
  // so that its last screen and exit status can still be read.
  TmuxSession(const std::vector<std::string>& command, const std::string& workingFolder, PaneSize size = {});
  // Ends the server and with it every process still running in the pane,
  // and removes the server's socket.
  ~TmuxSession();
  TmuxSession(const TmuxSession&) = delete;
  TmuxSession& operator=(const TmuxSession&) = delete;

  // The pane as it is now, one entry per row of the pane.
  Screen screen() const;
  // The pane as it is now, with the colours of every cell.
  StyledScreen styledScreen() const;
  // Where the cursor stands.
  ScreenPosition cursor() const;

  // Polls `condition` about every 20 ms until it holds. On time-out the
  // result fails with `what` and the last screen.
  ::testing::AssertionResult waitUntil(const std::function<bool()>& condition, const std::string& what,
                                       std::chrono::milliseconds timeout = kDefaultTimeout) const;
  // Waits until the pane shows exactly `expected`.
  ::testing::AssertionResult waitForScreen(const Screen& expected,
                                           std::chrono::milliseconds timeout = kDefaultTimeout) const;
  // Waits until the command in the pane has ended.
  ::testing::AssertionResult waitUntilExited(std::chrono::milliseconds timeout = kDefaultTimeout) const;

  // Keys by tmux name ("F1", "Enter", "C-c", "Escape"), one after another.
  void sendKeys(const std::vector<std::string>& keys) const;
  // Text typed character by character, with no key names recognised.
  void sendText(const std::string& text) const;
  // These bytes exactly, as a terminal would send them (an escape sequence
  // of a particular terminal, say).
  void sendBytes(const std::string& bytes) const;

  // A tmux format such as "#{cursor_x}" expanded for the pane.
  std::string format(const std::string& text) const;
  bool alternateScreenOn() const;
  bool cursorVisible() const;
  bool exited() const;
  // The exit status of the ended command, or 128 + N when signal N ended it.
  int exitStatus() const;

  void resize(PaneSize size) const;
  // Closes the pane and its terminal, as a user closes a terminal window:
  // the command in it loses its terminal. The session, and with it the
  // server, end with the pane.
  void killPane() const;

  // From now on, every byte that the command in the pane writes is also
  // appended to the file at `path`, as it comes, before tmux interprets it.
  void copyOutputTo(const std::string& path) const;

 private:
  // Runs one tmux command line against this session's server and returns
  // its standard output; throws when tmux fails.
  std::string tmux(std::vector<std::string> arguments) const;

  std::string socketName_;
  std::string socketPath_;
  std::string target_;
};

}  // namespace addrlist::e2e
