#pragma once
// Option 12: the sorted-name index listing.
namespace addrlist {

struct Run;

[[noreturn]] void runIndexListing(Run& run);

}  // namespace addrlist
