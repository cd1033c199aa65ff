#pragma once
// Option 11: the master-file listing in one of three formats.
namespace addrlist {

struct Run;

[[noreturn]] void runMasterListing(Run& run);

}  // namespace addrlist
