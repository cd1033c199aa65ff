#pragma once
// The texts of one entry that the export writes, made from its display
// record by the helpers that the listings use, so that every text is the
// one a listing shows, and from the lines of a five-line entry that no
// listing shows. Each is code page 437 bytes without the blanks that pad
// it; they view the record, its display record and the rooms here, and are
// good until the next record is read.
#include <array>
#include <cstdint>
#include <string_view>

#include "data/display_record.h"
#include "data/field_texts.h"
#include "data/master_file.h"
#include "export/entry_uid.h"

namespace addrlist {

// The longest text of an entry: the UID. Every other text is a field of at
// most 31 bytes or made in a room no larger.
inline constexpr std::size_t kLongestEntryText = kUidLength;

struct EntryTexts {
  EntryTexts() = default;
  EntryTexts(const EntryTexts&) = delete;
  EntryTexts& operator=(const EntryTexts&) = delete;

  std::uint64_t recordNumber = 0;
  // The record the texts are cut from.
  MasterRecordBytes record{static_cast<const char*>(nullptr), kMasterRecordLength};
  std::string_view kind;
  // Kind "F": a firm, whose address and telephone are its work ones. Every
  // other entry exported (kind "L") is a person.
  bool firm = false;
  // Read in the five-line layout.
  bool fiveLine = false;
  // The name as a listing shows it.
  std::string_view name;
  // The name a contacts program shows and files the card by: kind "L" the
  // given name, middle initial and family name; kind "F" the name; a name
  // that is blank "Entry N", N the record number.
  std::string_view fullName;
  // The decoded pieces of a kind "L" name; empty for kind "F".
  std::string_view familyName;
  std::string_view givenName;
  std::string_view middleInitial;
  // A five-line entry's second and third lines; empty for other entries.
  std::string_view line2;
  std::string_view line3;
  // A five-line entry's fourth line, as the listings show it in place of
  // the street.
  std::string_view street;
  // A five-line entry's fifth line as it stands; empty for other entries.
  std::string_view lastLine;
  // A five-line entry: the pieces of its fifth line where it has the form
  // "CITY, ST 12345", else the whole line as the city.
  std::string_view city;
  std::string_view state;
  std::string_view zipCode;      // "12345-6789" or "12345"
  std::string_view telephone;    // "212-555-1234", "555-1234" without an area code
  std::string_view accountNumber;  // user field 7
  std::string_view comments;       // user field 1
  std::string_view date;           // "12/22/26"
  std::string_view uid;            // entryUid

  FieldRoom zipRoom;
  FieldRoom telephoneRoom;
  FieldRoom dateRoom;
  std::array<char, 32> fullNameRoom;
  UidRoom uidRoom;
};

static_assert(sizeof(FieldRoom) <= kLongestEntryText && sizeof(EntryTexts::fullNameRoom) <= kLongestEntryText);

// Sets every text of texts from record recordNumber, just read and
// unpacked into d.
void fillEntryTexts(std::uint64_t recordNumber, MasterRecordBytes record, const DisplayRecord& d, EntryTexts& texts);

}  // namespace addrlist
