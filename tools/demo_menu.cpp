// MENU: a plain stand-in for the menu program of the name-and-address file
// system, for trying addrlist out. It shows the context that addrlist
// handed back, asks for an option and starts addrlist with the context
// file, in place of itself. addrlist starts MENU again when it is done.
#include <sys/wait.h>
#include <unistd.h>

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

// The size of addrlist's log before the menu started it, handed on through
// the environment (addrlist passes it on to MENU), so that the menu shows
// what the run added.
constexpr const char* kLogSizeVariable = "ADDRLIST_DEMO_LOG_SIZE";
constexpr std::size_t kLogLinesShown = 5;

std::string logPath() {
  return addrlist::logLocation([](const char* name) { return std::getenv(name); }).path;
}

std::uintmax_t logSize() {
  std::error_code error;
  const std::string path = logPath();
  const std::uintmax_t size = path.empty() ? 0 : std::filesystem::file_size(path, error);
  return error ? 0 : size;
}

// The last lines that the run added to the log (its lines are escaped
// already, so they can be shown as they are).
std::vector<std::string> linesAddedToLog() {
  const char* before = std::getenv(kLogSizeVariable);
  if (before == nullptr) return {};
  std::ifstream in(logPath());
  if (!in) return {};
  in.seekg(static_cast<std::streamoff>(std::strtoull(before, nullptr, 10)));
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) {
    lines.push_back(line);
    if (lines.size() > kLogLinesShown) lines.erase(lines.begin());
  }
  return lines;
}

void showLogLines() {
  const std::vector<std::string> lines = linesAddedToLog();
  if (lines.empty()) return;
  std::printf("Logged by the last run (%s):\n", logPath().c_str());
  for (const std::string& line : lines) std::printf("    %s\n", line.c_str());
  std::printf("\n");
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
  std::printf("\n");
}

void showMenu(const Json& context) {
  // Plain colours, the cursor shown, the screen cleared: addrlist may have
  // left any of them otherwise.
  std::printf("\x1b[0m\x1b[?25h\x1b[H\x1b[2J");
  std::printf("MAIN-MENU (demo)\n\n");
  showKeys(context, "Files:", kFileNameKeys);
  showKeys(context, "Handed back by addrlist:", kHandedBackKeys);
  showLogLines();
  std::printf("    11  List the master file\n");
  std::printf("    12  List the sorted-name index\n");
  std::printf("    E   Export the master file to addresses.csv and addresses.vcf\n");
  std::printf("    Q   Quit\n\n");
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
  for (;;) {
    std::printf("Your choice: ");
    std::fflush(stdout);
    std::string line;
    if (!std::getline(std::cin, line)) return std::nullopt;
    const Choice choice = choiceOf(line);
    if (choice != Choice::unknown) return choice;
    std::printf("Please answer 11, 12, E or Q.\n");
  }
}

// ADDRLIST_BIN when set; otherwise addrlist in the folder above this
// program's own, where the build puts it.
std::string addrlistPath() {
  if (const char* bin = std::getenv("ADDRLIST_BIN"); bin != nullptr && *bin != '\0') return bin;
  const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe");
  return (self.parent_path().parent_path() / "addrlist").string();
}

[[noreturn]] void startListing(const std::string& contextPath, Json context, int option) {
  context["optionNumber"] = option;
  context["contextPresent"] = 1;
  // A real menu clears the flag before every start: addrlist sets it when
  // the master file is missing and, finding it set, returns at once.
  context["fileMissing"] = 0;
  addrlist::replaceFileAtomically(contextPath, context.dump(2) + "\n");
  const std::string program = addrlistPath();
  const char* argv[] = {program.c_str(), contextPath.c_str(), nullptr};
  ::setenv(kLogSizeVariable, std::to_string(logSize()).c_str(), 1);
  std::fflush(stdout);
  ::execv(program.c_str(), const_cast<char* const*>(argv));
  throw std::runtime_error("cannot start " + program + ": " + std::strerror(errno));
}

// Runs addrlist --export=FORMAT on the context into output, in the working
// directory (the demo folder); true when it succeeded.
bool exportTo(const std::string& contextPath, const char* format, const char* output) {
  const std::string program = addrlistPath();
  const std::string option = std::string("--export=") + format;
  const char* argv[] = {program.c_str(), option.c_str(), contextPath.c_str(), output, nullptr};
  std::fflush(stdout);
  const pid_t child = ::fork();
  if (child < 0) return false;
  if (child == 0) {
    ::execv(program.c_str(), const_cast<char* const*>(argv));
    std::_Exit(127);
  }
  int status = 0;
  while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

void exportFiles(const std::string& contextPath) {
  for (const auto& [format, output] : {std::pair{"csv", "addresses.csv"}, std::pair{"vcard", "addresses.vcf"}}) {
    if (exportTo(contextPath, format, output)) {
      std::printf("Exported the master file to %s\n", output);
    } else {
      std::printf("The export to %s failed.\n", output);
    }
  }
  std::printf("Press Enter to go back to the menu. ");
  std::fflush(stdout);
  std::string line;
  std::getline(std::cin, line);
}

int runMenu(const std::string& contextPath) {
  for (;;) {
    const Json context = loadContext(contextPath);
    showMenu(context);
    const std::optional<Choice> choice = askChoice();
    if (!choice || *choice == Choice::quit) {
      std::printf("\n");
      return 0;
    }
    if (*choice == Choice::exportFiles) {
      exportFiles(contextPath);
      continue;
    }
    startListing(contextPath, context, *choice == Choice::masterListing ? 11 : 12);
  }
}

}  // namespace

int main(int argc, char** argv) {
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
