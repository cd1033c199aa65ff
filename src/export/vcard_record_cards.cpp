#include "export/vcard_record_cards.h"

#include <string_view>

#include "export/joined_name.h"
#include "export/padded_fields.h"
#include "export/plain_text.h"
#include "export/record_field_texts.h"
#include "export/record_uid.h"
#include "export/trimmed_field.h"
#include "export/vcard_lines.h"

namespace addrlist {
namespace {

// The most a card takes: its frame (under 200 bytes) and its fields at
// their whole widths (under 300), with the folds of its address, and a
// name that is not plain (written three times, each byte at most a glyph
// of three, with its folds) under 300 more. A five-line entry's lines,
// written twice, come to under 400 with their folds, its name to under 100.
constexpr std::size_t kLongestCard = 1024;

// "Entry N", the full name of an entry without a name.
char* putEntryNumbered(char* to, const RecordNumberTexts& number) {
  return putText(putText(to, "Entry "), number.decimal());
}

// A piece of a person's full name that begins at fullName: without its
// padding, after a blank unless it is the first; an empty one is left out.
char* putNamePiece(char* to, const char* fullName, std::string_view piece) {
  const std::size_t length = unpaddedLength(piece.data(), piece.size());
  if (length == 0) return to;
  if (to != fullName) *to++ = ' ';
  return putText(to, piece.substr(0, length));
}

// N from the pieces of the name, family name first; FN given name first.
char* putPersonNames(char* to, const DisplayRecord& d, const RecordNumberTexts& number) {
  if (isJoinedOfWholePieces(d)) {
    to = putPiecesSeparated(putText(to, "N:"), d, ';');
    to = putText(to, ";;\r\nFN:");
    to = putText(to, d.convertedName.substr(d.namePart1.size() + 1));
    *to++ = ' ';
    return putText(putText(to, d.namePart1), kVcardLineEnd);
  }
  to = putUnpadded(putText(to, "N:"), d.namePart1);
  *to++ = ';';
  to = putUnpadded(to, d.namePart2);
  *to++ = ';';
  to = putUnpadded(to, d.namePart3);
  char* const fullName = to = putText(to, ";;\r\nFN:");
  to = putNamePiece(to, fullName, d.namePart2);
  to = putNamePiece(to, fullName, d.namePart3);
  to = putNamePiece(to, fullName, d.namePart1);
  if (to == fullName) to = putEntryNumbered(to, number);
  return putText(to, kVcardLineEnd);
}

// N empty; FN and ORG the firm's name, the field nameField.
template <RecordField nameField>
char* putFirmNames(char* to, MasterRecordBytes record, const RecordNumberTexts& number) {
  char* const name = to = putText(to, "N:;;;;\r\nFN:");
  to = putField<nameField>(to, record);
  if (to == name) return putText(putEntryNumbered(to, number), kVcardLineEnd);
  const std::string_view firm(name, static_cast<std::size_t>(to - name));
  to = putText(putText(to, "\r\nORG:"), firm);
  return putText(to, kVcardLineEnd);
}

// N and FN of a person whose name needs escapes or glyphs: its pieces
// trimmed and written as other entries' texts, folded where they are long.
char* putOddPersonNames(char* to, const DisplayRecord& d, const RecordNumberTexts& number, ByteBuffer& foldRoom) {
  char* line = to;
  to = putVcardText(putText(to, "N:"), trimmedField(d.namePart1));
  *to++ = ';';
  to = putVcardText(to, trimmedField(d.namePart2));
  *to++ = ';';
  to = putVcardText(to, trimmedField(d.namePart3));
  to = endContentLine(line, putText(to, ";;"), foldRoom);
  line = to;
  char* const fullName = to = putText(to, "FN:");
  for (const std::string_view piece : {d.namePart2, d.namePart3, d.namePart1}) {
    const std::string_view text = trimmedField(piece);
    if (text.empty()) continue;
    if (to != fullName) *to++ = ' ';
    to = putVcardText(to, text);
  }
  if (to == fullName) to = putEntryNumbered(to, number);
  return endContentLine(line, to, foldRoom);
}

// N empty; FN and ORG the firm's name, which needs escapes or glyphs.
char* putOddFirmNames(char* to, const DisplayRecord& d, const RecordNumberTexts& number, ByteBuffer& foldRoom) {
  const std::string_view name = trimmedField(d.nameKey);
  char* line = putText(to, "N:;;;;\r\n");
  to = putText(line, "FN:");
  if (name.empty()) return putText(putEntryNumbered(to, number), kVcardLineEnd);
  to = endContentLine(line, putVcardText(to, name), foldRoom);
  line = to;
  return endContentLine(line, putVcardText(putText(to, "ORG:"), name), foldRoom);
}

// The address: no post office box and no extended address (the lines of
// five-line entries), then the street, city, state and ZIP code; left out
// when all four are empty, folded when it is long.
char* putAddress(char* to, MasterRecordBytes record, bool firm, ByteBuffer& foldRoom) {
  char* const line = to;
  char* const value = to = putText(to, firm ? "ADR;TYPE=WORK:;;" : "ADR;TYPE=HOME:;;");
  to = putField<StandardView::street>(to, record);
  *to++ = ';';
  to = putField<StandardView::city>(to, record);
  *to++ = ';';
  to = putField<StandardView::state>(to, record);
  *to++ = ';';
  to = putZipCode(to, record);
  *to++ = ';';
  constexpr std::size_t kSeparators = 4;
  if (to == value + kSeparators) return line;
  return endContentLine(line, to, foldRoom);
}

// The property name and the text that put writes after it, left out when
// that text is empty. None of these lines is long enough to fold.
template <typename Put>
char* putPropertyIfAny(char* to, std::string_view name, Put put) {
  char* const value = putText(to, name);
  char* const end = put(value);
  return end == value ? to : putText(end, kVcardLineEnd);
}

// The escaped line end that joins a line to those of the value written
// since value, none before the first.
char* putLineJoin(char* to, const char* value) { return to == value ? to : putText(to, "\\n"); }

// Writes field as a line of the value written since value; left out when
// it is empty.
template <RecordField field>
char* putValueLine(char* to, const char* value, MasterRecordBytes record) {
  char* const line = putLineJoin(to, value);
  char* const end = putField<field>(line, record);
  return end == line ? to : end;
}

// The fifth line as it stands, its comma between the city and the state
// escaped.
char* putFifthLineEscaped(char* to, const FifthLine& fifth) {
  if (fifth.commaAt == std::string_view::npos) return putText(to, fifth.text);
  to = putText(to, fifth.text.substr(0, fifth.commaAt));
  *to++ = '\\';
  return putText(to, fifth.text.substr(fifth.commaAt));
}

// The address of a five-line entry: no post office box, its second and
// third lines as the extended address, its fourth as the street and its
// fifth as the city, state and ZIP code; left out when all are empty.
char* putFiveLineAddress(char* to, MasterRecordBytes record, const FifthLine& fifth, ByteBuffer& foldRoom) {
  char* const line = to;
  char* const value = to = putText(to, "ADR;TYPE=WORK:;");
  to = putValueLine<FiveLineView::freeLine2>(to, value, record);
  to = putValueLine<FiveLineView::freeLine3>(to, value, record);
  *to++ = ';';
  to = putField<FiveLineView::freeLine4>(to, record);
  *to++ = ';';
  to = putText(to, fifth.pieces.city);
  *to++ = ';';
  to = putText(to, fifth.pieces.state);
  *to++ = ';';
  to = putText(to, fifth.pieces.zipCode);
  *to++ = ';';
  constexpr std::size_t kSeparators = 5;
  if (to == value + kSeparators) return line;
  return endContentLine(line, to, foldRoom);
}

// The five lines as they stand, the empty ones left out; the whole left
// out when all are empty.
char* putFiveLineLabel(char* to, MasterRecordBytes record, const FifthLine& fifth, ByteBuffer& foldRoom) {
  char* const line = to;
  char* const value = to = putText(to, "LABEL;TYPE=WORK:");
  to = putValueLine<FiveLineView::freeLine1>(to, value, record);
  to = putValueLine<FiveLineView::freeLine2>(to, value, record);
  to = putValueLine<FiveLineView::freeLine3>(to, value, record);
  to = putValueLine<FiveLineView::freeLine4>(to, value, record);
  if (!fifth.text.empty()) to = putFifthLineEscaped(putLineJoin(to, value), fifth);
  if (to == value) return line;
  return endContentLine(line, to, foldRoom);
}

// The comments, the account number, the date and the UID that end a card.
char* putCardEnd(char* to, MasterRecordBytes record, const RecordNumberTexts& number) {
  to = putPropertyIfAny(to, "NOTE:", [&](char* at) { return putField<StandardView::userField1>(at, record); });
  to = putPropertyIfAny(to, "X-ACCOUNT-NUMBER:",
                        [&](char* at) { return putField<StandardView::userField7>(at, record); });
  to = putPropertyIfAny(to, "X-ENTRY-DATE:", [&](char* at) { return putDate(at, record); });
  to = putText(to, "UID:");
  to = putRecordUid(to, record, number);
  return putText(to, "\r\nEND:VCARD\r\n");
}

}  // namespace

void appendPlainVcard(ByteBuffer& out, ByteBuffer& line, const RecordNumberTexts& number, MasterRecordBytes record,
                      const DisplayRecord& d, PlainName plainName) {
  char* const begin = out.roomAtEnd(kLongestCard);
  const bool firm = d.kind != 'L';
  char* to = putText(begin, "BEGIN:VCARD\r\nVERSION:3.0\r\n");
  if (plainName == PlainName::yes) {
    to = firm ? putFirmNames<StandardView::nameKey>(to, record, number) : putPersonNames(to, d, number);
  } else {
    to = firm ? putOddFirmNames(to, d, number, line) : putOddPersonNames(to, d, number, line);
  }
  to = putAddress(to, record, firm, line);
  to = putPropertyIfAny(to, firm ? "TEL;TYPE=WORK:" : "TEL;TYPE=HOME:",
                        [&](char* at) { return putTelephone(at, record); });
  to = putCardEnd(to, record, number);
  out.grown(static_cast<std::size_t>(to - begin));
}

void appendPlainFiveLineVcard(ByteBuffer& out, ByteBuffer& line, const RecordNumberTexts& number,
                              MasterRecordBytes record, const FifthLine& fifth) {
  char* const begin = out.roomAtEnd(kLongestCard);
  // A five-line entry is a firm's, without a telephone.
  char* to = putText(begin, "BEGIN:VCARD\r\nVERSION:3.0\r\n");
  to = putFirmNames<FiveLineView::freeLine1>(to, record, number);
  to = putFiveLineAddress(to, record, fifth, line);
  to = putFiveLineLabel(to, record, fifth, line);
  to = putCardEnd(to, record, number);
  out.grown(static_cast<std::size_t>(to - begin));
}

}  // namespace addrlist
