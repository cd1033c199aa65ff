#pragma once
// The UID of an entry written straight from its record: the hash of the
// name key as the record holds it, then the record number as counted.
#include "data/master_file.h"
#include "export/entry_uid.h"
#include "export/plain_record.h"
#include "export/record_number_texts.h"

namespace addrlist {

// Writes the UID (entryUid) at to and says where it ends.
inline char* putRecordUid(char* to, MasterRecordBytes record, const RecordNumberTexts& number) {
  const char* const nameKey = fieldBytes<StandardView::nameKey>(record);
  return number.putUidPart(putUidHashPart(to, fnv1aHashOf<StandardView::nameKey.width>(nameKey)));
}

}  // namespace addrlist
