#pragma once
// Format 2: the name-and-address listing, two lines an entry on the screen
// and the 80-column printer (25 entries a page), one line on the
// 132-column printer (50 entries a page).

namespace addrlist {

struct Run;

// Fills the eight column headings and blanks those of suppressed fields.
void setUpFormat2Headings(Run& run);
// The page heading of the screen and the 80-column printer (five lines).
void writeFormat2PageHeading(Run& run);
// The page heading of the 132-column printer (four lines).
void writeFormat2WidePageHeading(Run& run);
// The record loop from recordNumber to the end of the file; the first page
// heading has been written. Never returns.
[[noreturn]] void listFormat2(Run& run);

}  // namespace addrlist
