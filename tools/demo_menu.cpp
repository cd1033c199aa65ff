// MENU: a plain stand-in for the menu program of the name-and-address file
// system, for trying addrlist out. It shows the context that addrlist
// handed back, asks for an option and starts addrlist with the context
// file. addrlist hands control back by starting MENU in its own place, as
// it does for the real menu; that MENU, started on behalf of this one, only
// ends, and this menu, which waited for it, shows the context again. So a
// run of addrlist that ends with an error leaves the menu in place: the
// menu says how the run ended, what it said on its standard error and what
// it added to the log, below the choices and within 25 rows.
#include <signal.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "device/escaped_text.h"
#include "device/event_log.h"
#include "platform/atomic_file.h"

namespace {

using Json = nlohmann::ordered_json;

constexpr const char* kFileNameKeys[] = {"masterFileName", "labelFileName", "indexHeaderFileName", "indexFileName"};
constexpr const char* kHandedBackKeys[] = {"masterEntryCount", "entryCount", "startEntry", "fileMissing",
                                           "lineWidth",        "suppressCount", "answerKey"};

enum class Choice { masterListing, indexListing, exportFiles, quit, unknown };

// Set in the environment of the addrlist that this menu starts and waits
// for; the MENU that addrlist starts with it hands control back by ending.
constexpr const char* kHandBackVariable = "ADDRLIST_DEMO_MENU_WAITS";

// The menu takes 21 rows with its prompt; the notes below the choices take
// at most 3 rows, each cut to 79 columns so that none wraps: so the menu
// fits a window of 80 x 24, the usual size, whole.
constexpr std::size_t kNoteRows = 3;
constexpr std::size_t kNoteColumns = 79;

// What the menu says below its choices about what it last did.
class Notes {
 public:
  bool full() const { return rows_.size() >= kNoteRows; }
  std::size_t rowsLeft() const { return kNoteRows - rows_.size(); }
  void add(const std::string& text) {
    if (!full()) rows_.push_back(cutToWidth(text));
  }
  const std::vector<std::string>& rows() const { return rows_; }

 private:
  // The first kNoteColumns characters of a UTF-8 text.
  static std::string cutToWidth(const std::string& text) {
    std::size_t characters = 0;
    for (std::size_t at = 0; at < text.size(); ++at) {
      const bool startsACharacter = (static_cast<unsigned char>(text[at]) & 0xC0) != 0x80;
      if (startsACharacter && characters++ == kNoteColumns) return text.substr(0, at);
    }
    return text;
  }

