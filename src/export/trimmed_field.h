#pragma once
// The field texts that the export writes, without the blanks that pad them.
#include <cstddef>
#include <cstring>
#include <string_view>

namespace addrlist {

// field without the bytes at its end that show as a blank (32 and 0). A
// field is mostly padding: its blanks are passed over eight at a time,
// then the rest byte by byte.
inline std::string_view trimmedField(std::string_view field) {
  std::size_t length = field.size();
  while (length >= 8 && std::memcmp(field.data() + length - 8, "        ", 8) == 0) length -= 8;
  while (length > 0 && (field[length - 1] == ' ' || field[length - 1] == '\0')) --length;
  return field.substr(0, length);
}

}  // namespace addrlist
