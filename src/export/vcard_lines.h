#pragma once
// The content lines of a vCard 3.0 file (RFC 2426): escaped text values and
// lines folded at 75 octets.
#include <cstddef>
#include <string_view>

#include "device/byte_buffer.h"

namespace addrlist {

// The longest line, line end not counted, in octets.
inline constexpr std::size_t kLongestVcardLine = 75;
inline constexpr std::string_view kVcardLineEnd = "\r\n";

// The most octets that content lines of length octets in all, line ends
// counted, take once folded: a fold of three octets for every 74.
constexpr std::size_t foldedLength(std::size_t length) { return length + 3 * (length / (kLongestVcardLine - 1)); }

// Writes text (code page 437) at to as a text value in UTF-8, with a
// backslash before each backslash, comma and semicolon, and says where it
// ends; room for cp437::kLongestGlyph a byte. A newline never needs its
// escape: byte 10 is written as its glyph.
char* putVcardText(char* to, std::string_view text);

// Writes line (UTF-8) at to ended by CR LF, folded where it is longer than
// 75 octets: CR LF and a blank before each further piece of at most 74,
// never inside the bytes of one character. Says where it ends; room for
// foldedLength of the line and its line end.
char* putFoldedLine(char* to, std::string_view line);

// Ends the content line written from line up to to: its line end, or,
// when it is longer than a line may be, the line folded in place, taken
// again through room. Says where it ends; room at line for foldedLength of
// the line and its line end.
char* endContentLine(char* line, char* to, ByteBuffer& room);

}  // namespace addrlist
