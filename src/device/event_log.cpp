#include "device/event_log.h"

#include <cerrno>
#include <ctime>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "device/escaped_text.h"

namespace addrlist {
namespace {

bool isSet(const char* value) { return value != nullptr && *value != '\0'; }

// Makes every missing folder of path, for the user alone.
void makeFolders(const std::string& path) {
  for (std::size_t slash = path.find('/', 1); slash != std::string::npos; slash = path.find('/', slash + 1)) {
    ::mkdir(path.substr(0, slash).c_str(), 0700);
  }
  ::mkdir(path.c_str(), 0700);
}

std::string folderOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos || slash == 0 ? std::string() : path.substr(0, slash);
}

std::string localTimeText() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  char text[40] = "";
  if (::localtime_r(&now, &local) != nullptr) std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S%z", &local);
  return text;
}

}  // namespace

LogLocation logLocation(const std::function<const char*(const char*)>& getVariable) {
  if (const char* log = getVariable("ADDRLIST_LOG"); isSet(log)) return {log, false};
  std::string folder;
  if (const char* state = getVariable("XDG_STATE_HOME"); isSet(state) && state[0] == '/') {
    folder = std::string(state) + "/addrlist";
  } else if (const char* home = getVariable("HOME"); isSet(home)) {
    folder = std::string(home) + "/.local/state/addrlist";
  } else {
    return {};
  }
  return {folder + "/addrlist.log", true};
}

std::string logLine(std::string_view time, int option, std::string_view what) {
  return std::string(time) + " option " + std::to_string(option) + ": " + escapedText(what) + "\n";
}

void EventLog::record(int option, std::string_view what) const {
  if (location_.path.empty()) return;
  if (location_.createFolder) {
    if (const std::string folder = folderOf(location_.path); !folder.empty()) makeFolders(folder);
  }
  // Without blocking, so that a named pipe nobody reads or a full pipe
  // cannot hold the run up; without becoming the controlling terminal.
  const int fd = ::open(location_.path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC | O_NONBLOCK | O_NOCTTY, 0600);
  if (fd < 0) return;
  const std::string line = logLine(localTimeText(), option, what);
  // One write, so that lines of runs at the same time are not mixed; a
  // short or failed write is let be.
  while (::write(fd, line.data(), line.size()) < 0 && errno == EINTR) {
  }
  ::close(fd);
}

}  // namespace addrlist
