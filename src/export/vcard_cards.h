#pragma once
// The master file as vCard 3.0: one card per entry.
#include "device/byte_buffer.h"
#include "export/entry_texts.h"

namespace addrlist {

// Appends the card of one entry. Kind "L": N from the name pieces (family
// name, given name, middle initial) and FN the name; kind "F": N empty, FN
// and ORG the firm's name. ADR (street, city, state, ZIP code) and TEL when
// the entry has them, the comments as NOTE, the account number as
// X-ACCOUNT-NUMBER and the date as X-ENTRY-DATE. line is room for a
// content line to be folded, kept by the caller so that no card allocates.
void appendVcard(ByteBuffer& out, ByteBuffer& line, const EntryTexts& texts);

}  // namespace addrlist
