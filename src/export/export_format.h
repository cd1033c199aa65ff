#pragma once
// The kinds of file that the master file is exported as.
#include <optional>
#include <string_view>

namespace addrlist {

enum class ExportFormat { csv, vcard };

// The format that --export=NAME names: "csv" or "vcard".
inline std::optional<ExportFormat> exportFormatNamed(std::string_view name) {
  if (name == "csv") return ExportFormat::csv;
  if (name == "vcard") return ExportFormat::vcard;
  return std::nullopt;
}

}  // namespace addrlist
