#include "watched_run.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace addrlist::e2e {
namespace {

std::optional<std::string> procFile(pid_t pid, const char* name) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/" + name, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream content;
  content << in.rdbuf();
  return content.str();
}

// Whether the environment of process `pid` holds `variable` exactly. A
// process that has ended has no environment left to read.
bool environmentHolds(pid_t pid, const std::string& variable) {
  const std::optional<std::string> environment = procFile(pid, "environ");
  if (!environment) return false;
  std::istringstream entries(*environment);
  for (std::string entry; std::getline(entries, entry, '\0');) {
    if (entry == variable) return true;
  }
  return false;
}

}  // namespace

std::optional<ProcessState> processState(pid_t pid) {
  const std::optional<std::string> stat = procFile(pid, "stat");
  if (!stat || stat->empty()) return std::nullopt;
  // "PID (NAME) STATE PPID ...": the name may hold blanks and parentheses,
  // so the fields are counted from the last ')'. User and system time are
  // fields 14 and 15.
  const std::size_t nameEnd = stat->rfind(')');
  if (nameEnd == std::string::npos) return std::nullopt;
  std::istringstream fields(stat->substr(nameEnd + 1));
  ProcessState state;
  fields >> state.state;
  std::string skipped;
  for (int field = 4; field <= 13; ++field) fields >> skipped;
  long long user = 0;
  long long system = 0;
  fields >> user >> system;
  state.cpuTicks = user + system;
  return state;
}

bool processRuns(pid_t pid) {
  const std::optional<ProcessState> state = processState(pid);
  return state && state->state != 'Z' && state->state != 'X';
}

std::string describeProcesses(const std::vector<pid_t>& pids) {
  std::string text;
  for (const pid_t pid : pids) {
    std::string commandLine = procFile(pid, "cmdline").value_or("");
    std::replace(commandLine.begin(), commandLine.end(), '\0', ' ');
    text += "  " + std::to_string(pid) + ": " + commandLine + "\n";
  }
  return text;
}

long long ticksPerSecond() { return ::sysconf(_SC_CLK_TCK); }

void WatchedRunTest::TearDown() {
  // The session has ended, and with its terminal every process of the run
  // should end too. One that outlives it would also outlive the test; each
  // one is a process that this test started.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(2);
  while (!testProcesses().empty() && std::chrono::steady_clock::now() < deadline) ::usleep(10000);
  const std::vector<pid_t> left = testProcesses();
  if (!left.empty()) {
    ADD_FAILURE() << "processes of the test outlived its terminal; they are killed:\n" << describeProcesses(left);
  }
  for (const pid_t pid : left) ::kill(pid, SIGKILL);
  IndexListingTest::TearDown();
}

std::unique_ptr<TmuxSession> WatchedRunTest::startWatched(const std::string& launcher, const std::string& arguments) {
  auto session = startInTmux(
      "stty -g > \"$OUT/modes-before\"; " +
      thenMarkTheEnd(launcher + "/bin/sh -c 'echo $$ > \"$OUT/pid\"; exec \"$PROGRAM\" " + arguments +
                         " 2>\"$OUT/stderr\"'",
                     "stty -g > \"$OUT/modes-after\""));
  panePid_ = static_cast<pid_t>(std::stol(session->format("#{pane_pid}")));
  return session;
}

std::optional<std::string> WatchedRunTest::modesNow(const TmuxSession& session) {
  const int terminal = ::open(session.format("#{pane_tty}").c_str(), O_RDONLY | O_NOCTTY | O_CLOEXEC);
  if (terminal < 0) return std::nullopt;
  ChildOptions options;
  options.stdinFd = terminal;
  const ChildResult result = runChild({"stty", "-g"}, options);
  ::close(terminal);
  if (result.timedOut || result.status != 0) return std::nullopt;
  return result.out;
}

pid_t WatchedRunTest::programPid() const {
  const auto deadline = std::chrono::steady_clock::now() + TmuxSession::kDefaultTimeout;
  while (std::chrono::steady_clock::now() < deadline) {
    const std::string text = readFile("output/pid").value_or("");
    if (text.ends_with('\n')) return static_cast<pid_t>(std::stol(text));
    ::usleep(10000);
  }
  return 0;
}

std::vector<pid_t> WatchedRunTest::testProcesses() const {
  const std::string variable = "OUT=" + pathOf("output").string();
  std::vector<pid_t> pids;
  for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
    const std::string name = entry.path().filename().string();
    if (!std::all_of(name.begin(), name.end(), [](unsigned char ch) { return std::isdigit(ch) != 0; })) continue;
    const auto pid = static_cast<pid_t>(std::stol(name));
    // The pane's shell stays once the run has ended, until the session ends.
    if (pid == panePid_ && panePid_ != 0) continue;
    if (processRuns(pid) && environmentHolds(pid, variable)) pids.push_back(pid);
  }
  std::sort(pids.begin(), pids.end());
  return pids;
}

}  // namespace addrlist::e2e
