#pragma once
// The CSV row of a plain entry (plainPartsOf or isPlainFiveLineEntry with
// the quote and the comma), written straight from its record's fields: no
// field needs quotes or a glyph, so each is copied whole and the row
// advanced past its text. The same bytes as appendCsvRow writes from the
// entry's texts.
#include "data/display_record.h"
#include "data/master_file.h"
#include "device/byte_buffer.h"
#include "export/fifth_line.h"
#include "export/plain_name.h"
#include "export/record_number_texts.h"

namespace addrlist {

// Appends the row of the entry just unpacked into d, whose record number
// number holds. A name that is not plain (PlainName::no: a letter outside
// ASCII, a quote or a comma) has its texts trimmed and written as the
// texts of other entries are, with quotes and glyphs.
void appendPlainCsvRow(ByteBuffer& out, const RecordNumberTexts& number, MasterRecordBytes record,
                       const DisplayRecord& d, PlainName plainName);

// Appends the row of the five-line entry just read, whose record number
// number holds and whose fifth line is fifth.
void appendPlainFiveLineCsvRow(ByteBuffer& out, const RecordNumberTexts& number, MasterRecordBytes record,
                               const FifthLine& fifth);

}  // namespace addrlist
