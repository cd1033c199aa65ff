#pragma once
// The telephone cell of the two-column telephone list: the area code, a
// separator and the number in 12 characters, "212/555-1234". The usual
// parts are laid out inline, as the list fills a cell for every entry;
// parts of other lengths than a record's, which no record holds, out of
// line in the same pattern.
#include <cstddef>
#include <cstring>
#include <string_view>

#include "data/field_texts.h"

namespace addrlist {

inline constexpr std::size_t kPhoneCellWidth = 12;

void fillOtherPhoneCell(std::string_view areaCode, std::string_view phoneNumber, char* cell);

// Fills the 12 characters at cell: every character of the usual parts has
// its place; a blank area code leaves out its separator, a blank number
// its digits and hyphen.
inline void fillPhoneCell(std::string_view areaCode, std::string_view phoneNumber, char* cell) {
  if (areaCode.size() != 3 || phoneNumber.size() != 7) {
    fillOtherPhoneCell(areaCode, phoneNumber, cell);
    return;
  }
  std::memset(cell, ' ', kPhoneCellWidth);
  std::memcpy(cell, areaCode.data(), 3);
  cell[3] = blankField<3>(areaCode.data()) ? ' ' : '/';
  if (blankField<7>(phoneNumber.data())) return;
  std::memcpy(cell + 4, phoneNumber.data(), 3);
  cell[7] = '-';
  std::memcpy(cell + 8, phoneNumber.data() + 3, 4);
}

}  // namespace addrlist
