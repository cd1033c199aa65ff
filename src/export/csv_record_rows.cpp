#include "export/csv_record_rows.h"

#include "export/csv_rows.h"
#include "export/joined_name.h"
#include "export/padded_fields.h"
#include "export/plain_text.h"
#include "export/record_field_texts.h"
#include "export/record_uid.h"
#include "export/trimmed_field.h"

namespace addrlist {
namespace {

// The most a row takes: the record number, the fields at their whole
// widths, the UID, the commas and the line end come to under 300, and a
// name that is not plain (a kind L name and its pieces at most twice the
// name key and three blanks, each byte a glyph, in quotes) under 350 more.
constexpr std::size_t kLongestRow = 1024;

// The name and its pieces trimmed and written as other entries' texts.
char* putOddNames(char* to, const DisplayRecord& d) {
  if (d.kind != 'L') return putText(putCsvField(to, trimmedField(d.nameKey)), ",,,");
  to = putCsvField(to, trimmedField(d.convertedName));
  for (const std::string_view piece : {d.namePart1, d.namePart2, d.namePart3}) {
    *to++ = ',';
    to = putCsvField(to, trimmedField(piece));
  }
  return to;
}

// The name, then the family name, given name and middle initial of kind L.
char* putNames(char* to, MasterRecordBytes record, const DisplayRecord& d) {
  if (d.kind != 'L') return putText(putField<StandardView::nameKey>(to, record), ",,,");
  if (isJoinedOfWholePieces(d)) {
    to = putText(to, d.convertedName);
    *to++ = ',';
    return putPiecesSeparated(to, d, ',');
  }
  to = putUnpadded(to, d.convertedName);
  *to++ = ',';
  to = putUnpadded(to, d.namePart1);
  *to++ = ',';
  to = putUnpadded(to, d.namePart2);
  *to++ = ',';
  return putUnpadded(to, d.namePart3);
}

// The account number, the comments, the date and the UID that end a row.
// Inline in each row's writer: as a call of its own it costs every row
// eleven instructions more.
inline char* putRowEnd(char* to, MasterRecordBytes record, const RecordNumberTexts& number) {
  to = putField<StandardView::userField7>(to, record);
  *to++ = ',';
  to = putField<StandardView::userField1>(to, record);
  *to++ = ',';
  to = putDate(to, record);
  *to++ = ',';
  to = putRecordUid(to, record, number);
  return putText(to, "\r\n");
}

}  // namespace

void appendPlainCsvRow(ByteBuffer& out, const RecordNumberTexts& number, MasterRecordBytes record,
                       const DisplayRecord& d, PlainName plainName) {
  char* const begin = out.roomAtEnd(kLongestRow);
  char* to = putText(begin, number.decimal());
  *to++ = ',';
  *to++ = record[0];
  *to++ = ',';
  to = plainName == PlainName::yes ? putNames(to, record, d) : putOddNames(to, d);
  // Lines 2 and 3 are empty: they belong to five-line entries.
  to = putText(to, ",,,");
  to = putField<StandardView::street>(to, record);
  *to++ = ',';
  to = putField<StandardView::city>(to, record);
  *to++ = ',';
  to = putField<StandardView::state>(to, record);
  *to++ = ',';
  to = putZipCode(to, record);
  *to++ = ',';
  to = putTelephone(to, record);
  *to++ = ',';
  to = putRowEnd(to, record, number);
  out.grown(static_cast<std::size_t>(to - begin));
}

void appendPlainFiveLineCsvRow(ByteBuffer& out, const RecordNumberTexts& number, MasterRecordBytes record,
                               const FifthLine& fifth) {
  char* const begin = out.roomAtEnd(kLongestRow);
  char* to = putText(begin, number.decimal());
  *to++ = ',';
  *to++ = record[0];
  *to++ = ',';
  to = putField<FiveLineView::freeLine1>(to, record);
  // A firm's entry: no family name, given name or middle initial.
  to = putText(to, ",,,,");
  to = putField<FiveLineView::freeLine2>(to, record);
  *to++ = ',';
  to = putField<FiveLineView::freeLine3>(to, record);
  *to++ = ',';
  to = putField<FiveLineView::freeLine4>(to, record);
  *to++ = ',';
  to = putText(to, fifth.pieces.city);
  *to++ = ',';
  to = putText(to, fifth.pieces.state);
  *to++ = ',';
  to = putText(to, fifth.pieces.zipCode);
  // A five-line entry has no telephone.
  to = putText(to, ",,");
  to = putRowEnd(to, record, number);
  out.grown(static_cast<std::size_t>(to - begin));
}

}  // namespace addrlist
