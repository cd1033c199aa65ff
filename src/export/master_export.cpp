/*
 * Runs one export from request to exit status. The output name is checked against the context's
 * files first, then the labels are read and the master file opened, and only then is the output
 * opened and filled record by record. Failures travel as exceptions, InputError for what is read
 * and ExportWriteError for what is written, and exportMasterFile turns them into a status and
 * messages.
 */
#include "export/master_export.h"

#include "data/counted_entry.h"
#include "data/display_record.h"
#include "data/field_labels.h"
#include "data/master_file.h"
#include "data/record_files.h"
#include "device/escaped_text.h"
#include "export/csv_rows.h"
#include "export/entry_texts.h"
#include "export/export_output.h"
#include "export/output_refusal.h"
#include "export/record_number_texts.h"
#include "export/vcard_cards.h"

namespace addrlist {
namespace {

constexpr int kWriteFailed = 1;
constexpr int kBadInput = 2;

// Not derived from PlatformError, so one thrown inside a try block here passes the PlatformError
// handler unchanged.
struct InputError {
  std::string message;
};

FieldLabels labelsOf(const ExportRequest& request, RecordFiles& files) {
  try {
    return readFieldLabels(files, request.labelFileName);
  } catch (const PlatformError& error) {
    throw InputError{"label file: " + std::string(error.what())};
  }
}

// Writes the entries of the open master file of count records.
void writeEntries(const ExportRequest& request, RecordFiles& files, RecordFiles::FileId master, std::uint64_t count,
                  ExportOutput& output) {
  ByteBuffer& out = output.buffer();
  ByteBuffer line;
  MasterRecordBuffer spare{};
  DisplayRecord display;
  EntryTexts texts;
  RecordNumberTexts number;
  for (std::uint64_t n = 1; n <= count; ++n) {
    RecordFiles::RecordView record;
    try {
      record = files.view(master, n, spare);
    } catch (const PlatformError& error) {
      throw InputError{request.masterFileName + ": " + error.what()};
    }
    // A file that shrinks while it is read ends there.
    if (!record.whole) break;
    const MasterRecordBytes bytes(record.bytes, kMasterRecordLength);
    unpackRecord(bytes, display);
    if (!isCountedEntry(display)) continue;
    // Records skipped above never reach this call, so n can jump: with record 2 not counted, the
    // calls are 1, then 3. Entries keep their place in the file as their number.
    number.countUpTo(n);
    if (request.format == ExportFormat::csv) {
      appendCsvEntry(out, number, bytes, display, texts);
    } else {
      appendVcardEntry(out, line, number, bytes, display, texts);
    }
    // Checked between entries, so the buffer passes the piece size by less than one entry.
    output.writeIfFull();
  }
}

// "CONTEXT: " in front of a message about the context itself.
std::string aboutTheContext(const ExportRequest& request, const std::string& message) {
  return request.contextPath.empty() ? message : request.contextPath + ": " + message;
}

void exportEntries(const ExportRequest& request, FileStore& store, std::vector<std::string>& messages) {
  if (request.masterFileName.empty()) {
    throw InputError{aboutTheContext(request, "the context names no master file (masterFileName)")};
  }
  const std::vector<ContextFile> contextFiles = {
      {"context file", request.contextPath},     {"master file", request.masterFileName},
      {"label file", request.labelFileName},     {"index file", request.indexFileName},
      {"index header file", request.indexHeaderFileName},
  };
  // Has to come before the output is opened, since opening or replacing it could destroy a file
  // still to be read.
  if (auto refusal = outputRefusal(request.outputPath, contextFiles, store)) throw InputError{*refusal};
  TrapSlot noTrap;
  RecordFiles files(store, noTrap);
  const FieldLabels labels = labelsOf(request, files);
  std::optional<std::uint64_t> length;
  RecordFiles::FileId master = 0;
  try {
    length = files.lengthIfPresent(request.masterFileName);
    if (!length) throw InputError{request.masterFileName + ": the master file is missing"};
    master = files.openPresent(request.masterFileName, kMasterRecordLength);
  } catch (const PlatformError& error) {
    throw InputError{error.what()};
  }
  // A file of two records and 5 bytes gives count 2 and rest 5; one shorter than a record gives
  // count 0, and a CSV export then holds just its header.
  const std::uint64_t count = wholeRecords(*length, kMasterRecordLength);
  if (const std::uint64_t rest = *length - count * kMasterRecordLength; rest != 0) {
    messages.push_back(request.masterFileName + ": the last record is partial (" + std::to_string(rest) + " of " +
                       std::to_string(kMasterRecordLength) + " bytes) and is left out");
  }
  // Opened after the inputs, so that a missing master file or unreadable labels leave an existing
  // output untouched.
  ExportOutput output(request.outputPath);
  if (request.format == ExportFormat::csv) appendCsvHeader(output.buffer(), labels);
  writeEntries(request, files, master, count, output);
  // Reached only when every entry was composed; an exception before it skips the commit that puts
  // a file in place.
  output.finish();
}

}  // namespace

ExportOutcome exportMasterFile(const ExportRequest& request, FileStore& store) {
  ExportOutcome outcome;
  try {
    exportEntries(request, store, outcome.messages);
  } catch (const InputError& error) {
    outcome.status = kBadInput;
    outcome.messages.push_back(error.message);
  } catch (const ExportWriteError& error) {
    outcome.status = kWriteFailed;
    outcome.messages.push_back(error.what());
  }
  // Done last so that it covers the partial record notice as well as the error, both of which can
  // hold file names.
  for (std::string& message : outcome.messages) message = escapedText(message);
  return outcome;
}

}  // namespace addrlist
