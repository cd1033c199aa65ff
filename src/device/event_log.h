#pragma once
// The program's log: one line for each printer fault and each error that
// ends the program, with the time and the cause, for the user who wants to
// know why a run went back to the menu. The screens never show it.
//
// Writing the log must never harm the run: a log that cannot be opened or
// written is left alone, and nothing waits on it.
#include <functional>
#include <string>
#include <string_view>

namespace addrlist {

struct LogLocation {
  std::string path;           // empty: no log
  bool createFolder = false;  // the default folder is made when missing
};

// ADDRLIST_LOG when set and not empty; else addrlist.log in
// $XDG_STATE_HOME/addrlist, or in ~/.local/state/addrlist when
// XDG_STATE_HOME is unset or empty (or not an absolute path); no log
// without either.
LogLocation logLocation(const std::function<const char*(const char*)>& getVariable);

class EventLog {
 public:
  EventLog() = default;
  explicit EventLog(LogLocation location) : location_(std::move(location)) {}

  // Appends "TIME option N: what" as one line; control bytes in what are
  // escaped. Failures are ignored.
  void record(int option, std::string_view what) const;

  const std::string& path() const { return location_.path; }

 private:
  LogLocation location_;
};

// The line as record() writes it, at the local time text `time`.
std::string logLine(std::string_view time, int option, std::string_view what);

}  // namespace addrlist