  std::vector<std::string> rows_;
};

// How a started addrlist ended and what it said on its standard error.
struct Outcome {
  bool succeeded = false;
  std::string ending;  // "ended with status 2", "was ended by signal 2 (Interrupt)"
  std::vector<std::string> said;
};

std::string logPath() {
  return addrlist::logLocation([](const char* name) { return std::getenv(name); }).path;
}

std::uintmax_t logSize() {
  std::error_code error;
  const std::string path = logPath();
  const std::uintmax_t size = path.empty() ? 0 : std::filesystem::file_size(path, error);
  return error ? 0 : size;
}

// The lines added to the log since it had `sizeBefore` bytes (its lines
// are escaped already, so they can be shown as they are).
std::vector<std::string> linesAddedToLog(std::uintmax_t sizeBefore) {
  std::ifstream in(logPath());
  if (!in) return {};
  in.seekg(static_cast<std::streamoff>(sizeBefore));
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

std::vector<std::string> linesOf(std::FILE* file) {
  std::vector<std::string> lines;
  std::rewind(file);
  std::string line;
  for (int ch; (ch = std::fgetc(file)) != EOF;) {
    if (ch != '\n') {
      line.push_back(static_cast<char>(ch));
      continue;
    }
    lines.push_back(addrlist::escapedText(line));
    line.clear();
  }
  if (!line.empty()) lines.push_back(addrlist::escapedText(line));
  return lines;
}

std::string endingOf(int status) {
  if (WIFSIGNALED(status)) {
    const int signalNumber = WTERMSIG(status);
    return "was ended by signal " + std::to_string(signalNumber) + " (" + ::strsignal(signalNumber) + ")";
  }
  return "ended with status " + std::to_string(WIFEXITED(status) ? WEXITSTATUS(status) : status);
}

// ADDRLIST_BIN when set; otherwise addrlist in the folder above this
// program's own, where the build puts it.
std::string addrlistPath() {
  if (const char* bin = std::getenv("ADDRLIST_BIN"); bin != nullptr && *bin != '\0') return bin;
  const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe");
  return (self.parent_path().parent_path() / "addrlist").string();
}

// Runs addrlist with `arguments` on this terminal and waits for it, with
// its standard error kept for the notes. Ctrl-C and Ctrl-\ are for
// addrlist alone meanwhile; and whatever way it ends, the terminal gets back
// the modes it had, so that the menu can read a line again.
Outcome runAddrlist(const std::vector<std::string>& arguments) {
  const std::string program = addrlistPath();
  std::vector<const char*> argv{program.c_str()};
  for (const std::string& argument : arguments) argv.push_back(argument.c_str());
  argv.push_back(nullptr);

  std::FILE* said = std::tmpfile();
  if (said == nullptr) throw std::runtime_error(std::string("cannot make a temporary file: ") + std::strerror(errno));
  struct termios modes {};
  const bool haveModes = ::tcgetattr(STDIN_FILENO, &modes) == 0;
  struct sigaction ignore {};
  ignore.sa_handler = SIG_IGN;
  sigemptyset(&ignore.sa_mask);
  struct sigaction interrupt {};
  struct sigaction quit {};
  ::sigaction(SIGINT, &ignore, &interrupt);
  ::sigaction(SIGQUIT, &ignore, &quit);
  std::fflush(stdout);

  const pid_t child = ::fork();
  if (child == 0) {
    ::sigaction(SIGINT, &interrupt, nullptr);
    ::sigaction(SIGQUIT, &quit, nullptr);
    ::dup2(::fileno(said), STDERR_FILENO);
    ::setenv(kHandBackVariable, "1", 1);
    ::execv(program.c_str(), const_cast<char* const*>(argv.data()));
    std::fprintf(stderr, "MENU: cannot start %s: %s\n", program.c_str(), std::strerror(errno));
    std::_Exit(127);
  }
  int status = 0;
  const int forkError = errno;
  if (child > 0) {
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
  }
  ::sigaction(SIGINT, &interrupt, nullptr);
  ::sigaction(SIGQUIT, &quit, nullptr);
  if (haveModes) ::tcsetattr(STDIN_FILENO, TCSANOW, &modes);

  Outcome outcome;
  outcome.said = linesOf(said);
  std::fclose(said);
  if (child < 0) {
    outcome.ending = std::string("could not be started: ") + std::strerror(forkError);
    return outcome;
  }
  outcome.succeeded = WIFEXITED(status) && WEXITSTATUS(status) == 0;
  outcome.ending = endingOf(status);
  return outcome;
}

Json loadContext(const std::string& path) {
  std::ifstream in(path);
  if (!in) throw std::runtime_error("cannot read " + path + ": " + std::strerror(errno));
  Json context = Json::parse(in);
  if (!context.is_object()) throw std::runtime_error(path + " is not a JSON object");
  return context;
}

// A context value as the menu shows it; "-" for a key that is not there.
std::string shownValue(const Json& context, const char* key) {
  const auto it = context.find(key);
  if (it == context.end()) return "-";
  // A text may hold control bytes: shown escaped, never raw.
  if (it->is_string()) return "\"" + addrlist::escapedText(it->get<std::string>()) + "\"";
  return it->dump();
}

void showKeys(const Json& context, const char* title, const auto& keys) {
  std::printf("%s\n", title);
  for (const char* key : keys) std::printf("    %-20s %s\n", key, shownValue(context, key).c_str());
}

void showMenu(const Json& context, const Notes& notes) {
  // Plain colours, the cursor shown, the screen cleared: addrlist may have
  // left any of them otherwise.
  std::printf("\x1b[0m\x1b[?25h\x1b[H\x1b[2J");
  std::printf("MAIN-MENU (demo)\n");
  showKeys(context, "Files:", kFileNameKeys);
  showKeys(context, "Handed back by addrlist:", kHandedBackKeys);
  std::printf("\n");
  std::printf("    11  List the master file\n");
  std::printf("    12  List the sorted-name index\n");
  std::printf("    E   Export the master file to addresses.csv and addresses.vcf\n");
  std::printf("    Q   Quit\n\n");
  for (const std::string& row : notes.rows()) std::printf("%s\n", row.c_str());
  std::printf("Your choice: ");
  std::fflush(stdout);
}

Choice choiceOf(const std::string& line) {
  const auto first = line.find_first_not_of(" \t\r");
  const auto last = line.find_last_not_of(" \t\r");
  const std::string answer = first == std::string::npos ? "" : line.substr(first, last - first + 1);
  if (answer == "11") return Choice::masterListing;
  if (answer == "12") return Choice::indexListing;
  if (answer == "e" || answer == "E") return Choice::exportFiles;
  if (answer == "q" || answer == "Q") return Choice::quit;
  return Choice::unknown;
}

// The user's choice; empty at the end of the input.
std::optional<Choice> askChoice() {
  std::string line;
  if (!std::getline(std::cin, line)) return std::nullopt;
  return choiceOf(line);
}

// The last lines of `lines`, indented, in the rows left but `keep`.
void addLastLines(Notes& notes, const std::vector<std::string>& lines, std::size_t keep = 0) {
  const std::size_t room = notes.rowsLeft() > keep ? notes.rowsLeft() - keep : 0;
  const std::size_t shown = std::min(room, lines.size());
  for (std::size_t i = lines.size() - shown; i < lines.size(); ++i) notes.add("    " + lines[i]);
}

// How the listing ended, what addrlist said, and what it logged: the log's
// header keeps its row whatever addrlist said.
Notes notesOfTheListing(const Outcome& outcome, const std::vector<std::string>& logged) {
  Notes notes;
  if (!outcome.succeeded) notes.add("addrlist " + outcome.ending + (outcome.said.empty() ? "." : ":"));
  addLastLines(notes, outcome.said, logged.empty() ? 0 : 1);
  if (logged.empty()) return notes;
  const std::string count = std::to_string(logged.size()) + (logged.size() == 1 ? " line" : " lines");
  const bool linesFollow = notes.rowsLeft() > 1;
  notes.add("The last run logged " + count + " in " + logPath() + (linesFollow ? ":" : "."));
  addLastLines(notes, logged);
  return notes;
}

Notes startListing(const std::string& contextPath, Json context, int option) {
  context["optionNumber"] = option;
  context["contextPresent"] = 1;
  // A real menu clears the flag before every start: addrlist sets it when
  // the master file is missing and, finding it set, returns at once.
  context["fileMissing"] = 0;
  addrlist::replaceFileAtomically(contextPath, context.dump(2) + "\n");
  const std::uintmax_t logSizeBefore = logSize();
  const Outcome outcome = runAddrlist({contextPath});
  return notesOfTheListing(outcome, linesAddedToLog(logSizeBefore));
}

// addrlist --export=FORMAT on the context into each output, in the working
// directory (the demo folder).
Notes exportFiles(const std::string& contextPath) {
  Notes notes;
  std::vector<std::string> said;
  for (const auto& [format, output] : {std::pair{"csv", "addresses.csv"}, std::pair{"vcard", "addresses.vcf"}}) {
    const Outcome outcome = runAddrlist({std::string("--export=") + format, contextPath, output});
    notes.add(outcome.succeeded ? std::string("Exported the master file to ") + output
                                : std::string("The export to ") + output + " failed (addrlist " + outcome.ending + ").");
    said.insert(said.end(), outcome.said.begin(), outcome.said.end());
  }
  addLastLines(notes, said);
  return notes;
}

int runMenu(const std::string& contextPath) {
  Notes notes;
  for (;;) {
    const Json context = loadContext(contextPath);
    showMenu(context, notes);
    const std::optional<Choice> choice = askChoice();
    if (!choice || *choice == Choice::quit) {
      std::printf("\n");
      return 0;
    }
    switch (*choice) {
      case Choice::exportFiles:
        notes = exportFiles(contextPath);
        break;
      case Choice::masterListing:
      case Choice::indexListing:
        notes = startListing(contextPath, context, *choice == Choice::masterListing ? 11 : 12);
        break;
      default:
        notes = Notes();
        notes.add("Please answer 11, 12, E or Q.");
        break;
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  // Started by addrlist for the menu that waits for it: ending hands
  // control back to that menu, which reads the context again.
  if (const char* waits = std::getenv(kHandBackVariable); waits != nullptr && *waits != '\0') return 0;
  if (argc != 2) {
    std::fprintf(stderr, "usage: MENU CONTEXT_FILE\n");
    return 2;
  }
  try {
    return runMenu(argv[1]);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "MENU: %s\n", error.what());
    return 1;
  }
}
