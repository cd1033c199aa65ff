/*
 * Finds the character set of the user's locale and picks one-byte substitutes for code page 437
 * glyphs. The codeset name from the locale is reduced to one of three character sets; standInOf
 * then tries the closest substitute first and ends at a question mark. The Enter-key picture spans
 * four cells, so its substitute goes by cell offset.
 */
#include "tty/glyph_stand_ins.h"

#include <clocale>
#include <langinfo.h>
#include <locale.h>
#include <string>

#include "device/cp437.h"

namespace addrlist {
namespace {

// Bytes 128 to 165: the accented letters and the currency signs.
constexpr std::string_view kLettersFrom128 = "CueaaaaceeeiiiAAE??ooouuyOUc???faiounN";

unsigned char boxStandIn(char32_t c) {
  if (c == U'\u2500' || c == U'\u2550') return '-';
  if (c == U'\u2502' || c == U'\u2551') return '|';
  return '+';
}

unsigned char symbolStandIn(char32_t c) {
  switch (c) {
    case U'\u25C4': case U'\u2190': return '<';
    case U'\u25BA': case U'\u2192': return '>';
    case U'\u25B2': case U'\u2191': return '^';
    case U'\u25BC': case U'\u2193': return 'v';
    case U'\u2194': return '-';
    case U'\u2195': case U'\u21A8': return '|';
    case U'\u2022': case U'\u25D8': case U'\u25CB': case U'\u25D9': return 'o';
    case U'\u2219': case U'\u00B7': return '.';
    case U'\u25A0': case U'\u25AC': return '#';
    case U'\u00A0': return ' ';
    default: return '?';
  }
}

}  // namespace

TerminalCharset charsetOfCodeset(std::string_view codeset) {
  std::string name;
  for (const char ch : codeset) {
    // Punctuation and case are dropped, so "utf-8" compares as "UTF8"; "ISO-8859-15" becomes
    // "ISO885915", matches nothing and counts as Ascii.
    if (ch != '-' && ch != '_') name += static_cast<char>(ch >= 'a' && ch <= 'z' ? ch - 'a' + 'A' : ch);
  }
  if (name == "UTF8") return TerminalCharset::Utf8;
  if (name == "ISO88591" || name == "LATIN1") return TerminalCharset::Latin1;
  return TerminalCharset::Ascii;
}

TerminalCharset charsetOfLocale() {
  // A locale object of its own: the program's global locale stays "C".
  const locale_t locale = ::newlocale(LC_CTYPE_MASK, "", static_cast<locale_t>(0));
  if (locale == static_cast<locale_t>(0)) return TerminalCharset::Ascii;
  // The codeset name belongs to the locale object, so it is classified before that is freed.
  const TerminalCharset charset = charsetOfCodeset(::nl_langinfo_l(CODESET, locale));
  ::freelocale(locale);
  return charset;
}

unsigned char standInOf(unsigned char b, TerminalCharset charset) {
  const char32_t c = cp437::glyphOf(b);
  if (c >= 32 && c < 127) return static_cast<unsigned char>(c);
  // Latin-1 codes equal their code points, so the glyph passes unchanged.
  if (charset == TerminalCharset::Latin1 && c >= 0xA0 && c <= 0xFF) return static_cast<unsigned char>(c);
  // Byte 130 takes index 2, an 'e'. Latin1 comes here too for glyphs above 0xFF, such as byte 159,
  // which gives 'f'.
  if (b >= 128 && b < 128 + kLettersFrom128.size()) return static_cast<unsigned char>(kLettersFrom128[b - 128]);
  if (c >= U'\u2500' && c < U'\u2580') return boxStandIn(c);
  if (c >= U'\u2580' && c < U'\u25A0') return '#';
  return symbolStandIn(c);
}

unsigned char enterSymbolStandIn(int offset) {
  constexpr std::string_view kPicture = "<-' ";
  // The mask keeps the index within the four characters; offset 3 gives the blank.
  return static_cast<unsigned char>(kPicture[static_cast<std::size_t>(offset & 3)]);
}

}  // namespace addrlist
