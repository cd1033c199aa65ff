#pragma once
// The command line, parsed the GNU way (getopt_long): options anywhere
// before "--", --opt=ARG or --opt ARG, unambiguous abbreviations.
//   addrlist CONTEXT_FILE
//   addrlist --export=csv|vcard CONTEXT_FILE [OUTPUT]
//   addrlist --help | --version
#include <string>
#include <vector>

#include "export/export_format.h"

namespace addrlist {

struct CommandLine {
  enum class Action { Run, Export, Help, Version, Usage };
  Action action = Action::Usage;
  // For Usage: what was wrong, as one sentence without a full stop.
  std::string problem;
  std::string contextPath;
  // For Export: the format and the output, "-" for the standard output.
  ExportFormat exportFormat = ExportFormat::csv;
  std::string outputPath = "-";
};

CommandLine parseCommandLine(const std::vector<std::string>& arguments);

// What a usage error writes on the standard error: the problem on the
// first line, then every form and where to read more.
std::string usageMessage(const std::string& problem);

extern const char* const kHelpText;

}  // namespace addrlist
