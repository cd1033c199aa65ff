#pragma once
// Whether the texts of an entry can all go out as they are: the test of
// the entries that are not written straight from their records (five-line
// entries, and those with a byte to quote, escape or write as a glyph).
// Their texts, copied side by side whole and tested at once, cost far less
// than every text tested by itself, and such an entry is written with a
// plain copy of each text.
#include <array>
#include <string_view>

#include "export/entry_texts.h"
#include "export/plain_text.h"

namespace addrlist {

// Room for the texts side by side (at most 31 bytes each, but the ZIP code
// and the telephone of at most 10 and 12) and the blanks after them.
using EntrySourceRoom = std::array<char, 240>;

// The texts that an entry's bytes go into, side by side in room: the name,
// lines 2 and 3, street, city, state, ZIP code, telephone, account number,
// comments and date. Blanks follow (plain and no mark) up to a whole
// number of 16 bytes, which the test of many bytes a step takes without a
// rest. The other texts are made of these and of blanks, hyphens, "Entry
// N" and hexadecimal digits, but for the fifth line of a five-line entry as
// it stands, which only a card's label writes.
std::string_view entrySourceBytes(const EntryTexts& texts, EntrySourceRoom& room);

// True when every text of the entry is plain ASCII (32 to 126) and holds
// none of marks.
template <char... marks>
bool isPlainEntry(const EntryTexts& texts) {
  EntrySourceRoom room;
  return isPlainWithout<marks...>(entrySourceBytes(texts, room));
}

}  // namespace addrlist
