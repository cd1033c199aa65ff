#pragma once
// The fields of one master record as the listings print them. One working
// area for the whole run, overwritten by every unpacking.
//
// Every field is a view: of the record just read, of the area's own copies
// below, or of blanks once a listing suppresses it. Unpacking copies only
// the name key and a five-line entry's first line. The views of the record
// are good until the next read, which is always followed by the next
// unpacking, and that unpacking sets every one of them again; the name
// pieces, which an unpacking may leave as they were, view the area's own
// copies, so the area cannot be copied. Unpacking a record whose key is not
// converted leaves the pieces of the last converted key (or the first line
// of the last five-line entry).
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "data/master_file.h"

namespace addrlist {

struct DisplayRecord {
  DisplayRecord() = default;
  DisplayRecord(const DisplayRecord&) = delete;
  DisplayRecord& operator=(const DisplayRecord&) = delete;

  std::string_view entryKind;
  // The one character of entryKind: 'L', 'F' or an empty slot's ' ', for
  // the tests that every listing makes of every record.
  char kind = ' ';
  std::string_view nameKey;
  std::string_view street;
  std::string_view city;
  std::string_view state;
  std::string_view zipCode;
  std::string_view areaCode;
  std::string_view phoneNumber;
  std::string_view userField1;
  std::string_view entryDate;
  std::string_view layoutMarker;
  std::string_view entryStatus;
  std::string_view userField7;
  int fiveLineLayout = 0;
  std::string_view namePart1;
  std::string_view namePart2;
  std::string_view namePart3;
  // The pieces of a converted name key joined as a listing shows them:
  // namePart1, a blank, namePart2, a blank, namePart3.
  std::string_view convertedName;
  // Where the decoded pieces stand, in the order of convertedName, with
  // room for the moves of the whole key that lay them out.
  std::array<char, 52> decodedName{};
  // Where namePart1 stands for a five-line entry.
  std::array<char, 31> freeLine1{};
};

// Fills the display record from the record just read: the standard fields,
// the five-line fields when the record asks for them, and for a converted
// name key its pieces with the name marks decoded.
void unpackRecord(MasterRecordBytes record, DisplayRecord& display);

// count blanks, for a suppressed field (up to 255).
std::string_view blanks(std::size_t count);

// The character that a name mark is shown as, or nothing when code is a
// plain character.
std::optional<unsigned char> decodedNameMark(unsigned char code);

}  // namespace addrlist
