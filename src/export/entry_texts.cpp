#include "export/entry_texts.h"

#include <charconv>

#include "data/shown_name.h"
#include "export/city_line.h"
#include "export/plain_text.h"
#include "export/trimmed_field.h"

namespace addrlist {
namespace {

// The given name, the middle initial and the family name, those that are
// not empty, each after a blank but the first.
std::string_view givenNameFirst(const EntryTexts& t, std::array<char, 32>& room) {
  char* to = room.data();
  for (const std::string_view piece : {t.givenName, t.middleInitial, t.familyName}) {
    if (piece.empty()) continue;
    if (to != room.data()) *to++ = ' ';
    to = putText(to, piece);
  }
  return {room.data(), static_cast<std::size_t>(to - room.data())};
}

// "Entry N", so that a card without a name can be found.
std::string_view entryNumbered(std::uint64_t recordNumber, std::array<char, 32>& room) {
  char* to = putText(room.data(), "Entry ");
  to = std::to_chars(to, room.data() + room.size(), recordNumber).ptr;
  return {room.data(), static_cast<std::size_t>(to - room.data())};
}

// The telephone in the 132-column form without brackets, the one contact
// programs read; a blank area code is left out with its hyphen.
std::string_view telephoneText(const DisplayRecord& d, FieldRoom& room) {
  const std::string_view text = phoneText(d.areaCode, d.phoneNumber, true, room);
  if (text.empty() || !allBlank(d.areaCode)) return trimmedField(text);
  return trimmedField(text.substr(d.areaCode.size() + 1));
}

void fillFiveLineTexts(MasterRecordBytes record, EntryTexts& t) {
  t.line2 = trimmedField(fieldOf(record, FiveLineView::freeLine2));
  t.line3 = trimmedField(fieldOf(record, FiveLineView::freeLine3));
  t.lastLine = t.city;
  if (const std::optional<CityLine> pieces = splitCityLine(t.lastLine)) {
    t.city = pieces->city;
    t.state = pieces->state;
    t.zipCode = pieces->zipCode;
  }
}

}  // namespace

void fillEntryTexts(std::uint64_t recordNumber, MasterRecordBytes record, const DisplayRecord& d, EntryTexts& t) {
  t.recordNumber = recordNumber;
  t.record = record;
  t.kind = d.entryKind;
  t.firm = d.entryKind == "F";
  t.name = trimmedField(shownName(d));
  const bool pieces = d.entryKind == "L";
  t.familyName = pieces ? trimmedField(d.namePart1) : std::string_view{};
  t.givenName = pieces ? trimmedField(d.namePart2) : std::string_view{};
  t.middleInitial = pieces ? trimmedField(d.namePart3) : std::string_view{};
  t.fullName = pieces ? givenNameFirst(t, t.fullNameRoom) : t.name;
  if (t.fullName.empty()) t.fullName = entryNumbered(recordNumber, t.fullNameRoom);
  t.street = trimmedField(d.street);
  t.city = trimmedField(d.city);
  t.state = trimmedField(d.state);
  t.zipCode = trimmedField(zipText(d.zipCode, t.zipRoom));
  t.line2 = {};
  t.line3 = {};
  t.lastLine = {};
  t.fiveLine = d.fiveLineLayout == 1;
  if (t.fiveLine) fillFiveLineTexts(record, t);
  t.telephone = telephoneText(d, t.telephoneRoom);
  t.accountNumber = trimmedField(d.userField7);
  t.comments = trimmedField(d.userField1);
  t.date = trimmedField(dateText(d.entryDate, t.dateRoom));
  t.uid = entryUid(recordNumber, fieldOf(record, StandardView::nameKey), t.uidRoom);
}

}  // namespace addrlist
