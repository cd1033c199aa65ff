/*
 * Lays out telephone parts of unusual lengths in a blank-filled buffer and copies all 12
 * characters to the cell, so that unused places become blanks.
 */
#include "master_listing/telephone_cell.h"

#include <array>

#include "device/array_filler.h"

namespace addrlist {

void fillOtherPhoneCell(std::string_view areaCode, std::string_view phoneNumber, char* cell) {
  std::array<char, kPhoneCellWidth> text;
  text.fill(' ');
  ArrayFiller phone(text);
  phone << areaCode << (allBlank(areaCode) ? ' ' : '/');
  if (!allBlank(phoneNumber)) phone << phoneNumber.substr(0, 3) << "-" << phoneNumber.substr(3, 4);
  std::memcpy(cell, text.data(), kPhoneCellWidth);
}

}  // namespace addrlist
