#include "data/field_texts.h"

#include <algorithm>
#include <cstring>

#include "device/array_filler.h"

namespace addrlist {
namespace {

bool isDigit(char ch) { return ch >= '0' && ch <= '9'; }

}  // namespace

bool allBlank(std::string_view field) { return field.find_first_not_of(' ') == std::string_view::npos; }

std::string_view zipText(std::string_view zipCode, FieldRoom& room) {
  if (zipCode.size() != 9) return zipCode;
  const char* const zip = zipCode.data();
  if (blankField<9>(zip)) return {};
  if (!std::all_of(zip, zip + 5, isDigit) || blankField<4>(zip + 5)) return zipCode;
  std::memcpy(room.data(), zip, 5);
  room[5] = '-';
  std::memcpy(room.data() + 6, zip + 5, 4);
  return {room.data(), 10};
}

std::string_view phoneText(std::string_view areaCode, std::string_view phoneNumber, bool wide, FieldRoom& room) {
  if (areaCode.size() != 3 || phoneNumber.size() != 7) {
    // Parts of other lengths, which no record holds, in the same pattern.
    if (allBlank(areaCode) && allBlank(phoneNumber)) return {};
    ArrayFiller text(room);
    if (!wide) text << '(';
    text << areaCode;
    if (!wide) text << ')';
    return (text << '-' << phoneNumber.substr(0, 3) << '-' << phoneNumber.substr(3, 4)).text();
  }
  // The usual parts: every character has its place, "(212)-555-1234" or
  // "212-555-1234".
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

std::string_view dateText(std::string_view entryDate, FieldRoom& room) {
  if (entryDate.size() != 6) {
    if (allBlank(entryDate)) return {};
    return (ArrayFiller(room) << entryDate.substr(0, 2) << '/' << entryDate.substr(2, 2) << '/' << entryDate.substr(4, 2)).text();
  }
  const char* in = entryDate.data();
  if (blankField<6>(in)) return {};
  room = {in[0], in[1], '/', in[2], in[3], '/', in[4], in[5]};
  return {room.data(), 8};
}

}  // namespace addrlist
