#pragma once
// The program's settings from its environment: where printed output goes,
// how it is encoded, and the length of one delay step.
#include <chrono>
#include <functional>
#include <string>
#include <variant>

#include "device/printer_device.h"

namespace addrlist {

struct Settings {
  std::string printerDestination = "printer.txt";
  PrinterEncoding printerEncoding = PrinterEncoding::Utf8;
  std::chrono::microseconds delayStep{500};
};

// Reads ADDRLIST_PRINTER, ADDRLIST_PRINTER_ENCODING and
// ADDRLIST_DELAY_STEP_US through getVariable (null when unset). Returns the
// settings, or a message saying which value is wrong.
std::variant<Settings, std::string> readSettings(const std::function<const char*(const char*)>& getVariable);

}  // namespace addrlist
