#pragma once
// The starting-entry prompt: at which entry a listing begins.
#include <cstdint>
#include <optional>
#include <string>

#include "device/number_text.h"

namespace addrlist {

struct Run;

// The entries to pass over for an entry number as it was typed: number - 1
// for 1 to entryCount (a fraction counts as the whole entry it lies in), 0
// for 0 to 1. Nothing for a number below 0 or above entryCount, both
// included.
std::optional<std::int64_t> entriesToPassOver(const DecimalNumber& number, std::int64_t entryCount);
// What the prompt says to such a number: "ENTRY-NUMBER NOT BETWEEN `0' AND
// `120'." (on the screen followed by " RE-ENTER.").
std::string startEntryRefusal(std::int64_t entryCount);

// Asks for an entry number from 0 to entryCount, both included, as often as
// needed, and leaves in startEntry the number of entries to pass over.
void askStartingEntry(Run& run);

}  // namespace addrlist
