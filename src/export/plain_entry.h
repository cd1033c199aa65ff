#pragma once
// Whether the texts of an entry can all go out as they are. Nearly every
// entry is plain ASCII with nothing to quote or escape; testing its texts
// at once, joined, costs far less than testing each one by itself, and
// such an entry is written with a plain copy of each text.
#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

#include "export/entry_texts.h"
#include "export/plain_text.h"

namespace addrlist {

// Room for the texts of an entry side by side and the blanks after them.
// The fields of a record hold far less; texts that do not fit are never
// called plain.
using JoinedEntryRoom = std::array<char, 256>;

// Every text of texts side by side in room, followed by blanks (plain and
// no mark) up to a whole number of 16 bytes, which the test of many bytes
// a step takes without a rest; nothing when they do not fit.
std::optional<std::string_view> joinedEntryTexts(const EntryTexts& texts, JoinedEntryRoom& room);

// True when every text of the entry is plain ASCII (32 to 126) and holds
// none of marks.
template <char... marks>
bool isPlainEntry(const EntryTexts& texts) {
  JoinedEntryRoom room;
  const std::optional<std::string_view> joined = joinedEntryTexts(texts, room);
  return joined && isPlainWithout<marks...>(*joined);
}

}  // namespace addrlist
