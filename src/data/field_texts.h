#pragma once
// The printed forms of the ZIP code, the telephone number and the date.
// The usual forms are made inline, as a listing makes them for every
// record; parts of other lengths than a record's, which no record holds,
// are made out of line in the same patterns.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <type_traits>

namespace addrlist {

// True when a field holds blanks only (or nothing).
bool allBlank(std::string_view field);
// The same for a field of count characters (1 to 16), as a record holds
// it: its first and its last word, which overlap where count is not twice
// a word, each compared with a word of blanks (the same in any byte order).
template <std::size_t count>
bool blankField(const char* field) {
  static_assert(count >= 1 && count <= 16);
  if constexpr (count == 1) {
    return field[0] == ' ';
  } else {
    using Word = std::conditional_t<(count >= 8), std::uint64_t, std::conditional_t<(count >= 4), std::uint32_t, std::uint16_t>>;
    constexpr auto kBlanks = static_cast<Word>(0x2020202020202020);
    Word first;
    Word last;
    std::memcpy(&first, field, sizeof first);
    std::memcpy(&last, field + count - sizeof last, sizeof last);
    return first == kBlanks && last == kBlanks;
  }
}

// Room for the text of a printed field; the texts below are made in it,
// so that an entry needs no string of its own for them. A text longer
// than the room is cut.
using FieldRoom = std::array<char, 24>;

std::string_view otherPhoneText(std::string_view areaCode, std::string_view phoneNumber, bool wide, FieldRoom& room);
std::string_view otherDateText(std::string_view entryDate, FieldRoom& room);

// The ZIP code as printed: "12345-6789", the nine characters as stored, or
// nothing for a blank code.
inline std::string_view zipText(std::string_view zipCode, FieldRoom& room) {
  if (zipCode.size() != 9) return zipCode;
  const char* const zip = zipCode.data();
  if (blankField<9>(zip)) return {};
  const auto isDigit = [](char ch) { return ch >= '0' && ch <= '9'; };
  if (!std::all_of(zip, zip + 5, isDigit) || blankField<4>(zip + 5)) return zipCode;
  std::memcpy(room.data(), zip, 5);
  room[5] = '-';
  std::memcpy(room.data() + 6, zip + 5, 4);
  return {room.data(), 10};
}

// The telephone number as printed, "(212)-555-1234" on 80 columns and
// "212-555-1234" on 132, or nothing when both parts are blank.
inline std::string_view phoneText(std::string_view areaCode, std::string_view phoneNumber, bool wide, FieldRoom& room) {
  if (areaCode.size() != 3 || phoneNumber.size() != 7) return otherPhoneText(areaCode, phoneNumber, wide, room);
  if (blankField<3>(areaCode.data()) && blankField<7>(phoneNumber.data())) return {};
  char* out = room.data();
  if (!wide) *out++ = '(';
  std::memcpy(out, areaCode.data(), 3);
  out += 3;
  if (!wide) *out++ = ')';
  *out = '-';
  std::memcpy(out + 1, phoneNumber.data(), 3);
  out[4] = '-';
  std::memcpy(out + 5, phoneNumber.data() + 3, 4);
  return {room.data(), static_cast<std::size_t>(out + 9 - room.data())};
}

// The date as printed, "12/22/26", or nothing for a blank date.
inline std::string_view dateText(std::string_view entryDate, FieldRoom& room) {
  if (entryDate.size() != 6) return otherDateText(entryDate, room);
  const char* in = entryDate.data();
  if (blankField<6>(in)) return {};
  room = {in[0], in[1], '/', in[2], in[3], '/', in[4], in[5]};
  return {room.data(), 8};
}

}  // namespace addrlist
