/*
 * Escapes text values and folds content lines, each step handing on the place where its text ends.
 * A line's values are written first; endContentLine then closes it, folding only when it is too
 * long.
 */
#include "export/vcard_lines.h"

#include "device/cp437.h"
#include "export/plain_text.h"

namespace addrlist {
namespace {

constexpr std::string_view kFold = "\r\n ";

bool isContinuationByte(char ch) { return (static_cast<unsigned char>(ch) & 0xC0) == 0x80; }

bool needsEscape(char ch) { return ch == '\\' || ch == ',' || ch == ';'; }

}  // namespace

char* putVcardText(char* to, std::string_view text) {
  if (isPlainWithout<'\\', ',', ';'>(text)) return putText(to, text);
  // Plain ASCII with a byte to escape, as most such texts are: each other
  // byte is its own glyph.
  const bool ascii = isPlainWithout<>(text);
  for (const char ch : text) {
    if (needsEscape(ch)) *to++ = '\\';
    if (ascii) {
      *to++ = ch;
    } else {
      to = cp437::putGlyph(to, ch);
    }
  }
  return to;
}

char* putFoldedLine(char* to, std::string_view line) {
  std::size_t room = kLongestVcardLine;
  while (line.size() > room) {
    // While the first byte left out continues a character, the cut moves back to that character's
    // start.
    std::size_t cut = room;
    while (cut > 0 && isContinuationByte(line[cut])) --cut;
    to = putText(to, line.substr(0, cut));
    to = putText(to, kFold);
    line.remove_prefix(cut);
    // The fold's blank takes one octet of each further line: 200 ASCII octets split into 75, 74
    // and 51.
    room = kLongestVcardLine - 1;
  }
  to = putText(to, line);
  return putText(to, kVcardLineEnd);
}

char* endContentLine(char* line, char* to, ByteBuffer& room) {
  const auto length = static_cast<std::size_t>(to - line);
  if (length <= kLongestVcardLine) return putText(to, kVcardLineEnd);
  // Folding lengthens the line over its own source, so it is read from a copy.
  room.clear();
  room.append(line, length);
  return putFoldedLine(line, room.view());
}

}  // namespace addrlist
