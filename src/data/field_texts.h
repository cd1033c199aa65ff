#pragma once
// The printed forms of the ZIP code, the telephone number and the date.
#include <array>
#include <cstddef>
#include <cstring>
#include <string_view>

namespace addrlist {

// True when a field holds blanks only (or nothing).
bool allBlank(std::string_view field);
// The same for a field of count characters, as a record holds it: one
// comparison of a length known when compiled, made in a few steps.
template <std::size_t count>
bool blankField(const char* field) {
  static constexpr char kBlanks[] = "                ";
  static_assert(count < sizeof kBlanks);
  return std::memcmp(field, kBlanks, count) == 0;
}

// Room for the text of a printed field; the texts below are made in it,
// so that an entry needs no string of its own for them. A text longer
// than the room is cut.
using FieldRoom = std::array<char, 24>;

// The ZIP code as printed: "12345-6789", the nine characters as stored, or
// nothing for a blank code.
std::string_view zipText(std::string_view zipCode, FieldRoom& room);
// The telephone number as printed, 14 characters on 80 columns and 12 on
// 132, or nothing when both parts are blank.
std::string_view phoneText(std::string_view areaCode, std::string_view phoneNumber, bool wide, FieldRoom& room);
// The date as printed, "12/22/26", or nothing for a blank date.
std::string_view dateText(std::string_view entryDate, FieldRoom& room);

}  // namespace addrlist
