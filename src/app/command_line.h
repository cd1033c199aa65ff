#pragma once
// The command line: addrlist CONTEXT_FILE, --export=FORMAT CONTEXT_FILE
// [OUTPUT], --help or --version.
#include <string>
#include <vector>

#include "export/export_format.h"

namespace addrlist {

struct CommandLine {
  enum class Action { Run, Export, Help, Version, Usage };
  Action action = Action::Usage;
  std::string contextPath;
  // For Export: the format and the output, "-" for the standard output.
  ExportFormat exportFormat = ExportFormat::csv;
  std::string outputPath = "-";
};

CommandLine parseCommandLine(const std::vector<std::string>& arguments);

extern const char* const kUsageLine;
extern const char* const kHelpText;

}  // namespace addrlist
