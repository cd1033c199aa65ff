#pragma once
// Texts for messages on the standard error: no control byte reaches the
// terminal raw.
#include <string>
#include <string_view>

namespace addrlist {

// text with each byte 0 to 31 and 127 written as \xNN (ESC as \x1b).
std::string printableText(std::string_view text);

}  // namespace addrlist
