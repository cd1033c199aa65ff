#pragma once
// Option 11: the master-file listing in one of three formats.
namespace addrlist {

struct Run;
struct ListingAnswers;

// Option 11 from its title on: the dialogs, then the listing from their
// answers.
[[noreturn]] void runMasterListing(Run& run);

// The listing from the answers, whoever gave them: the device and the
// starting entry, the format and the suppression are put into the run as
// the dialogs leave them, then the format lists. The labels are loaded and
// the master file is open (openMasterFile); on the printer the listing
// ends in returnToMenu with a page eject, as every printed listing does.
[[noreturn]] void listMasterFile(Run& run, const ListingAnswers& answers);

// Lists the master file in format formatChoice ('1', '2', anything else
// format 3) from run.listing.recordNumber, set up as the dialogs leave it.
[[noreturn]] void startFormat(Run& run, char formatChoice);

}  // namespace addrlist
