#pragma once
// The fields of a plain record written straight into the output: each is
// copied whole, a length known when compiled, and the output is then
// advanced past its text without the blanks that pad it, found by one
// search from the end. A plain record pads with blanks only (byte 0 is not
// plain), so a blank is the one byte to pass over.
#include <cstddef>
#include <cstring>
#include <string_view>

#include "data/master_file.h"
#include "device/copy_bytes.h"
#include "export/plain_record.h"

namespace addrlist {

// The length of count bytes at text without the blanks at their end:
// passed eight at a time, then the fewer than eight left four, two and one
// at a time. A text that ends in its last byte, as the pieces of a name do,
// is looked at once.
inline std::size_t unpaddedLength(const char* text, std::size_t count) {
  if (count == 0 || text[count - 1] != ' ') return count;
  while (count >= 8 && std::memcmp(text + count - 8, "        ", 8) == 0) count -= 8;
  if (count >= 4 && std::memcmp(text + count - 4, "    ", 4) == 0) count -= 4;
  if (count >= 2 && std::memcmp(text + count - 2, "  ", 2) == 0) count -= 2;
  if (count >= 1 && text[count - 1] == ' ') count -= 1;
  return count;
}

// Writes field of record at to and says where its text ends. The room
// after it takes the field's whole width.
template <RecordField field>
char* putField(char* to, MasterRecordBytes record) {
  const char* const from = fieldBytes<field>(record);
  std::memcpy(to, from, field.width);
  return to + unpaddedLength(from, field.width);
}

// Writes text without the blanks at its end and says where it ends.
inline char* putUnpadded(char* to, std::string_view text) {
  copyBytes(to, text.data(), text.size());
  return to + unpaddedLength(text.data(), text.size());
}

}  // namespace addrlist
