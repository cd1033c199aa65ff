#include "app/command_line.h"

#include <getopt.h>

#include <optional>
#include <string_view>

#include "device/number_text.h"

namespace addrlist {

namespace {

const char* const kForms =
    "usage: addrlist CONTEXT_FILE\n"
    "       addrlist --no-menu CONTEXT_FILE\n"
    "       addrlist --print=master --format=1|2|3 --width=80|132 [--suppress=N,...]\n"
    "                [--start=N] [--output=PATH|-] CONTEXT_FILE\n"
    "       addrlist --print=index --width=80|132 [--start=N] [--output=PATH|-]\n"
    "                CONTEXT_FILE\n"
    "       addrlist --export=csv|vcard CONTEXT_FILE [OUTPUT]\n"
    "       addrlist --help | --version\n";

}  // namespace

// At most 24 rows, so that it is read whole on one screen; the manual
// (man addrlist) has the rest.
const char* const kHelpText = R"(usage: addrlist CONTEXT_FILE
       addrlist --no-menu CONTEXT_FILE
       addrlist --print=master|index --width=80|132 [--format=1|2|3]
                [--suppress=N,...] [--start=N] [--output=PATH|-] CONTEXT_FILE
       addrlist --export=csv|vcard CONTEXT_FILE [OUTPUT]
       addrlist --help | --version
The menu program MENU starts addrlist with a menu context (a JSON file): it
lists the master file (option 11) or the sorted-name index (option 12) on a
terminal of at least 80 x 25 or the printer, writes the context back and
starts MENU again (--no-menu ends instead). While a listing runs: S stops
it, P goes on, R returns to the menu; F1 returns to the menu at any moment.
--print lists without a terminal or dialogs, answered as the dialogs are
(--format and --suppress for master), to the printer or to --output (- is
the standard output); for example from crontab, and through lp:
0 7 1 * * cd ~/addr && addrlist --print=master --format=2 --width=132 ctx.json
addrlist --print=index --width=80 --output=- ctx.json | lp
Environment: ADDRLIST_PRINTER (a file, a device or |COMMAND; printer.txt),
ADDRLIST_PRINTER_ENCODING (utf8, cp437), ADDRLIST_DELAY_STEP_US, ADDRLIST_LOG,
NO_COLOR. A print command gets ADDRLIST_LINE_WIDTH and ADDRLIST_TITLE; its
process group ends with the run (use setsid for work that is to outlive it).
Exit status: 0 done (a run from the menu becomes MENU); 1 an error (no MENU
on PATH, a printer that failed twice); 2 a wrong command line, context, file
or setting, or no terminal; 128+N ended by signal N. See man addrlist.
)";

std::string usageMessage(const std::string& problem) {
  return "addrlist: " + problem + "\n" + kForms + "Try 'addrlist --help' for more.\n";
}

