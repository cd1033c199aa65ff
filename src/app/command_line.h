#pragma once
// The command line, parsed the GNU way (getopt_long): options anywhere
// before "--", --opt=ARG or --opt ARG, unambiguous abbreviations.
//   addrlist [--no-menu] CONTEXT_FILE
//   addrlist --print=master|index --width=80|132 [--format=1|2|3]
//            [--suppress=N,...] [--start=N] [--output=PATH|-] CONTEXT_FILE
//   addrlist --export=csv|vcard CONTEXT_FILE [OUTPUT]
//   addrlist --help | --version
#include <string>
#include <vector>

#include "app/print_request.h"
#include "export/export_format.h"

namespace addrlist {

struct CommandLine {
  enum class Action { Run, Print, Export, Help, Version, Usage };
  Action action = Action::Usage;
  // For Usage: what was wrong, as one sentence without a full stop.
  std::string problem;
  std::string contextPath;
  // For Run: the run ends after the hand-over, without starting MENU.
  bool noMenu = false;
  // For Print: the listing and its answers.
  PrintRequest print;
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
