#pragma once
// What a terminal whose character set is not UTF-8 is sent for the glyphs
// of code page 437: the glyph itself where the set has it (plain ASCII
// everywhere, and the Latin-1 letters and signs in ISO-8859-1), else a
// plain ASCII stand-in, as full-screen terminal programs draw lines
// without line-drawing characters.
#include <string_view>

namespace addrlist {

enum class TerminalCharset {
  Utf8,    // every glyph as it is
  Latin1,  // ISO-8859-1: its own 191 printable characters, stand-ins for the rest
  Ascii,   // any other set: plain ASCII only
};

// The character set of the locale that the environment names (LC_ALL,
// LC_CTYPE, LANG), as nl_langinfo(CODESET) gives it.
TerminalCharset charsetOfLocale();
// The set that a codeset name stands for: "UTF-8", "ISO-8859-1", ...
TerminalCharset charsetOfCodeset(std::string_view codeset);

// The byte drawn for code page 437 byte b on a terminal of a set other
// than UTF-8: printable ASCII, or in Latin-1 a byte from 160 to 255.
// Box lines are '-', '|' and '+', shades and blocks '#', arrows and
// triangles '<' '>' '^' 'v', accented letters their plain letter, the
// rest '?'.
unsigned char standInOf(unsigned char b, TerminalCharset charset);

// The four bytes of the Enter-key picture (17, 196, 196, 217): drawn as
// "<-' " in place of cell-by-cell stand-ins, the usual ASCII picture of
// the key. The stand-in of the cell at `offset` (0 to 3) within it.
unsigned char enterSymbolStandIn(int offset);

}  // namespace addrlist
