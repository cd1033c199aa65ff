#pragma once
// The starting-entry prompt: at which entry a listing begins.
#include <string>

namespace addrlist {

struct Run;

// Asks for an entry number from 0 to entryCount, both included, as often as
// needed, and leaves in startEntry the number of entries to pass over.
void askStartingEntry(Run& run);

// entryCount without the blanks of the number form: "120".
std::string entryCountText(float entryCount);

}  // namespace addrlist
