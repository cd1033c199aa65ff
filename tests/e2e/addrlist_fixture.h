#pragma once
// The test fixture of the end-to-end tests: a temporary folder of its own
// for every test, removed afterwards, which holds
//   work/    the working folder of the program, where its context files are;
//   output/  what the test's scripts keep (standard error, terminal modes);
//   bin/     first on PATH; the stand-in MENU goes here when a test wants it;
//   menu-record/  what the stand-in MENU was given.
//
// The stand-in MENU keeps what addrlist hands it: the terminal modes it
// finds (stty -g), a copy of the file named by its argument, its arguments
// one per line, and last a "started" mark. Then it sleeps, so that the screen
// stays as addrlist left it.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "child_process.h"
#include "tmux_session.h"

namespace addrlist::e2e {

// The program under test.
inline const std::string kAddrlist = ADDRLIST_BINARY;

class AddrlistTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Names are relative to the test folder: "work/ctx.json".
  std::filesystem::path pathOf(const std::string& name) const { return folder_ / name; }
  void writeFile(const std::string& name, const std::string& content) const;
  // The whole file, or nothing when it cannot be read.
  std::optional<std::string> readFile(const std::string& name) const;
  // The names of the files in `subfolder` of the test folder, sorted.
  std::vector<std::string> filesIn(const std::string& subfolder) const;

  void installMenu() const;
  bool menuStarted() const;
  std::vector<std::string> menuArguments() const;
  std::optional<std::string> menuReceivedFile() const;
  std::optional<std::string> menuTerminalModes() const;

  // The environment the program runs in: nothing of the user's, PATH with
  // the test's bin folder first, HOME the test folder, a UTF-8 locale (as
  // tmux's terminal is), for scripts PROGRAM naming addrlist and OUT naming
  // the output folder, and the variables set by setVariable, which win.
  std::vector<std::string> environment() const;
  // Adds `name`=`value` to the environment of the sessions started later.
  void setVariable(const std::string& name, const std::string& value);
  // `script` run by /bin/sh in that environment.
  std::vector<std::string> shellCommand(const std::string& script) const;
  // `script` running in a new tmux session in the working folder.
  std::unique_ptr<TmuxSession> startInTmux(const std::string& script, PaneSize size = {}) const;
  // The same, but `script` begins only when everything the pane's command
  // writes is also copied, byte for byte, to `copyName` in the test folder:
  // the bells and escape sequences that no screen shows.
  std::unique_ptr<TmuxSession> startInTmuxCopyingOutput(const std::string& script, const std::string& copyName,
                                                        PaneSize size = {}) const;

  // A script that runs the shell command line `call`, then `afterwards`,
  // then writes "ended STATUS" (the exit status of `call`) into the pane's
  // title and stays. Screens are read once the mark is there: tmux handles
  // a pane's output in order, so by then everything the program wrote is
  // on the screen. And as the shell stays, tmux cannot drop output it has
  // not read yet, as tmux 3.3 may do when a pane's command ends right after
  // writing.
  static std::string thenMarkTheEnd(const std::string& call, const std::string& afterwards = "");
  ::testing::AssertionResult waitForTheEndMark(const TmuxSession& session) const;
  // The exit status in the mark.
  int markedExitStatus(const TmuxSession& session) const;

 private:
  std::filesystem::path folder_;
  std::vector<std::string> variables_;
};

// One-line texts: a message ends with its only line end.
bool isOneLine(const std::string& text);

}  // namespace addrlist::e2e
