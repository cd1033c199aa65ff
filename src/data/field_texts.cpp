#include "data/field_texts.h"

#include <algorithm>
#include <cstring>

#include "device/array_filler.h"

namespace addrlist {
namespace {

bool isDigit(char ch) { return ch >= '0' && ch <= '9'; }

}  // namespace

bool allBlank(std::string_view field) {
  for (const char ch : field) {
    if (ch != ' ') return false;
  }
  return true;
}

std::string_view zipText(std::string_view zipCode, FieldRoom& room) {
  if (zipCode.size() != 9) return zipCode;
  if (allBlank(zipCode)) return {};
  if (!std::all_of(zipCode.begin(), zipCode.begin() + 5, isDigit) || allBlank(zipCode.substr(5))) return zipCode;
  std::memcpy(room.data(), zipCode.data(), 5);
  room[5] = '-';
  std::memcpy(room.data() + 6, zipCode.data() + 5, 4);
  return {room.data(), 10};
}

std::string_view phoneText(std::string_view areaCode, std::string_view phoneNumber, bool wide, FieldRoom& room) {
  if (allBlank(areaCode) && allBlank(phoneNumber)) return {};
  if (areaCode.size() != 3 || phoneNumber.size() != 7) {
    // Parts of other lengths, which no record holds, in the same pattern.
    ArrayFiller text(room);
    if (!wide) text << '(';
    text << areaCode;
    if (!wide) text << ')';
    return (text << '-' << phoneNumber.substr(0, 3) << '-' << phoneNumber.substr(3, 4)).text();
  }
  // The usual parts: every character has its place, "(212)-555-1234" or
  // "212-555-1234".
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
  if (allBlank(entryDate)) return {};
  if (entryDate.size() != 6) {
    return (ArrayFiller(room) << entryDate.substr(0, 2) << '/' << entryDate.substr(2, 2) << '/' << entryDate.substr(4, 2)).text();
  }
  const char* in = entryDate.data();
  room = {in[0], in[1], '/', in[2], in[3], '/', in[4], in[5]};
  return {room.data(), 8};
}

}  // namespace addrlist
