#pragma once
// The printed forms of the ZIP code, the telephone number and the date,
// written from a plain record's fields into the output without the blanks
// at their end: the texts that zipText, phoneText (132 columns, a blank
// area code left out) and dateText give, made where they go.
#include <algorithm>

#include "data/field_texts.h"
#include "export/padded_fields.h"

namespace addrlist {

// "12345-6789"; the code as stored when its first five are not all digits
// or its last four are blank; nothing when it is blank.
inline char* putZipCode(char* to, MasterRecordBytes record) {
  const char* const zip = fieldBytes<StandardView::zipCode>(record);
  if (blankField<9>(zip)) return to;
  const auto isDigit = [](char ch) { return ch >= '0' && ch <= '9'; };
  if (!std::all_of(zip, zip + 5, isDigit) || blankField<4>(zip + 5)) return putField<StandardView::zipCode>(to, record);
  std::memcpy(to, zip, 5);
  to[5] = '-';
  std::memcpy(to + 6, zip + 5, 4);
  return to + 6 + unpaddedLength(zip + 5, 4);
}

// "212-555-1234", "555-1234" when the area code is blank, nothing when
// both parts are.
inline char* putTelephone(char* to, MasterRecordBytes record) {
  const char* const area = fieldBytes<StandardView::areaCode>(record);
  const char* const number = fieldBytes<StandardView::phoneNumber>(record);
  const bool noArea = blankField<3>(area);
  if (noArea && blankField<7>(number)) return to;
  if (!noArea) {
    std::memcpy(to, area, 3);
    to[3] = '-';
    to += 4;
  }
  std::memcpy(to, number, 3);
  to[3] = '-';
  std::memcpy(to + 4, number + 3, 4);
  return to + 4 + unpaddedLength(number + 3, 4);
}

// "12/22/26", or nothing for a blank date.
inline char* putDate(char* to, MasterRecordBytes record) {
  const char* const date = fieldBytes<StandardView::entryDate>(record);
  if (blankField<6>(date)) return to;
  to[0] = date[0];
  to[1] = date[1];
  to[2] = '/';
  to[3] = date[2];
  to[4] = date[3];
  to[5] = '/';
  to[6] = date[4];
  to[7] = date[5];
  return to + 6 + unpaddedLength(date + 4, 2);
}

}  // namespace addrlist
