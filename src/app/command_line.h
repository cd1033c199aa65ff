#pragma once
// The command line: addrlist CONTEXT_FILE, --help or --version.
#include <string>
#include <vector>

namespace addrlist {

struct CommandLine {
  enum class Action { Run, Help, Version, Usage };
  Action action = Action::Usage;
  std::string contextPath;
};

CommandLine parseCommandLine(const std::vector<std::string>& arguments);

extern const char* const kUsageLine;
extern const char* const kHelpText;

}  // namespace addrlist
