#pragma once
// The texts of one entry that the export writes, made from its display
// record by the helpers that the listings use, so that every text is the
// one a listing shows. Each is code page 437 bytes without the blanks that
// pad it; they view the display record and the rooms here, and are good
// until the next unpacking.
#include <string_view>

#include "data/display_record.h"
#include "data/field_texts.h"

namespace addrlist {

struct EntryTexts {
  EntryTexts() = default;
  EntryTexts(const EntryTexts&) = delete;
  EntryTexts& operator=(const EntryTexts&) = delete;

  std::string_view kind;
  // The name as a listing shows it.
  std::string_view name;
  // The decoded pieces of a kind "L" name; empty for kind "F".
  std::string_view familyName;
  std::string_view givenName;
  std::string_view middleInitial;
  // A five-line entry's fourth and fifth free lines, as the listings show
  // them in place of the street and the city.
  std::string_view street;
  std::string_view city;
  std::string_view state;
  std::string_view zipCode;      // "12345-6789" or "12345"
  std::string_view telephone;    // "212-555-1234"
  std::string_view accountNumber;  // user field 7
  std::string_view comments;       // user field 1
  std::string_view date;           // "12/22/26"

  FieldRoom zipRoom;
  FieldRoom telephoneRoom;
  FieldRoom dateRoom;
};

// Sets every text of texts from the record just unpacked.
void fillEntryTexts(const DisplayRecord& d, EntryTexts& texts);

}  // namespace addrlist
