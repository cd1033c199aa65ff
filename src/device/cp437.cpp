#include "device/cp437.h"

#include <algorithm>
#include <array>
#include <utility>

#include "device/copy_bytes.h"

namespace addrlist::cp437 {
namespace {

// Written out by hand: the iconv tables map bytes 0 to 31 and 127 to control
// characters, but on this system's screen and paper they are pictures.
constexpr std::array<char32_t, 256> kGlyphs = {
    U' ',    U'\u263A', U'\u263B', U'\u2665', U'\u2666', U'\u2663', U'\u2660', U'\u2022',
    U'\u25D8', U'\u25CB', U'\u25D9', U'\u2642', U'\u2640', U'\u266A', U'\u266B', U'\u263C',
    U'\u25BA', U'\u25C4', U'\u2195', U'\u203C', U'\u00B6', U'\u00A7', U'\u25AC', U'\u21A8',
    U'\u2191', U'\u2193', U'\u2192', U'\u2190', U'\u221F', U'\u2194', U'\u25B2', U'\u25BC',
    U' ', U'!', U'"', U'#', U'$', U'%', U'&', U'\'', U'(', U')', U'*', U'+', U',', U'-', U'.', U'/',
    U'0', U'1', U'2', U'3', U'4', U'5', U'6', U'7', U'8', U'9', U':', U';', U'<', U'=', U'>', U'?',
    U'@', U'A', U'B', U'C', U'D', U'E', U'F', U'G', U'H', U'I', U'J', U'K', U'L', U'M', U'N', U'O',
    U'P', U'Q', U'R', U'S', U'T', U'U', U'V', U'W', U'X', U'Y', U'Z', U'[', U'\\', U']', U'^', U'_',
    U'`', U'a', U'b', U'c', U'd', U'e', U'f', U'g', U'h', U'i', U'j', U'k', U'l', U'm', U'n', U'o',
    U'p', U'q', U'r', U's', U't', U'u', U'v', U'w', U'x', U'y', U'z', U'{', U'|', U'}', U'~', U'\u2302',
    U'\u00C7', U'\u00FC', U'\u00E9', U'\u00E2', U'\u00E4', U'\u00E0', U'\u00E5', U'\u00E7',
    U'\u00EA', U'\u00EB', U'\u00E8', U'\u00EF', U'\u00EE', U'\u00EC', U'\u00C4', U'\u00C5',
    U'\u00C9', U'\u00E6', U'\u00C6', U'\u00F4', U'\u00F6', U'\u00F2', U'\u00FB', U'\u00F9',
    U'\u00FF', U'\u00D6', U'\u00DC', U'\u00A2', U'\u00A3', U'\u00A5', U'\u20A7', U'\u0192',
    U'\u00E1', U'\u00ED', U'\u00F3', U'\u00FA', U'\u00F1', U'\u00D1', U'\u00AA', U'\u00BA',
    U'\u00BF', U'\u2310', U'\u00AC', U'\u00BD', U'\u00BC', U'\u00A1', U'\u00AB', U'\u00BB',
    U'\u2591', U'\u2592', U'\u2593', U'\u2502', U'\u2524', U'\u2561', U'\u2562', U'\u2556',
    U'\u2555', U'\u2563', U'\u2551', U'\u2557', U'\u255D', U'\u255C', U'\u255B', U'\u2510',
    U'\u2514', U'\u2534', U'\u252C', U'\u251C', U'\u2500', U'\u253C', U'\u255E', U'\u255F',
    U'\u255A', U'\u2554', U'\u2569', U'\u2566', U'\u2560', U'\u2550', U'\u256C', U'\u2567',
    U'\u2568', U'\u2564', U'\u2565', U'\u2559', U'\u2558', U'\u2552', U'\u2553', U'\u256B',
    U'\u256A', U'\u2518', U'\u250C', U'\u2588', U'\u2584', U'\u258C', U'\u2590', U'\u2580',
    U'\u03B1', U'\u00DF', U'\u0393', U'\u03C0', U'\u03A3', U'\u03C3', U'\u00B5', U'\u03C4',
    U'\u03A6', U'\u0398', U'\u03A9', U'\u03B4', U'\u221E', U'\u03C6', U'\u03B5', U'\u2229',
    U'\u2261', U'\u00B1', U'\u2265', U'\u2264', U'\u2320', U'\u2321', U'\u00F7', U'\u2248',
    U'\u00B0', U'\u2219', U'\u00B7', U'\u221A', U'\u207F', U'\u00B2', U'\u25A0', U'\u00A0',
};

// UTF-8 of every glyph, made once, so that rendering and printing append
// bytes without encoding them again.
struct GlyphUtf8 {
  std::array<std::array<char, 4>, 256> bytes{};
  std::array<unsigned char, 256> length{};
  GlyphUtf8() {
    for (std::size_t b = 0; b < 256; ++b) {
      std::string s;
      appendUtf8(s, kGlyphs[b]);
      std::copy(s.begin(), s.end(), bytes[b].begin());
      length[b] = static_cast<unsigned char>(s.size());
    }
  }
};

const GlyphUtf8& glyphUtf8Table() {
  static const GlyphUtf8 table;
  return table;
}

// Glyph code points above ASCII, sorted, with their bytes: for byteOf.
struct ReverseTable {
  std::array<std::pair<char32_t, unsigned char>, 256> entries{};
  ReverseTable() {
    for (std::size_t b = 0; b < 256; ++b) entries[b] = {kGlyphs[b], static_cast<unsigned char>(b)};
    std::sort(entries.begin(), entries.end());
  }
};

const ReverseTable& reverseTable() {
  static const ReverseTable table;
  return table;
}

bool isPlainByte(char ch) { return ch >= 32 && ch < 127; }

// putGlyphs without its test for a plain text: the runs of plain bytes
// between the others are copied whole, and each other byte becomes its
// glyph. A text that is not plain nearly always has one or two such bytes.
char* putEachGlyph(char* to, std::string_view text) {
  const GlyphUtf8& glyphs = glyphUtf8Table();
  const char* const end = text.data() + text.size();
  for (const char* at = text.data();; ++at) {
    const char* const odd = std::find_if_not(at, end, isPlainByte);
    copyBytes(to, at, static_cast<std::size_t>(odd - at));
    to += odd - at;
    if (odd == end) return to;
    const auto b = static_cast<unsigned char>(*odd);
    copyBytes(to, glyphs.bytes[b].data(), glyphs.length[b]);
    to += glyphs.length[b];
    at = odd;
  }
}

}  // namespace

char32_t glyphOf(unsigned char b) { return kGlyphs[b]; }

std::optional<unsigned char> byteOf(char32_t c) {
  if (c < 0x20 || c == 0x7F) return static_cast<unsigned char>(c);
  if (c < 0x7F) return static_cast<unsigned char>(c);
  const auto& entries = reverseTable().entries;
  auto it = std::lower_bound(entries.begin(), entries.end(), std::pair<char32_t, unsigned char>{c, 0});
  if (it != entries.end() && it->first == c) return it->second;
  return std::nullopt;
}

std::string_view glyphUtf8(unsigned char b) {
  const auto& table = glyphUtf8Table();
  return {table.bytes[b].data(), table.length[b]};
}

// Less 32, the plain bytes are 0 to 94 and all others above, unsigned: a
// text is plain when the largest of its bytes so taken is at most 94. A
// search for the largest byte, without stopping at the first odd one, is
// what the compiler turns into tests of many bytes a step. With
// std::all_of, a byte a step, scripts/benchmark gave format 2 2.2 to 2.6
// times cat and the vCard export 2.6 to 2.7, in place of 1.7 to 1.8 and
// 2.2 (two runs each on the shared development machine, 2026-12-24).
bool isPlain(std::string_view text) {
  unsigned char largest = 0;
  for (const char ch : text) largest = std::max(largest, static_cast<unsigned char>(static_cast<unsigned char>(ch) - 32));
  return largest <= 126 - 32;
}

char* putGlyph(char* to, char ch) {
  if (isPlainByte(ch)) {
    *to = ch;
    return to + 1;
  }
  const std::string_view glyph = glyphUtf8(static_cast<unsigned char>(ch));
  return std::copy(glyph.begin(), glyph.end(), to);
}

char* putGlyphs(char* to, std::string_view text) {
  if (isPlain(text)) return std::copy(text.begin(), text.end(), to);
  return putEachGlyph(to, text);
}

void appendGlyphs(std::string& out, std::string_view text) {
  if (isPlain(text)) {
    out.append(text);
    return;
  }
  const std::size_t size = out.size();
  out.resize(size + text.size() * kLongestGlyph);
  char* const end = putEachGlyph(out.data() + size, text);
  out.resize(static_cast<std::size_t>(end - out.data()));
}

void appendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out.push_back(static_cast<char>(c));
  } else if (c < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (c >> 6)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  } else if (c < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (c >> 12)));
    out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (c >> 18)));
    out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  }
}

