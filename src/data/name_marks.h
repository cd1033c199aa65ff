#pragma once
// The name marks of a converted name key: which codes are marks, what each
// shows as, and where the first two of a key stand.
#include <algorithm>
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

// Where the first two marks of key stand, found from its start. Inline, as
// every unpacking of a converted name key looks for them.
inline FirstTwoMarks findFirstTwoMarks(std::string_view key) {
  const auto isMark = [](char ch) { return kDecodedNameMark[static_cast<unsigned char>(ch)] != 0; };
  FirstTwoMarks marks;
  const auto first = std::find_if(key.begin(), key.end(), isMark);
  if (first == key.end()) return marks;
  marks.at[0] = static_cast<std::size_t>(first - key.begin());
  const auto second = std::find_if(first + 1, key.end(), isMark);
  marks.count = second == key.end() ? 1 : 2;
  if (second != key.end()) marks.at[1] = static_cast<std::size_t>(second - key.begin());
  return marks;
}

}  // namespace addrlist
