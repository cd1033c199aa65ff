#pragma once
// Whether the texts of an entry can all go out as they are. Nearly every
// entry is plain ASCII with nothing to quote or escape. Its texts are cut
// from a few stretches of its record and its name; those stretches, copied
// side by side whole and tested at once, cost far less than every text
// tested by itself, and such an entry is written with a plain copy of each
// text.
#include <array>
#include <string_view>

#include "export/entry_texts.h"
#include "export/plain_text.h"

namespace addrlist {

// Room for the stretches side by side and the blanks after them.
using EntrySourceRoom = std::array<char, 208>;

// The bytes that the texts of an entry are cut from, side by side in room:
// the name; the record from the street (a five-line entry's second line) to
// the comments; the date; the account number. Blanks follow (plain and no
// mark) up to a whole number of 16 bytes, which the test of many bytes a
// step takes without a rest. The other texts add to these bytes only
// blanks, hyphens, slashes, "Entry N" and hexadecimal digits.
std::string_view entrySourceBytes(const EntryTexts& texts, EntrySourceRoom& room);

// True when every text of the entry is plain ASCII (32 to 126) and holds
// none of marks.
template <char... marks>
bool isPlainEntry(const EntryTexts& texts) {
  EntrySourceRoom room;
  return isPlainWithout<marks...>(entrySourceBytes(texts, room));
}

}  // namespace addrlist