std::size_t utf8SequenceLength(unsigned char lead) {
  if (lead < 0x80) return 1;
  if ((lead & 0xE0) == 0xC0) return 2;
  if ((lead & 0xF0) == 0xE0) return 3;
  if ((lead & 0xF8) == 0xF0) return 4;
  return 0;
}

std::optional<char32_t> decodeUtf8(std::string_view seq) {
  const std::size_t length = seq.empty() ? 0 : utf8SequenceLength(static_cast<unsigned char>(seq[0]));
  if (length == 0 || seq.size() != length) return std::nullopt;
  static constexpr unsigned char kLeadMask[] = {0, 0x7F, 0x1F, 0x0F, 0x07};
  static constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
  char32_t c = static_cast<unsigned char>(seq[0]) & kLeadMask[length];
  for (std::size_t k = 1; k < length; ++k) {
    const auto next = static_cast<unsigned char>(seq[k]);
    if ((next & 0xC0) != 0x80) return std::nullopt;
    c = (c << 6) | (next & 0x3Fu);
  }
  // Overlong forms, surrogates and values past Unicode are not characters.
  if (c < kSmallest[length] || (c >= 0xD800 && c <= 0xDFFF) || c > 0x10FFFF) return std::nullopt;
  return c;
}

std::optional<std::string> fromUtf8(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  std::size_t i = 0;
  while (i < utf8.size()) {
    const std::size_t length = utf8SequenceLength(static_cast<unsigned char>(utf8[i]));
    if (length == 0 || i + length > utf8.size()) return std::nullopt;
    const auto c = decodeUtf8(utf8.substr(i, length));
    if (!c) return std::nullopt;
    const auto b = byteOf(*c);
    if (!b) return std::nullopt;
    out.push_back(static_cast<char>(*b));
    i += length;
  }
  return out;
}

}  // namespace addrlist::cp437
