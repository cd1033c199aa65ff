/*
 * Collects mark positions from the left and stops at the second, leaving unused positions at 0.
 */
#include "data/name_marks.h"

namespace addrlist {

FirstTwoMarks findFirstTwoMarks(std::string_view key) {
  FirstTwoMarks marks;
  for (std::size_t k = 0; k < key.size() && marks.count < 2; ++k) {
    if (kDecodedNameMark[static_cast<unsigned char>(key[k])] != 0) marks.at[marks.count++] = k;
  }
  return marks;
}

}  // namespace addrlist
