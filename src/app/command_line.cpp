#include "app/command_line.h"

#include <getopt.h>

#include <optional>
#include <string_view>

namespace addrlist {

namespace {

const char* const kForms =
    "usage: addrlist CONTEXT_FILE\n"
    "       addrlist --export=csv|vcard CONTEXT_FILE [OUTPUT]\n"
    "       addrlist --help | --version\n";

}  // namespace

// At most 24 rows, so that it is read whole on one screen; the manual
// (man addrlist) has the rest.
const char* const kHelpText = R"(usage: addrlist CONTEXT_FILE
       addrlist --export=csv|vcard CONTEXT_FILE [OUTPUT]
       addrlist --help | --version

The report program of the name-and-address file system. The menu program
MENU starts it with a menu context (a JSON file): it lists the master file
(option 11) or the sorted-name index (option 12) on the screen or the
printer, writes the context back and starts MENU again. The terminal must
be at least 80 x 25. While a listing runs: S stops it, P goes on, R returns
to the menu; F1 returns to the menu at any moment.
--export writes the master file's entries as CSV or vCard to OUTPUT or the
standard output; an OUTPUT that is one of the context's files is refused.

Environment: ADDRLIST_PRINTER (a file, a device or |COMMAND; printer.txt),
ADDRLIST_PRINTER_ENCODING (utf8 or cp437), ADDRLIST_DELAY_STEP_US,
ADDRLIST_LOG, NO_COLOR; a print command is given ADDRLIST_LINE_WIDTH and
ADDRLIST_TITLE. Every process of its group ends with the run (SIGTERM,
SIGKILL 1 s later): start work that is to outlive the run with setsid.

Exit status: 0 done (a run from the menu becomes MENU); 1 an error, such as
no MENU on PATH or an export that could not be written; 2 a wrong command
line, context file or setting, or no terminal; 128+N ended by signal N.
See man addrlist for the context file, the export and the printers.
)";

std::string usageMessage(const std::string& problem) {
  return "addrlist: " + problem + "\n" + kForms + "Try 'addrlist --help' for more.\n";
}

namespace {

enum OptionCode : int { kHelp = 'h', kVersion = 256, kExport };

constexpr option kOptions[] = {
    {"help", no_argument, nullptr, kHelp},
    {"version", no_argument, nullptr, kVersion},
    {"export", required_argument, nullptr, kExport},
    {nullptr, 0, nullptr, 0},
};

CommandLine usage(std::string problem) {
  CommandLine line;
  line.problem = std::move(problem);
  return line;
}

// The option that getopt_long could not take, as the user typed it.
// getopt_long says which only by optopt: the short option's letter, the
// code of a long option given an argument it does not take, else 0.
std::string refusedOption(const std::vector<char*>& argv, int code) {
  const std::string word = argv[static_cast<std::size_t>(optind - 1)];
  if (!word.starts_with("--")) return std::string("unknown option '-") + static_cast<char>(code) + "'";
  if (code != 0) return "option '" + word.substr(0, word.find('=')) + "' takes no argument";
  return "unknown or ambiguous option '" + word + "'";
}

// The rest of the line after the options: the context and, for an export,
// the output.
CommandLine withOperands(CommandLine line, const std::vector<std::string>& operands) {
  const std::size_t most = line.action == CommandLine::Action::Export ? 2 : 1;
  if (operands.empty()) return usage("no context file was given");
  if (operands.size() > most) return usage("one argument too many: '" + operands[most] + "'");
  if (operands[0].empty()) return usage("the context file's name is empty");
  line.contextPath = operands[0];
  if (operands.size() == 2) {
    if (operands[1].empty()) return usage("the output's name is empty");
    line.outputPath = operands[1];
  }
  return line;
}

}  // namespace

CommandLine parseCommandLine(const std::vector<std::string>& arguments) {
  // getopt_long permutes its argv: it works on copies.
  std::vector<std::string> words{"addrlist"};
  words.insert(words.end(), arguments.begin(), arguments.end());
  std::vector<char*> argv;
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);
  const int argc = static_cast<int>(words.size());

  CommandLine line;
  line.action = CommandLine::Action::Run;
  bool help = false;
  bool version = false;
  // optind 0 starts getopt over, as every call is a new command line; ':'
  // first: a missing argument is told apart from an unknown option, and
  // getopt itself says nothing.
  optind = 0;
  opterr = 0;
  for (;;) {
    const int code = getopt_long(argc, argv.data(), ":h", kOptions, nullptr);
    if (code == -1) break;
    switch (code) {
      case kHelp:
        help = true;
        break;
      case kVersion:
        version = true;
        break;
      case kExport: {
        const std::optional<ExportFormat> format = exportFormatNamed(optarg);
        if (!format) return usage("unknown export format '" + std::string(optarg) + "' (csv or vcard)");
        line.action = CommandLine::Action::Export;
        line.exportFormat = *format;
        break;
      }
      case ':':
        return usage("option '" + std::string(argv[static_cast<std::size_t>(optind - 1)]) + "' needs an argument");
      default:
        return usage(refusedOption(argv, optopt));
    }
  }
  if (help || version) {
    if ((help && version) || optind != argc || line.action == CommandLine::Action::Export) {
      return usage("--help and --version go alone");
    }
    CommandLine alone;
    alone.action = help ? CommandLine::Action::Help : CommandLine::Action::Version;
    return alone;
  }
  return withOperands(line, std::vector<std::string>(argv.begin() + optind, argv.begin() + argc));
}

}  // namespace addrlist
