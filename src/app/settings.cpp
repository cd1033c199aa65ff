/*
 * Builds the Settings from three environment variables, looked up through the caller's
 * getVariable. A variable that is unset or empty leaves the default in place. The first value
 * refused ends the reading, and its message is returned instead of the Settings.
 */
#include "app/settings.h"

#include <charconv>
#include <string_view>

namespace addrlist {
namespace {

constexpr long long kLongestDelayStepUs = 1'000'000;

}  // namespace

std::variant<Settings, std::string> readSettings(const std::function<const char*(const char*)>& getVariable) {
  Settings settings;
  if (const char* printer = getVariable("ADDRLIST_PRINTER"); printer != nullptr && *printer != '\0') {
    settings.printerDestination = printer;
    if (settings.printerDestination == "|") return std::string("ADDRLIST_PRINTER names no command after '|'");
  }
  if (const char* encoding = getVariable("ADDRLIST_PRINTER_ENCODING"); encoding != nullptr && *encoding != '\0') {
    const std::string_view value(encoding);
    if (value == "utf8") {
      settings.printerEncoding = PrinterEncoding::Utf8;
    } else if (value == "cp437") {
      settings.printerEncoding = PrinterEncoding::Cp437;
    } else {
      return "ADDRLIST_PRINTER_ENCODING must be utf8 or cp437, not '" + std::string(value) + "'";
    }
  }
  if (const char* step = getVariable("ADDRLIST_DELAY_STEP_US"); step != nullptr && *step != '\0') {
    const std::string_view value(step);
    long long microseconds = -1;
    const auto result = std::from_chars(value.data(), value.data() + value.size(), microseconds);
    // from_chars stops at the first character it cannot use, so the whole value must have been
    // consumed: "50us" yields 50 but is refused. A leading space or plus sign fails too, and -5
    // parses but is below the range.
    if (result.ec != std::errc{} || result.ptr != value.data() + value.size() || microseconds < 0 ||
        microseconds > kLongestDelayStepUs) {
      return "ADDRLIST_DELAY_STEP_US must be a whole number of microseconds from 0 to 1000000, not '" +
             std::string(value) + "'";
    }
    settings.delayStep = std::chrono::microseconds{microseconds};
  }
  return settings;
}

}  // namespace addrlist
