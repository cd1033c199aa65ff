#pragma once
// The field suppression that the three formats share.
#include <algorithm>
#include <cstddef>

#include "data/display_record.h"
#include "run/menu_context.h"

namespace addrlist {

// Calls visit(fieldNumber) for positions 1 to positions of
// suppressedFields, in order. A position that holds no number from 1 to 9
// names no field and is passed over, and so is every position past the
// list.
template <class Visit>
void forEachFieldAt(const MenuContext& context, std::size_t positions, Visit&& visit) {
  const std::size_t held = std::min(positions, context.suppressedFields.size());
  for (std::size_t position = 1; position <= held; ++position) {
    const int field = context.suppressedField(position);
    if (field >= 1 && field <= 9) visit(field);
  }
}

// The fields that the user chose: positions 1 to suppressCount. A listing
// asks for every record, nearly always of a count of 0.
template <class Visit>
void forEachSuppressedField(const MenuContext& context, Visit&& visit) {
  if (context.suppressCount <= 0) return;
  forEachFieldAt(context, static_cast<std::size_t>(context.suppressCount), visit);
}

// The name pieces become blanks of their own lengths, namePart3 one blank
// and nameKey 25 blanks; the joined name is then blanks as long as the
// pieces and the blanks between them.
inline void blankNameFields(DisplayRecord& d) {
  d.namePart1 = blanks(d.namePart1.size());
  d.namePart2 = blanks(d.namePart2.size());
  d.namePart3 = blanks(1);
  d.convertedName = blanks(d.namePart1.size() + d.namePart2.size() + 3);
  d.nameKey = blanks(25);
}

inline void blankTelephone(DisplayRecord& d) {
  d.areaCode = blanks(3);
  d.phoneNumber = blanks(7);
}

}  // namespace addrlist
