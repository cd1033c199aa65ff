#pragma once
// The master data file as option 11 opens and reads it, for the run.
#include <cstdint>

#include "run/run.h"

namespace addrlist {

// Opens the master data file, sets entryCount to the number of whole
// records in it and leaves it open as the file the listing reads.
void openMasterFile(Run& run);

// Reads record n, which run.masterFile.record() then gives; false when the
// read lies past the end of the file. Inline, as a listing reads every
// record so.
inline bool readMasterRecord(Run& run, std::uint64_t n) {
  MasterDataFile& master = run.masterFile;
  const RecordFiles::RecordView record = run.files.view(master.file, n, master.buffer);
  master.recordBytes = record.bytes;
  return record.whole;
}

}  // namespace addrlist
