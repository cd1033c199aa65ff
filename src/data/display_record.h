#pragma once
// The fields of one master record as the listings print them. One working
// area for the whole run, overwritten by every unpacking.
#include <optional>
#include <string>

#include "data/master_file.h"

namespace addrlist {

struct DisplayRecord {
  std::string entryKind;
  std::string nameKey;
  std::string street;
  std::string city;
  std::string state;
  std::string zipCode;
  std::string areaCode;
  std::string phoneNumber;
  std::string userField1;
  std::string entryDate;
  std::string layoutMarker;
  std::string entryStatus;
  std::string userField7;
  int fiveLineLayout = 0;
  std::string namePart1;
  std::string namePart2;
  std::string namePart3;
};

// Fills the display record from the record just read: the standard fields,
// the five-line fields when the record asks for them, and for a converted
// name key its pieces with the name marks decoded.
void unpackRecord(const MasterRecordBuffer& record, DisplayRecord& display);

// The character that a name mark is shown as, or nothing when code is a
// plain character.
std::optional<unsigned char> decodedNameMark(unsigned char code);

}  // namespace addrlist
