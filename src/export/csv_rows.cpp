#include "export/csv_rows.h"

#include <charconv>

#include "export/glyph_text.h"

namespace addrlist {
namespace {

constexpr std::string_view kRowEnd = "\r\n";

// A plain loop: find_first_of would look each byte up with a call of its own.
bool needsQuotes(std::string_view text) {
  for (const char ch : text) {
    if (ch == '"' || ch == ',') return true;
  }
  return false;
}

// A column's label: the label file's where it has one, else name.
std::string_view labelOr(const std::string& label, std::string_view name) {
  const std::string_view text = trimmedField(label);
  return text.empty() ? name : text;
}

}  // namespace

void appendCsvField(std::string& out, std::string_view text) {
  if (!needsQuotes(text)) {
    appendGlyphs(out, text);
    return;
  }
  out += '"';
  std::size_t from = 0;
  for (std::size_t quote = text.find('"'); quote != std::string_view::npos; quote = text.find('"', from)) {
    appendGlyphs(out, text.substr(from, quote + 1 - from));
    out += '"';
    from = quote + 1;
  }
  appendGlyphs(out, text.substr(from));
  out += '"';
}

void appendCsvHeader(std::string& out, const FieldLabels& labels) {
  const std::string_view columns[] = {"Record",   "Kind",   "Name",  "Family name", "Given name",
                                      "Middle initial", "Street", "City", "State", "ZIP code",
                                      "Telephone", labelOr(labels[7], "Account number"), labelOr(labels[1], "Comments"),
                                      "Date"};
  bool first = true;
  for (const std::string_view column : columns) {
    if (!first) out += ',';
    first = false;
    appendCsvField(out, column);
  }
  out += kRowEnd;
}

void appendCsvRow(std::string& out, std::uint64_t recordNumber, const EntryTexts& t) {
  char digits[24];
  const auto end = std::to_chars(digits, digits + sizeof digits, recordNumber).ptr;
  out.append(digits, end);
  for (const std::string_view field : {t.kind, t.name, t.familyName, t.givenName, t.middleInitial, t.street, t.city,
                                       t.state, t.zipCode, t.telephone, t.accountNumber, t.comments, t.date}) {
    out += ',';
    appendCsvField(out, field);
  }
  out += kRowEnd;
}

}  // namespace addrlist
