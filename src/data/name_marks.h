#pragma once
// The name marks of a converted name key: which codes are marks, what each
// shows as, and where the first two of a key stand.
#include <array>
#include <cstddef>
#include <string_view>

namespace addrlist {

// What each code shows as when it is a name mark; 0 for a plain code (no
// mark decodes to code 0). The marks are codes 0 to 12, 60, 61 and 166 to
// 255 but 225.
inline constexpr std::array<unsigned char, 256> kDecodedNameMark = [] {
  std::array<unsigned char, 256> decoded{};
  decoded[0] = '.';
  decoded[1] = '?';
  for (int c = 2; c <= 12; ++c) decoded[static_cast<std::size_t>(c)] = static_cast<unsigned char>(c + 63);
  decoded[60] = 225;
  decoded[61] = 135;
  for (int c = 166; c <= 255; ++c) {
    if (c != 225) decoded[static_cast<std::size_t>(c)] = static_cast<unsigned char>(c - 90);
  }
  return decoded;
}();

// Where the first two marks of a key stand; count says how many of the two
// there are.
struct FirstTwoMarks {
  int count = 0;
  std::size_t at[2] = {0, 0};
  friend bool operator==(const FirstTwoMarks&, const FirstTwoMarks&) = default;
};

// Where the first two marks of key stand, found from its start.
FirstTwoMarks findFirstTwoMarks(std::string_view key);

}  // namespace addrlist
