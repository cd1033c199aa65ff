#pragma once
// Format 2: the name-and-address listing, two lines an entry on the screen
// and the 80-column printer (25 entries a page), one line on the
// 132-column printer (50 entries a page).
#include <string>
#include <string_view>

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

// The ZIP code as printed: "12345-6789", the nine characters as stored, or
// nothing for a blank code.
std::string zipText(std::string_view zipCode);
// The telephone number as printed, 14 characters on 80 columns and 12 on
// 132, or nothing when both parts are blank.
std::string phoneText(std::string_view areaCode, std::string_view phoneNumber, bool wide);
// The date as printed, "12/22/26", or nothing for a blank date.
std::string dateText(std::string_view entryDate);

}  // namespace addrlist
