#include "master_listing/master_file_reading.h"

#include "run/run.h"

namespace addrlist {

void openMasterFile(Run& run) {
  run.masterFile.file = run.files.open(run.context.masterFileName, kMasterRecordLength);
  const std::uint64_t records = wholeRecords(run.files.length(run.masterFile.file), kMasterRecordLength);
  run.masterRecordCount = records;
  run.context.entryCount = static_cast<float>(records);
}

bool readMasterRecord(Run& run, std::uint64_t n) {
  MasterDataFile& master = run.masterFile;
  const RecordFiles::RecordView record = run.files.view(master.file, n, master.buffer);
  master.recordBytes = record.bytes;
  return record.whole;
}

}  // namespace addrlist
