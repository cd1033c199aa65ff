#pragma once
// The master file as CSV (RFC 4180): a header row, then one row per entry;
// fields quoted where they need it, rows ended by CR LF, text in UTF-8.
#include <string_view>

#include "data/field_labels.h"
#include "device/byte_buffer.h"
#include "export/entry_texts.h"
#include "export/record_number_texts.h"

namespace addrlist {

// Appends text (code page 437) as one field: in UTF-8, in double quotes
// with its quotes doubled when it holds a quote or a comma. A line end
// never needs them: bytes 10 and 13 are written as their glyphs.
void appendCsvField(ByteBuffer& out, std::string_view text);
// The same at to, with room for a quote and a glyph a byte and two
// quotes; says where the field ends.
char* putCsvField(char* to, std::string_view text);

// The header row. The account number and comments columns bear labels 7
// and 1 of the label file without their padding ("Account-No......(8)."
// heads "Account-No"), and their own names where a label is blank or is
// the one the file system sets when the label file is empty.
void appendCsvHeader(ByteBuffer& out, const FieldLabels& labels);

// The row of one entry: its record number, kind, name, name pieces, lines
// 2 and 3, street, city, state, ZIP code, telephone, account number,
// comments, date and UID.
void appendCsvRow(ByteBuffer& out, const EntryTexts& texts);

// The row of the entry just unpacked into d, whose record number number
// holds: straight from the record's fields when it is plain and of the
// usual layout, as nearly every entry is, else from its texts, made in
// texts.
void appendCsvEntry(ByteBuffer& out, const RecordNumberTexts& number, MasterRecordBytes record,
                    const DisplayRecord& d, EntryTexts& texts);

}  // namespace addrlist
