/*
 * Maps positions counted from 1 onto a vector counted from 0, tolerating positions outside it.
 */
#include "run/menu_context.h"

namespace addrlist {

int MenuContext::suppressedField(std::size_t position) const {
  if (position == 0 || position > suppressedFields.size()) return 0;
  return suppressedFields[position - 1];
}

void MenuContext::setSuppressedField(std::size_t position, int fieldNumber) {
  if (position == 0) return;
  // Position 12 on nine elements makes twelve, with 0 in the gap.
  if (position > suppressedFields.size()) suppressedFields.resize(position, 0);
  suppressedFields[position - 1] = fieldNumber;
}

}  // namespace addrlist
