#pragma once
// Option 11: the master-file listing in one of three formats.
namespace addrlist {

struct Run;

[[noreturn]] void runMasterListing(Run& run);

// Lists the master file in format formatChoice ('1', '2', anything else
// format 3) from run.listing.recordNumber, set up as the dialogs leave it.
[[noreturn]] void startFormat(Run& run, char formatChoice);

}  // namespace addrlist
