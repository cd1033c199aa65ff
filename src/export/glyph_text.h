#pragma once
// Code page 437 field texts as the export writes them: as their glyphs in
// UTF-8, as the screen shows them, without the blanks that pad them.
#include <string>
#include <string_view>

namespace addrlist {

// field without the bytes at its end that show as a blank (32 and 0).
std::string_view trimmedField(std::string_view field);

// Appends every byte of text as its glyph in UTF-8, the control bytes
// included (byte 27 as U+2190), so that no control byte reaches the output.
void appendGlyphs(std::string& out, std::string_view text);

}  // namespace addrlist
