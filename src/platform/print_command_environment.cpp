#include "platform/print_command_environment.h"

#include <string_view>

namespace addrlist {

std::vector<std::string> printCommandEnvironment(char* const* environment, int lineWidth) {
  constexpr std::string_view kName = "ADDRLIST_LINE_WIDTH=";
  std::vector<std::string> entries;
  for (char* const* entry = environment; entry != nullptr && *entry != nullptr; ++entry) {
    if (!std::string_view(*entry).starts_with(kName)) entries.emplace_back(*entry);
  }
  entries.push_back(std::string(kName) + std::to_string(lineWidth));
  return entries;
}

}  // namespace addrlist
