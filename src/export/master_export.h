#pragma once
// The export of the master data file: its counted entries, in file order,
// as CSV or vCard, with the labels of its label file. Reads the files that
// the context names and changes nothing on the disk but the output, which
// may be none of the context's files.
#include <string>
#include <vector>

#include "export/export_format.h"
#include "platform/file_store.h"

namespace addrlist {

struct ExportRequest {
  ExportFormat format = ExportFormat::csv;
  std::string masterFileName;
  std::string labelFileName;  // empty: the default labels
  std::string outputPath;     // "-": the standard output
  // The context file the names come from, as given on the command line.
  std::string contextPath = {};
  // The other files that the context names: the export writes none of
  // them, nor the context, nor the master and label files.
  std::string indexFileName = {};
  std::string indexHeaderFileName = {};
};

struct ExportOutcome {
  // 0 done; 1 the output could not be written (no part of a file is left);
  // 2 an input could not be read.
  int status = 0;
  // Lines for the standard error, control bytes escaped.
  std::vector<std::string> messages;
};

ExportOutcome exportMasterFile(const ExportRequest& request, FileStore& store);

}  // namespace addrlist
