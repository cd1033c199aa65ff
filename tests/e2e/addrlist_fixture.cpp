#include "addrlist_fixture.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <stdlib.h>

namespace addrlist::e2e {
namespace {

// Shared by the script that writes the records and the functions that read them, so the two cannot
// drift apart.
constexpr const char* kMenuRecordFolder = "menu-record";

}  // namespace

void AddrlistTest::SetUp() {
  std::string pattern = (std::filesystem::temp_directory_path() / "addrlist-e2e-XXXXXX").string();
  // mkdtemp replaces the six X in the buffer itself, so the folder's name is known only after the
  // call.
  if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot make a temporary folder");
  folder_ = pattern;
  for (const char* name : {"bin", "output", "work", kMenuRecordFolder}) {
    std::filesystem::create_directory(folder_ / name);
  }
}

void AddrlistTest::TearDown() {
  std::error_code ignored;
  // The overload with an error code does not throw when something cannot be removed, so cleaning
  // up does not fail a test.
  std::filesystem::remove_all(folder_, ignored);
}

void AddrlistTest::writeFile(const std::string& name, const std::string& content) const {
  std::ofstream out(pathOf(name), std::ios::binary | std::ios::trunc);
  out << content;
  // A stream that failed to open stays failed through the write, so this one test covers that case
  // as well.
  if (!out) throw std::runtime_error("cannot write " + pathOf(name).string());
}

std::optional<std::string> AddrlistTest::readFile(const std::string& name) const {
  std::ifstream in(pathOf(name), std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream content;
  // For an empty file this inserts nothing and sets the fail bit of `content', but str() still
  // gives an empty string. An empty file is thus told apart from one that cannot be opened, which
  // gives nullopt.
  content << in.rdbuf();
  return content.str();
}

std::vector<std::string> AddrlistTest::filesIn(const std::string& subfolder) const {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder_ / subfolder)) {
    names.push_back(entry.path().filename().string());
  }
  // The directory iterator promises no order, and tests compare the whole list.
  std::sort(names.begin(), names.end());
  return names;
}

void AddrlistTest::installMenu() const {
  const std::string record = shellQuoted((folder_ / kMenuRecordFolder).string());
  // The `started' mark is written after the other three records, so once menuStarted() is true
  // they are there to read. Before that, a reader may find a record absent or half written.
  writeFile("bin/MENU",
            "#!/bin/sh\n"
            "record=" + record + "\n"
            "stty -g > \"$record/modes\"\n"
            "cp \"$1\" \"$record/received\"\n"
            "printf '%s\\n' \"$@\" > \"$record/arguments\"\n"
            ": > \"$record/started\"\n"
            "exec sleep 60\n");
  // The shell finds MENU through PATH and can run it only with the execute bit, which a newly
  // written file does not have.
  std::filesystem::permissions(pathOf("bin/MENU"), std::filesystem::perms::owner_all);
}

bool AddrlistTest::menuStarted() const {
  return std::filesystem::exists(folder_ / kMenuRecordFolder / "started");
}

std::vector<std::string> AddrlistTest::menuArguments() const {
  std::vector<std::string> arguments;
  std::istringstream lines(readFile(std::string(kMenuRecordFolder) + "/arguments").value_or(""));
  // One line is one argument, so an argument that contains a line end would come back as two.
  for (std::string line; std::getline(lines, line);) arguments.push_back(line);
  return arguments;
}

std::optional<std::string> AddrlistTest::menuReceivedFile() const {
  return readFile(std::string(kMenuRecordFolder) + "/received");
}

std::optional<std::string> AddrlistTest::menuTerminalModes() const {
  return readFile(std::string(kMenuRecordFolder) + "/modes");
}

std::vector<std::string> AddrlistTest::environment() const {
  std::vector<std::string> variables = {"PATH=" + (folder_ / "bin").string() + ":/usr/bin:/bin",
                                        "HOME=" + folder_.string(), "TERM=screen", "LANG=C.UTF-8",
                                        "PROGRAM=" + kAddrlist,
                                        "OUT=" + (folder_ / "output").string()};
  // These go last because env applies its assignments in order: with TERM=screen first and a TERM
  // set by the test after it, the second one holds.
  variables.insert(variables.end(), variables_.begin(), variables_.end());
  return variables;
}

void AddrlistTest::setVariable(const std::string& name, const std::string& value) {
  variables_.push_back(name + "=" + value);
}

std::vector<std::string> AddrlistTest::shellCommand(const std::string& script) const {
  // The -i drops the inherited environment; the assignments follow, and then the command. Both
  // programs are named by full path, so they do not depend on the PATH being set up.
  std::vector<std::string> command = {"/usr/bin/env", "-i"};
  for (const auto& variable : environment()) command.push_back(variable);
  command.insert(command.end(), {"/bin/sh", "-c", script});
  return command;
}

std::unique_ptr<TmuxSession> AddrlistTest::startInTmux(const std::string& script, PaneSize size) const {
  return std::make_unique<TmuxSession>(shellCommand(script), (folder_ / "work").string(), size);
}

std::unique_ptr<TmuxSession> AddrlistTest::startInTmuxCopyingOutput(const std::string& script,
                                                                    const std::string& copyName,
                                                                    PaneSize size) const {
  // The script waits for a go-ahead mark until the copy is set up, so that
  // not a byte of its output is missed.
  const std::string goAhead = (folder_ / "output" / "go-ahead").string();
  auto session = startInTmux("while [ ! -e " + shellQuoted(goAhead) + " ]; do sleep 0.01; done; " + script, size);
  session->copyOutputTo(pathOf(copyName).string());
  // Creates the empty mark and closes it in one statement. It must follow copyOutputTo, or the
  // script could write before the copy exists. The mark stays in the output folder, so
  // filesIn("output") lists it too.
  std::ofstream{goAhead};
  return session;
}

std::string AddrlistTest::thenMarkTheEnd(const std::string& call, const std::string& afterwards) {
  // The status is saved at once, since the commands in `afterwards' would replace $?. With `false'
  // as the call, the title becomes "ended 1". An empty `afterwards' also drops its separator,
  // because two semicolons with nothing between them are a syntax error in sh.
  return call + "; status=$?; " + afterwards + (afterwards.empty() ? "" : "; ") +
         "printf '\\033]2;ended %s\\033\\\\' \"$status\"; exec sleep 60";
}

::testing::AssertionResult AddrlistTest::waitForTheEndMark(const TmuxSession& session) const {
  return session.waitUntil([&] { return session.format("#{pane_title}").starts_with("ended "); },
                           "the program to end");
}

int AddrlistTest::markedExitStatus(const TmuxSession& session) const {
  // "ended 3" is cut to "3" and gives 3. Wait for the mark first: std::stoi throws when no number
  // stands there.
  return std::stoi(session.format("#{pane_title}").substr(std::string("ended ").size()));
}

bool isOneLine(const std::string& text) {
  // The first line end must also be the last character: "a\n" passes, "a" and "a\nb\n" do not. The
  // test for empty text is needed because size() - 1 would wrap round to npos, the very value find
  // returns when there is no line end.
  return !text.empty() && text.find('\n') == text.size() - 1;
}

}  // namespace addrlist::e2e
