#pragma once
// The name of a kind L entry as its display record joins it: namePart1, a
// blank, namePart2, a blank, namePart3. When each piece ends in a byte that
// is not a blank, as the pieces of a key with two marks and a middle
// initial do, the joined name is the name without its padding, and the
// pieces are the name with its two blanks turned into separators: copied
// as one text, not three.
#include <string_view>

#include "data/display_record.h"
#include "export/plain_text.h"

namespace addrlist {

inline bool endsInText(std::string_view piece) { return !piece.empty() && piece.back() != ' '; }

// True when d's kind L name is its three pieces, each ending in text,
// joined by single blanks.
inline bool isJoinedOfWholePieces(const DisplayRecord& d) {
  return endsInText(d.namePart1) && endsInText(d.namePart2) && endsInText(d.namePart3) &&
         d.convertedName.size() == d.namePart1.size() + d.namePart2.size() + d.namePart3.size() + 2;
}

// Writes the pieces of such a name with separator between them, in the
// order of the name, and says where they end.
inline char* putPiecesSeparated(char* to, const DisplayRecord& d, char separator) {
  char* const end = putText(to, d.convertedName);
  to[d.namePart1.size()] = separator;
  to[d.namePart1.size() + 1 + d.namePart2.size()] = separator;
  return end;
}

}  // namespace addrlist
