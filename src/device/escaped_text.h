#pragma once
// Text from outside (names, paths, what a print command says) made safe to
// show or keep in a log: control bytes become \xNN escapes, so that none of
// them can act on the terminal that later shows the text.
#include <string>
#include <string_view>

namespace addrlist {

// Control bytes (0 to 31 and 127), the C1 controls written in UTF-8
// (U+0080 to U+009F) and bytes that are not part of well-formed UTF-8 as
// \xNN; everything else, printable UTF-8 included, as it is.
std::string escapedText(std::string_view text);

}  // namespace addrlist
