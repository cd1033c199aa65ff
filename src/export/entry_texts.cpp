#include "export/entry_texts.h"

#include "data/shown_name.h"
#include "export/trimmed_field.h"

namespace addrlist {

void fillEntryTexts(const DisplayRecord& d, EntryTexts& t) {
  t.kind = d.entryKind;
  t.name = trimmedField(shownName(d));
  const bool pieces = d.entryKind == "L";
  t.familyName = pieces ? trimmedField(d.namePart1) : std::string_view{};
  t.givenName = pieces ? trimmedField(d.namePart2) : std::string_view{};
  t.middleInitial = pieces ? trimmedField(d.namePart3) : std::string_view{};
  t.street = trimmedField(d.street);
  t.city = trimmedField(d.city);
  t.state = trimmedField(d.state);
  t.zipCode = trimmedField(zipText(d.zipCode, t.zipRoom));
  // The 132-column form, without brackets: the one contact programs read.
  t.telephone = trimmedField(phoneText(d.areaCode, d.phoneNumber, true, t.telephoneRoom));
  t.accountNumber = trimmedField(d.userField7);
  t.comments = trimmedField(d.userField1);
  t.date = trimmedField(dateText(d.entryDate, t.dateRoom));
}

}  // namespace addrlist
