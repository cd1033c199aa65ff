#pragma once
// The starting-entry prompt: at which entry a listing begins.
namespace addrlist {

struct Run;

// Asks for an entry number from 0 to entryCount, both included, as often as
// needed, and leaves in startEntry the number of entries to pass over.
void askStartingEntry(Run& run);

}  // namespace addrlist
