#include "export/vcard_lines.h"

#include "export/glyph_text.h"

namespace addrlist {
namespace {

bool isContinuationByte(char ch) { return (static_cast<unsigned char>(ch) & 0xC0) == 0x80; }

bool needsEscape(char ch) { return ch == '\\' || ch == ',' || ch == ';'; }

}  // namespace

void appendVcardText(std::string& out, std::string_view text) {
  // A plain loop: find_first_of would look each byte up with a call of its
  // own.
  std::size_t from = 0;
  for (std::size_t at = 0; at < text.size(); ++at) {
    if (!needsEscape(text[at])) continue;
    appendGlyphs(out, text.substr(from, at - from));
    out += '\\';
    out += text[at];
    from = at + 1;
  }
  appendGlyphs(out, text.substr(from));
}

void appendFoldedLine(std::string& out, std::string_view line) {
  std::size_t room = kLongestVcardLine;
  while (line.size() > room) {
    std::size_t cut = room;
    while (cut > 0 && isContinuationByte(line[cut])) --cut;
    out.append(line.substr(0, cut));
    out += "\r\n ";
    line.remove_prefix(cut);
    room = kLongestVcardLine - 1;
  }
  out.append(line);
  out += "\r\n";
}

}  // namespace addrlist
