/*
 * Builds the environment handed to a print command's shell; the caller passes the stamped title
 * from the second function into the first.
 */
#include "platform/print_command_environment.h"

#include <string_view>

namespace addrlist {
namespace {

// The equals sign keeps a longer name such as ADDRLIST_LINE_WIDTH_X from matching.
constexpr std::string_view kLineWidthName = "ADDRLIST_LINE_WIDTH=";
constexpr std::string_view kTitleName = "ADDRLIST_TITLE=";

}  // namespace

std::vector<std::string> printCommandEnvironment(char* const* environment, int lineWidth, const std::string& title) {
  std::vector<std::string> entries;
  for (char* const* entry = environment; entry != nullptr && *entry != nullptr; ++entry) {
    const std::string_view text(*entry);
    // An inherited entry left in would precede the new one, and getenv commonly returns the first.
    if (!text.starts_with(kLineWidthName) && !text.starts_with(kTitleName)) entries.emplace_back(text);
  }
  entries.push_back(std::string(kLineWidthName) + std::to_string(lineWidth));
  entries.push_back(std::string(kTitleName) + title);
  return entries;
}

std::string uniqueJobTitle(const std::string& title, std::time_t start, pid_t pid) {
  struct tm local {};
  char when[32] = "";
  // If the conversion fails, when stays empty: "addrlist pid 4711".
  if (::localtime_r(&start, &local) != nullptr) std::strftime(when, sizeof when, " %Y-%m-%d %H:%M:%S", &local);
  return title + when + " pid " + std::to_string(pid);
}

}  // namespace addrlist
