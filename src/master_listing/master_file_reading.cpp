#include "master_listing/master_file_reading.h"

#include "run/run.h"

namespace addrlist {

void openMasterFile(Run& run) {
  run.masterFile.file = run.files.open(run.context.masterFileName, kMasterRecordLength);
  // A file of 255-byte records has fewer than 2^63 of them.
  run.context.entryCount =
      static_cast<std::int64_t>(wholeRecords(run.files.length(run.masterFile.file), kMasterRecordLength));
}

}  // namespace addrlist
