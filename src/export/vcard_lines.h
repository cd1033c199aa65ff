#pragma once
// The content lines of a vCard 3.0 file (RFC 2426): escaped text values and
// lines folded at 75 octets.
#include <string>
#include <string_view>

namespace addrlist {

// The longest line, line end not counted, in octets.
inline constexpr std::size_t kLongestVcardLine = 75;

// Appends text (code page 437) as a text value in UTF-8, with a backslash
// before each backslash, comma and semicolon. A newline never needs its
// escape: byte 10 is written as its glyph.
void appendVcardText(std::string& out, std::string_view text);

// Appends line (UTF-8) ended by CR LF, folded where it is longer than 75
// octets: CR LF and a blank before each further piece of at most 74, never
// inside the bytes of one character.
void appendFoldedLine(std::string& out, std::string_view line);

}  // namespace addrlist
