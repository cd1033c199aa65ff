#pragma once
// The master file as vCard 3.0: one card per entry.
#include "device/byte_buffer.h"
#include "export/entry_texts.h"
#include "export/record_number_texts.h"

namespace addrlist {

// Appends the card of one entry. Kind "L", a person: N from the name
// pieces (family name, given name, middle initial) and FN the full name;
// address and telephone of type HOME. Kind "F", a firm (five-line entries
// too): N empty, FN the full name and ORG the name; address and telephone
// of type WORK. ADR (a five-line entry's lines 2 and 3 as the extended
// address, then street, city, state, ZIP code) and TEL when the entry has
// them; for a five-line entry LABEL, its lines as they stand; the comments
// as NOTE, the account number as X-ACCOUNT-NUMBER, the date as
// X-ENTRY-DATE, and the UID. line is room for a content line to be folded,
// kept by the caller so that no card allocates.
void appendVcard(ByteBuffer& out, ByteBuffer& line, const EntryTexts& texts);

// The card of the entry just unpacked into d, whose record number number
// holds: straight from the record's fields when it is plain and of the
// usual layout, as nearly every entry is, else from its texts, made in
// texts.
void appendVcardEntry(ByteBuffer& out, ByteBuffer& line, const RecordNumberTexts& number, MasterRecordBytes record,
                      const DisplayRecord& d, EntryTexts& texts);

}  // namespace addrlist
