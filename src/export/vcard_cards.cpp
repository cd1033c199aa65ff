#include "export/vcard_cards.h"

#include <initializer_list>
#include <string_view>

#include "export/vcard_lines.h"

namespace addrlist {
namespace {

// One property whose value is the texts given, joined by semicolons (a
// structured value) and each escaped.
void appendProperty(std::string& out, std::string& line, std::string_view name,
                    std::initializer_list<std::string_view> parts) {
  line.assign(name);
  line += ':';
  bool first = true;
  for (const std::string_view part : parts) {
    if (!first) line += ';';
    first = false;
    appendVcardText(line, part);
  }
  appendFoldedLine(out, line);
}

// The same, left out when every part is empty.
void appendPropertyIfAny(std::string& out, std::string& line, std::string_view name,
                         std::initializer_list<std::string_view> parts) {
  for (const std::string_view part : parts) {
    if (!part.empty()) {
      appendProperty(out, line, name, parts);
      return;
    }
  }
}

}  // namespace

void appendVcard(std::string& out, std::string& line, const EntryTexts& t) {
  out += "BEGIN:VCARD\r\nVERSION:3.0\r\n";
  if (t.kind == "L") {
    appendProperty(out, line, "N", {t.familyName, t.givenName, t.middleInitial, "", ""});
    appendProperty(out, line, "FN", {t.name});
  } else {
    appendProperty(out, line, "N", {"", "", "", "", ""});
    appendProperty(out, line, "FN", {t.name});
    appendProperty(out, line, "ORG", {t.name});
  }
  appendPropertyIfAny(out, line, "ADR", {"", "", t.street, t.city, t.state, t.zipCode, ""});
  appendPropertyIfAny(out, line, "TEL;TYPE=VOICE", {t.telephone});
  appendPropertyIfAny(out, line, "NOTE", {t.comments});
  appendPropertyIfAny(out, line, "X-ACCOUNT-NUMBER", {t.accountNumber});
  appendPropertyIfAny(out, line, "X-ENTRY-DATE", {t.date});
  out += "END:VCARD\r\n";
}

}  // namespace addrlist
