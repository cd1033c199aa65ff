#pragma once
// The vCard of a plain entry (plainPartsOf or isPlainFiveLineEntry with the
// backslash, the comma and the semicolon), written straight from its
// record's fields: no text needs an escape or a glyph, so each field is
// copied whole and the card advanced past its text. The same bytes as
// appendVcard writes from the entry's texts.
#include "data/display_record.h"
#include "data/master_file.h"
#include "device/byte_buffer.h"
#include "export/fifth_line.h"
#include "export/plain_name.h"
#include "export/record_number_texts.h"

namespace addrlist {

// Appends the card of the entry just unpacked into d, whose record number
// number holds. line is room for a content line to be folded. A name that
// is not plain (PlainName::no: a letter outside ASCII, a backslash, comma
// or semicolon) has its texts trimmed and written as the texts of other
// entries are, with escapes, glyphs and folds.
void appendPlainVcard(ByteBuffer& out, ByteBuffer& line, const RecordNumberTexts& number, MasterRecordBytes record,
                      const DisplayRecord& d, PlainName plainName);

// Appends the card of the five-line entry just read, whose record number
// number holds and whose fifth line is fifth. The comma between the city
// and the state of that line is the one byte escaped.
void appendPlainFiveLineVcard(ByteBuffer& out, ByteBuffer& line, const RecordNumberTexts& number,
                              MasterRecordBytes record, const FifthLine& fifth);

}  // namespace addrlist