namespace {

enum OptionCode : int {
  kHelp = 'h',
  kVersion = 256,
  kExport,
  kNoMenu,
  kPrint,
  kFormat,
  kWidth,
  kSuppress,
  kStart,
  kOutput,
};

constexpr option kOptions[] = {
    {"help", no_argument, nullptr, kHelp},
    {"version", no_argument, nullptr, kVersion},
    {"export", required_argument, nullptr, kExport},
    {"no-menu", no_argument, nullptr, kNoMenu},
    {"print", required_argument, nullptr, kPrint},
    {"format", required_argument, nullptr, kFormat},
    {"width", required_argument, nullptr, kWidth},
    {"suppress", required_argument, nullptr, kSuppress},
    {"start", required_argument, nullptr, kStart},
    {"output", required_argument, nullptr, kOutput},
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

// The options of a listing from the command line as they were given; they
// are checked against each other once the line has been read.
struct PrintOptions {
  std::optional<Option> listing;
  std::optional<char> format;
  std::optional<LineWidth> width;
  std::optional<std::string> suppress;
  std::optional<std::string> start;
  std::optional<std::string> output;
};

std::optional<Option> listingNamed(std::string_view name) {
  if (name == "master" || name == "11") return Option::masterListing;
  if (name == "index" || name == "12") return Option::indexListing;
  return std::nullopt;
}

std::optional<LineWidth> widthNamed(std::string_view width) {
  if (width == "80") return LineWidth::columns80;
  if (width == "132") return LineWidth::columns132;
  return std::nullopt;
}

// A problem of one option's argument, or nothing.
std::optional<std::string> takePrintOption(PrintOptions& options, int code, const std::string& argument) {
  switch (code) {
    case kPrint:
      options.listing = listingNamed(argument);
      if (!options.listing) return "unknown listing '" + argument + "' for --print (master, index, 11 or 12)";
      break;
    case kFormat:
      if (argument != "1" && argument != "2" && argument != "3") {
        return "unknown format '" + argument + "' for --format (1, 2 or 3)";
      }
      options.format = argument[0];
      break;
    case kWidth:
      options.width = widthNamed(argument);
      if (!options.width) return "unknown width '" + argument + "' for --width (80 or 132)";
      break;
    case kSuppress:
      options.suppress = argument;
      break;
    case kStart:
      // As the starting-entry prompt reads a typed line: blanks around a
      // number, and an empty line is 0.
      if (!numberOfLine(argument)) return "--start: '" + argument + "' is not an entry number";
      options.start = argument;
      break;
    case kOutput:
      if (argument.empty()) return "the output's name is empty";
      options.output = argument;
      break;
    default:
      break;
  }
  return std::nullopt;
}

// The field numbers of --suppress=N,N,...: each one digit that the number
// entry of the format takes (1 to 5 in format 1, 1 to 8 in formats 2 and
// 3). An empty list takes none, as an E at once does.
std::optional<std::vector<int>> fieldNumbersOf(const std::string& list, char format, std::string& problem) {
  const int most = format == '1' ? 5 : 8;
  std::vector<int> fields;
  if (list.empty()) return fields;
  std::size_t start = 0;
  for (;;) {
    const std::size_t end = list.find(',', start);
    const std::string item = list.substr(start, end == std::string::npos ? end : end - start);
    if (item.size() != 1 || item[0] < '1' || item[0] > '0' + most) {
      problem = "--suppress: '" + item + "' is not a field number from 1 to " + std::to_string(most) +
                " (format " + format + ")";
      return std::nullopt;
    }
    fields.push_back(item[0] - '0');
    if (end == std::string::npos) return fields;
    start = end + 1;
  }
}

// The first option of a listing that was given, or nothing.
const char* givenPrintOption(const PrintOptions& options) {
  if (options.format) return "--format";
  if (options.width) return "--width";
  if (options.suppress) return "--suppress";
  if (options.start) return "--start";
  if (options.output) return "--output";
  return nullptr;
}

// The options of --print checked against each other, made into the request.
std::optional<std::string> makePrintRequest(const PrintOptions& options, PrintRequest& request) {
  const bool master = *options.listing == Option::masterListing;
  if (!options.width) return "--print needs --width (80 or 132)";
  if (master && !options.format) return "--print=master needs --format (1, 2 or 3)";
  if (!master && options.format) return "--format goes with --print=master only";
  if (!master && options.suppress) return "--suppress goes with --print=master only";
  request.option = *options.listing;
  request.lineWidth = *options.width;
  request.formatChoice = master ? *options.format : '1';
  if (options.suppress) {
    std::string problem;
    request.suppressedFields = fieldNumbersOf(*options.suppress, request.formatChoice, problem);
    if (!request.suppressedFields) return problem;
  }
  if (options.start) {
    request.startNumber = *numberOfLine(*options.start);
    request.startText = *options.start;
  }
  request.output = options.output;
  return std::nullopt;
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
  bool exporting = false;
  PrintOptions print;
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
        exporting = true;
        line.exportFormat = *format;
        break;
      }
      case kNoMenu:
        line.noMenu = true;
        break;
      case kPrint:
      case kFormat:
      case kWidth:
      case kSuppress:
      case kStart:
      case kOutput:
        if (const auto problem = takePrintOption(print, code, optarg)) return usage(*problem);
        break;
      case ':':
        return usage("option '" + std::string(argv[static_cast<std::size_t>(optind - 1)]) + "' needs an argument");
      default:
        return usage(refusedOption(argv, optopt));
    }
  }
  const bool printing = print.listing.has_value();
  if (help || version) {
    if ((help && version) || optind != argc || exporting || printing || line.noMenu || givenPrintOption(print)) {
      return usage("--help and --version go alone");
    }
    CommandLine alone;
    alone.action = help ? CommandLine::Action::Help : CommandLine::Action::Version;
    return alone;
  }
  if (static_cast<int>(exporting) + static_cast<int>(printing) + static_cast<int>(line.noMenu) > 1) {
    return usage("--print, --export and --no-menu go one at a time");
  }
  if (printing) {
    if (const auto problem = makePrintRequest(print, line.print)) return usage(*problem);
    line.action = CommandLine::Action::Print;
  } else if (const char* option = givenPrintOption(print)) {
    return usage(std::string(option) + " goes with --print only");
  }
  if (exporting) line.action = CommandLine::Action::Export;
  return withOperands(line, std::vector<std::string>(argv.begin() + optind, argv.begin() + argc));
}

}  // namespace addrlist
