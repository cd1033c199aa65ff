#include "tmux_session.h"

#include <atomic>
#include <cstring>
#include <sstream>
#include <stdexcept>
#include <thread>
#include <unistd.h>

#include "child_process.h"

extern char** environ;

namespace addrlist::e2e {
namespace {

constexpr std::chrono::milliseconds kPollInterval{20};
constexpr std::chrono::milliseconds kTmuxTimeout{5000};
constexpr const char* kSessionName = "e2e";

std::string uniqueSocketName() {
  static std::atomic<int> counter{0};
  return "addrlist-e2e-" + std::to_string(::getpid()) + "-" + std::to_string(++counter);
}

// This process's environment without the variables that would tie the tmux
// client to a tmux session the tests happen to run in.
std::vector<std::string> tmuxClientEnvironment() {
  std::vector<std::string> environment;
  for (char** entry = environ; *entry != nullptr; ++entry) {
    const std::string variable = *entry;
    if (variable.starts_with("TMUX=") || variable.starts_with("TMUX_PANE=")) continue;
    environment.push_back(variable);
  }
  return environment;
}

// tmux reads an argument that ends in ';' as the end of a command; "\;"
// at the end stands for the character itself.
std::string keptWhole(std::string argument) {
  if (argument.ends_with(';')) argument.insert(argument.size() - 1, "\\");
  return argument;
}

std::string trimmedRight(std::string row) {
  row.erase(row.find_last_not_of(' ') + 1);
  return row;
}

}  // namespace

Screen blankScreen(int rows) { return Screen(static_cast<std::size_t>(rows)); }

std::string describeScreen(const Screen& screen) {
  std::ostringstream text;
  for (std::size_t i = 0; i < screen.size(); ++i) {
    text << (i + 1 < 10 ? " " : "") << (i + 1) << " |" << screen[i] << "|\n";
  }
  return text.str();
}

TmuxSession::TmuxSession(const std::vector<std::string>& command, const std::string& workingFolder, PaneSize size)
    : socketName_(uniqueSocketName()), target_(kSessionName) {
  // remain-on-exit is set before the window exists, so that even a command
  // that ends at once leaves its pane and status behind; with an empty
  // remain-on-exit-format tmux writes no "Pane is dead" line over the
  // screen that the command left. The three commands go in one tmux call,
  // which also starts the server.
  std::vector<std::string> arguments = {
      "set-option", "-g", "remain-on-exit", "on", ";",
      "set-option", "-g", "remain-on-exit-format", "", ";",
      "new-session", "-d", "-s", kSessionName, "-x", std::to_string(size.columns), "-y", std::to_string(size.rows),
      "-c", workingFolder};
  for (const auto& word : command) arguments.push_back(keptWhole(word));
  tmux(arguments);
  socketPath_ = format("#{socket_path}");
}

TmuxSession::~TmuxSession() {
  try {
    tmux({"kill-server"});
  } catch (const std::exception&) {
    // The server is gone already.
  }
  // tmux leaves the socket file behind when its server ends.
  if (!socketPath_.empty()) ::unlink(socketPath_.c_str());
}

std::string TmuxSession::tmux(std::vector<std::string> arguments) const {
  std::vector<std::string> line = {E2E_TMUX, "-u", "-L", socketName_, "-f", "/dev/null"};
  line.insert(line.end(), arguments.begin(), arguments.end());
  ChildOptions options;
  options.environment = tmuxClientEnvironment();
  options.timeout = kTmuxTimeout;
  const ChildResult result = runChild(line, options);
  if (result.timedOut || result.status != 0) {
    std::string words;
    for (const auto& word : arguments) words += " " + word;
    throw std::runtime_error("tmux" + words + " failed (status " + std::to_string(result.status) +
                             (result.timedOut ? ", timed out" : "") + "): " + result.err);
  }
  return result.out;
}

Screen TmuxSession::screen() const {
  std::istringstream lines(tmux({"display-message", "-p", "-t", target_, "#{pane_height}", ";",
                                 "capture-pane", "-p", "-t", target_}));
  std::string line;
  std::getline(lines, line);
  const int height = std::stoi(line);
  Screen rows;
  while (std::getline(lines, line)) rows.push_back(trimmedRight(line));
  while (rows.size() < static_cast<std::size_t>(height)) rows.emplace_back();
  return rows;
}

StyledScreen TmuxSession::styledScreen() const {
  std::istringstream lines(tmux({"display-message", "-p", "-t", target_, "#{pane_width} #{pane_height}", ";",
                                 "capture-pane", "-p", "-e", "-t", target_}));
  int width = 0;
  int height = 0;
  lines >> width >> height;
  lines.ignore(1);  // the line end after the size
  std::ostringstream capture;
  capture << lines.rdbuf();
  return parseStyledCapture(capture.str(), width, height);
}

ScreenPosition TmuxSession::cursor() const {
  std::istringstream position(format("#{cursor_y} #{cursor_x}"));
  ScreenPosition at;
  position >> at.row >> at.column;
  return ScreenPosition{at.row + 1, at.column + 1};
}

::testing::AssertionResult TmuxSession::waitUntil(const std::function<bool()>& condition, const std::string& what,
                                                  std::chrono::milliseconds timeout) const {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  for (;;) {
    if (condition()) return ::testing::AssertionSuccess();
    if (std::chrono::steady_clock::now() >= deadline) break;
    std::this_thread::sleep_for(kPollInterval);
  }
  auto failure = ::testing::AssertionFailure();
  failure << "timed out after " << timeout.count() << " ms waiting for " << what << "\n";
  if (exited()) failure << "the command in the pane ended with status " << exitStatus() << "\n";
  failure << "last screen:\n" << describeScreen(screen());
  return failure;
}

::testing::AssertionResult TmuxSession::waitForScreen(const Screen& expected, std::chrono::milliseconds timeout) const {
  return waitUntil([&] { return screen() == expected; }, "the screen\n" + describeScreen(expected), timeout);
}

::testing::AssertionResult TmuxSession::waitUntilExited(std::chrono::milliseconds timeout) const {
  return waitUntil([&] { return exited(); }, "the command to end", timeout);
}

void TmuxSession::sendKeys(const std::vector<std::string>& keys) const {
  std::vector<std::string> arguments = {"send-keys", "-t", target_};
  for (const auto& key : keys) arguments.push_back(keptWhole(key));
  tmux(arguments);
}

void TmuxSession::sendText(const std::string& text) const {
  tmux({"send-keys", "-t", target_, "-l", keptWhole(text)});
}

void TmuxSession::sendBytes(const std::string& bytes) const {
  std::vector<std::string> arguments = {"send-keys", "-t", target_, "-H"};
  for (char ch : bytes) {
    constexpr const char* kHex = "0123456789abcdef";
    const auto byte = static_cast<unsigned char>(ch);
    arguments.push_back({kHex[byte >> 4], kHex[byte & 15]});
  }
  tmux(arguments);
}

std::string TmuxSession::format(const std::string& text) const {
  std::string value = tmux({"display-message", "-p", "-t", target_, keptWhole(text)});
  if (value.ends_with('\n')) value.pop_back();
  return value;
}

bool TmuxSession::alternateScreenOn() const { return format("#{alternate_on}") == "1"; }

bool TmuxSession::cursorVisible() const { return format("#{cursor_flag}") == "1"; }

// tmux marks the pane dead when its terminal closes, and learns the exit
// status when it reaps the process. tmux 3.3 now and then misses the end of
// a command that ends right after it started: the process then stays
// unreaped, with no status, until another child of the server ends. A
// run-shell job is such a child, so a dead pane without a status gets one.
bool TmuxSession::exited() const {
  const std::string state = format("#{pane_dead}:#{pane_dead_status}#{pane_dead_signal}");
  if (state == "1:") {
    tmux({"run-shell", "true"});
    return false;  // the next poll sees the status
  }
  return state.starts_with("1:");
}

int TmuxSession::exitStatus() const {
  const std::string status = format("#{pane_dead_status}");
  if (!status.empty()) return std::stoi(status);
  const std::string signal = format("#{pane_dead_signal}");
  if (!signal.empty()) return 128 + std::stoi(signal);
  throw std::runtime_error("the command in the pane has not ended");
}

void TmuxSession::resize(PaneSize size) const {
  tmux({"resize-window", "-t", target_, "-x", std::to_string(size.columns), "-y", std::to_string(size.rows)});
}

void TmuxSession::killPane() const { tmux({"kill-pane", "-t", target_}); }

void TmuxSession::copyOutputTo(const std::string& path) const {
  tmux({"pipe-pane", "-O", "-t", target_, "cat >> " + shellQuoted(path)});
}

}  // namespace addrlist::e2e
