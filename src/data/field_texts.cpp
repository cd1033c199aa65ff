/*
 * Handles field lengths that the inline forms pass on, cutting by position whatever the length.
 */
#include "data/field_texts.h"

#include "device/array_filler.h"

namespace addrlist {

// An empty field counts as blank, as the search finds nothing in it.
bool allBlank(std::string_view field) { return field.find_first_not_of(' ') == std::string_view::npos; }

std::string_view otherPhoneText(std::string_view areaCode, std::string_view phoneNumber, bool wide, FieldRoom& room) {
  if (allBlank(areaCode) && allBlank(phoneNumber)) return {};
  ArrayFiller text(room);
  if (!wide) text << '(';
  text << areaCode;
  if (!wide) text << ')';
  // substr stops at the end of a short number: "55512" gives "555-12", and characters past the
  // seventh are dropped.
  return (text << '-' << phoneNumber.substr(0, 3) << '-' << phoneNumber.substr(3, 4)).text();
}

std::string_view otherDateText(std::string_view entryDate, FieldRoom& room) {
  if (allBlank(entryDate)) return {};
  return (ArrayFiller(room) << entryDate.substr(0, 2) << '/' << entryDate.substr(2, 2) << '/' << entryDate.substr(4, 2)).text();
}

}  // namespace addrlist
