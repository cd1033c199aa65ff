/*
 * Opens the master file into the run's state and then reads its records by number, leaving the
 * latest one in run.masterFile for both record views.
 */
#include "data/master_file.h"

#include "app/run.h"

namespace addrlist {

std::uint64_t wholeRecords(std::uint64_t length, std::size_t recordLength) { return length / recordLength; }

void openMasterFile(Run& run) {
  run.masterFile.file = run.files.open(run.context.masterFileName, kMasterRecordLength);
  // Division drops an unfinished record at the end: 600 bytes count as 2 records.
  const std::uint64_t records = wholeRecords(run.files.length(run.masterFile.file), kMasterRecordLength);
  run.masterRecordCount = records;
  run.context.entryCount = static_cast<float>(records);
}

bool readMasterRecord(Run& run, std::uint64_t n) {
  MasterDataFile& master = run.masterFile;
  const RecordFiles::RecordView record = run.files.view(master.file, n, master.buffer);
  master.recordBytes = record.bytes;
  // False also for a record that the file holds only in part.
  return record.whole;
}

}  // namespace addrlist
