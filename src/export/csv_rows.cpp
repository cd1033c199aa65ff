#include "export/csv_rows.h"

#include <charconv>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>

#include "device/cp437.h"
#include "export/csv_record_rows.h"
#include "export/plain_entry.h"
#include "export/plain_record.h"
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
constexpr std::size_t longestField(std::size_t length) { return 2 + length * cp437::kLongestGlyph; }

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

// Writes each text after a comma, with put.
template <typename Put, typename... Texts>
char* putAfterCommas(char* to, Put put, Texts... texts) {
  ((*to++ = ',', to = put(to, texts)), ...);
  return to;
}

constexpr std::size_t kColumnsAfterTheRecordNumber = 16;
constexpr std::size_t kLongestRow = kLongestRecordNumber +
                                    kColumnsAfterTheRecordNumber * (1 + longestField(kLongestEntryText)) +
                                    kRowEnd.size();

bool isDigit(char ch) { return ch >= '0' && ch <= '9'; }

// text without the width in brackets at its end, "(8)" or "(8).", or
// nothing when it ends in none.
std::optional<std::string_view> withoutWidth(std::string_view text) {
  if (text.ends_with('.')) text.remove_suffix(1);
  if (!text.ends_with(')')) return std::nullopt;
  text.remove_suffix(1);
  std::size_t digits = 0;
  while (digits < text.size() && isDigit(text[text.size() - 1 - digits])) ++digits;
  if (digits == 0 || digits == text.size() || text[text.size() - 1 - digits] != '(') return std::nullopt;
  return text.substr(0, text.size() - 1 - digits);
}

// A label without its padding: the blanks after it, the width in brackets
// and the dots that lead up to it ("Account-No......(8)." is "Account-No").
// Dots at the end without a width are a leader when there are two or more.
std::string_view labelText(std::string_view label) {
  std::string_view text = trimmedField(label);
  const std::optional<std::string_view> beforeWidth = withoutWidth(text);
  if (beforeWidth) text = *beforeWidth;
  std::size_t leader = 0;
  std::size_t dots = 0;
  for (; leader < text.size(); ++leader) {
    const char ch = text[text.size() - 1 - leader];
    if (ch != '.' && ch != ' ') break;
    if (ch == '.') ++dots;
  }
  if (beforeWidth || dots >= 2) text.remove_suffix(leader);
  return text;
}

// A column's heading: the label file's label where it has one of its own,
// without its padding; name for a blank label and for the label that the
// file system sets when the label file is empty.
std::string_view headingOf(const FieldLabels& labels, std::size_t i, std::string_view name) {
  if (trimmedField(labels[i]) == defaultFieldLabels()[i]) return name;
  const std::string_view text = labelText(labels[i]);
  return text.empty() ? name : text;
}

}  // namespace

char* putCsvField(char* to, std::string_view text) {
  if (isPlainWithout<'"', ','>(text)) return putText(to, text);
  return needsQuotes(text) ? putQuoted(to, text) : cp437::putGlyphs(to, text);
}

void appendCsvField(ByteBuffer& out, std::string_view text) {
  char* const begin = out.roomAtEnd(longestField(text.size()));
  out.grown(static_cast<std::size_t>(putCsvField(begin, text) - begin));
}

void appendCsvHeader(ByteBuffer& out, const FieldLabels& labels) {
  const std::string_view columns[] = {"Record",   "Kind",      "Name",     "Family name",
                                      "Given name", "Middle initial", "Line 2", "Line 3",
                                      "Street",   "City",      "State",    "ZIP code",
                                      "Telephone", headingOf(labels, 7, "Account number"),
                                      headingOf(labels, 1, "Comments"), "Date", "UID"};
  bool first = true;
  for (const std::string_view column : columns) {
    if (!first) out.append(",");
    first = false;
    appendCsvField(out, column);
  }
  out.append(kRowEnd);
}

void appendCsvRow(ByteBuffer& out, const EntryTexts& t) {
  // The row is written in room made for it at its longest; the texts of a
  // plain entry, nearly all, are copied as they are.
  char* const begin = out.roomAtEnd(kLongestRow);
  char* to = std::to_chars(begin, begin + kLongestRecordNumber, t.recordNumber).ptr;
  const auto putRow = [&](auto put) {
    return putAfterCommas(to, put, t.kind, t.name, t.familyName, t.givenName, t.middleInitial, t.line2, t.line3,
                          t.street, t.city, t.state, t.zipCode, t.telephone, t.accountNumber, t.comments, t.date,
                          t.uid);
  };
  to = isPlainEntry<'"', ','>(t) ? putRow(putText) : putRow(putCsvField);
  to = putText(to, kRowEnd);
  out.grown(static_cast<std::size_t>(to - begin));
}

void appendCsvEntry(ByteBuffer& out, const RecordNumberTexts& number, MasterRecordBytes record,
                    const DisplayRecord& d, EntryTexts& texts) {
  if (d.fiveLineLayout == 1) {
    if (const FifthLine fifth = fifthLineOf(record); isPlainFiveLineEntry<'"', ','>(record, fifth)) {
      appendPlainFiveLineCsvRow(out, number, record, fifth);
      return;
    }
  } else if (const PlainParts plain = plainPartsOf<'"', ','>(record, d); plain.fields) {
    appendPlainCsvRow(out, number, record, d, plain.name ? PlainName::yes : PlainName::no);
    return;
  }
  fillEntryTexts(number.number(), record, d, texts);
  appendCsvRow(out, texts);
}

}  // namespace addrlist
