#pragma once
// The field texts that the export writes, without the blanks that pad them.
#include <cstddef>
#include <string_view>

namespace addrlist {

// field without the bytes at its end that show as a blank (32 and 0).
inline std::string_view trimmedField(std::string_view field) {
  std::size_t length = field.size();
  while (length > 0 && (field[length - 1] == ' ' || field[length - 1] == '\0')) --length;
  return field.substr(0, length);
}

}  // namespace addrlist
