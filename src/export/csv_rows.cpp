#include "export/csv_rows.h"

#include <charconv>
#include <limits>
#include <string>

#include "device/cp437.h"
#include "export/plain_entry.h"
#include "export/plain_text.h"
#include "export/trimmed_field.h"

namespace addrlist {
namespace {

constexpr std::string_view kRowEnd = "\r\n";
constexpr std::size_t kLongestRecordNumber = std::numeric_limits<std::uint64_t>::digits10 + 1;

bool needsQuotes(std::string_view text) {
  for (const char ch : text) {
    if (ch == '"' || ch == ',') return true;
  }
  return false;
}

// The most bytes that text takes as a field: in quotes, each byte a doubled
// quote or a glyph.
std::size_t longestField(std::string_view text) { return 2 + text.size() * cp437::kLongestGlyph; }

// Writes text in double quotes, its quotes doubled and every byte as its
// glyph.
char* putQuoted(char* to, std::string_view text) {
  *to++ = '"';
  for (const char ch : text) {
    if (ch == '"') *to++ = '"';
    to = cp437::putGlyph(to, ch);
  }
  *to++ = '"';
  return to;
}

// Writes text as one field, as appendCsvField does.
char* putField(char* to, std::string_view text) {
  if (isPlainWithout<'"', ','>(text)) return putText(to, text);
  return needsQuotes(text) ? putQuoted(to, text) : cp437::putGlyphs(to, text);
}

// A column's label: the label file's where it has one, else name.
std::string_view labelOr(const std::string& label, std::string_view name) {
  const std::string_view text = trimmedField(label);
  return text.empty() ? name : text;
}

}  // namespace

void appendCsvField(ByteBuffer& out, std::string_view text) {
  char* const begin = out.roomAtEnd(longestField(text));
  out.grown(static_cast<std::size_t>(putField(begin, text) - begin));
}

void appendCsvHeader(ByteBuffer& out, const FieldLabels& labels) {
  const std::string_view columns[] = {"Record",   "Kind",   "Name",  "Family name", "Given name",
                                      "Middle initial", "Street", "City", "State", "ZIP code",
                                      "Telephone", labelOr(labels[7], "Account number"), labelOr(labels[1], "Comments"),
                                      "Date"};
  bool first = true;
  for (const std::string_view column : columns) {
    if (!first) out.append(",");
    first = false;
    appendCsvField(out, column);
  }
  out.append(kRowEnd);
}

void appendCsvRow(ByteBuffer& out, std::uint64_t recordNumber, const EntryTexts& t) {
  const std::string_view fields[] = {t.kind,   t.name, t.familyName, t.givenName, t.middleInitial,
                                     t.street, t.city, t.state,      t.zipCode,   t.telephone,
                                     t.accountNumber, t.comments, t.date};
  // The row is written in room made for it at its longest; the texts of a
  // plain entry, nearly all, are copied as they are.
  const bool plain = isPlainEntry<'"', ','>(t);
  std::size_t room = kLongestRecordNumber + kRowEnd.size();
  for (const std::string_view field : fields) room += 1 + longestField(field);
  char* const begin = out.roomAtEnd(room);
  char* to = std::to_chars(begin, begin + kLongestRecordNumber, recordNumber).ptr;
  for (const std::string_view field : fields) {
    *to++ = ',';
    to = plain ? putText(to, field) : putField(to, field);
  }
  to = putText(to, kRowEnd);
  out.grown(static_cast<std::size_t>(to - begin));
}

}  // namespace addrlist
