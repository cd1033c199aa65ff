#pragma once
// The environment a print command runs in: the program's own, with
// ADDRLIST_LINE_WIDTH set to the printer's line width, so that the command
// can choose its options by it (a smaller pitch at 132 columns).
#include <string>
#include <vector>

namespace addrlist {

// Every entry of `environment` (a null-ended array as environ is) but an
// earlier ADDRLIST_LINE_WIDTH, then ADDRLIST_LINE_WIDTH=lineWidth.
std::vector<std::string> printCommandEnvironment(char* const* environment, int lineWidth);

}  // namespace addrlist
