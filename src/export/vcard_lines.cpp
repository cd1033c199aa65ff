#include "export/vcard_lines.h"

#include "export/glyph_text.h"

namespace addrlist {
namespace {

bool isContinuationByte(char ch) { return (static_cast<unsigned char>(ch) & 0xC0) == 0x80; }

}  // namespace

void appendVcardText(std::string& out, std::string_view text) {
  std::size_t from = 0;
  for (std::size_t special = text.find_first_of("\\,;"); special != std::string_view::npos;
       special = text.find_first_of("\\,;", from)) {
    appendGlyphs(out, text.substr(from, special - from));
    out += '\\';
    out += text[special];
    from = special + 1;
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
