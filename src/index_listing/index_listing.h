#pragma once
// Option 12: the sorted-name index listing.
#include <string>

namespace addrlist {

struct Run;
struct ListingAnswers;
struct SortedNameIndex;

// Option 12 from its checks on: the dialogs, then the listing from their
// answers.
[[noreturn]] void runIndexListing(Run& run);

// The listing from the answers, whoever gave them (the device and the
// starting entry; the rest is option 11's): the heading, then every entry
// from startEntry + 1 to the end of the index. The header has been read
// and the entry file is open (openIndexEntryFile); on the printer the
// listing ends in returnToMenu with a page eject.
[[noreturn]] void listSortedNameIndex(Run& run, SortedNameIndex& index, const ListingAnswers& answers);

// Why an index whose header gives this key length cannot be read, naming
// the header file.
std::string refusedKeyLengthNote(const Run& run, float indexKeyLength);

}  // namespace addrlist
