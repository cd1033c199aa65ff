#include "app/print_run.h"

#include "app/last_page.h"
#include "app/print_error_trap.h"
#include "data/field_labels.h"
#include "dialogs/starting_entry.h"
#include "export/output_refusal.h"
#include "index_listing/index_entry_file.h"
#include "index_listing/index_header.h"
#include "index_listing/index_listing.h"
#include "master_listing/master_file_reading.h"
#include "master_listing/master_listing.h"
#include "run/listing_answers.h"
#include "run/return_to_menu.h"
#include "run/run.h"

namespace addrlist {
namespace {

constexpr int kPrinterFailed = 1;
constexpr int kRefused = 2;

// What ends a listing before it begins, or a file that fails under it: the
// line that says so.
struct Refusal {
  std::string message;
};

[[noreturn]] void refuse(std::string message) { throw Refusal{std::move(message)}; }

// The message of a failed operation on the file name, naming it: an open
// names its file already.
std::string namingFile(const std::string& name, const std::string& what) {
  return what.find("'" + name + "'") != std::string::npos ? what : name + ": " + what;
}

// Runs step; a failure of the file name (any error but a printer fault,
// which the trap has handled) refuses the listing, naming the file.
template <class Step>
decltype(auto) onFile(const std::string& name, Step&& step) {
  try {
    return step();
  } catch (const PlatformError& error) {
    if (isPrinterFault(error.code())) throw;
    refuse(namingFile(name, error.what()));
  }
}

struct RequiredFile {
  const char* what;  // "master file"
  const char* key;   // the context's key that names it
  const std::string& name;
};

// The file is there, a regular file and not empty; it is only looked at:
// a missing one is not created, an empty one is not deleted.
void requirePresent(Run& run, const RequiredFile& file, const std::string& contextPath) {
  if (file.name.empty()) refuse(contextPath + ": the context names no " + file.what + " (" + file.key + ")");
  const auto length = onFile(file.name, [&] { return run.files.lengthIfPresent(file.name); });
  if (!length) {
    const bool present = onFile(file.name, [&] { return run.files.isPresent(file.name); });
    refuse(file.name + ": the " + file.what + (present ? " is not a regular file" : " is missing"));
  }
  if (*length == 0) refuse(file.name + ": the " + file.what + " is empty");
}

// The request as the dialogs' answers, with the starting entry checked as
// the prompt checks it, against the entries of the file.
ListingAnswers answersOf(const PrintRequest& request, std::int64_t entryCount) {
  ListingAnswers answers;
  answers.lineWidth = request.lineWidth;
  const auto passedOver = entriesToPassOver(request.startNumber, entryCount);
  if (!passedOver) refuse("--start=" + request.startText + ": " + startEntryRefusal(entryCount));
  answers.startEntry = *passedOver;
  answers.formatChoice = request.formatChoice;
  answers.answerKey = request.suppressedFields ? "Y" : "N";
  if (request.suppressedFields) answers.suppressedFields = *request.suppressedFields;
  return answers;
}

// Each of the two ends in the ReturnToMenu of its listing's end.
void printMasterFile(Run& run, const PrintRequest& request, const std::string& contextPath) {
  const MenuContext& context = run.context;
  requirePresent(run, {"master file", "masterFileName", context.masterFileName}, contextPath);
  // A missing label file gives the default labels and is not created.
  run.fieldLabel = onFile(context.labelFileName, [&] { return readFieldLabels(run.files, context.labelFileName); });
  run.files.closeAll();
  onFile(context.masterFileName, [&] { openMasterFile(run); });
  const ListingAnswers answers = answersOf(request, context.entryCount);
  onFile(context.masterFileName, [&] { listMasterFile(run, answers); });
}

void printSortedNameIndex(Run& run, const PrintRequest& request, const std::string& contextPath) {
  const MenuContext& context = run.context;
  requirePresent(run, {"index header file", "indexHeaderFileName", context.indexHeaderFileName}, contextPath);
  requirePresent(run, {"index file", "indexFileName", context.indexFileName}, contextPath);
  const IndexHeaderFields header = onFile(context.indexHeaderFileName, [&] { return readIndexHeader(run); });
  const auto keyWidth = indexKeyWidth(header.indexKeyLength);
  if (!keyWidth) refuse(refusedKeyLengthNote(run, header.indexKeyLength));
  SortedNameIndex index;
  onFile(context.indexFileName, [&] { openIndexEntryFile(run, index, *keyWidth); });
  const ListingAnswers answers = answersOf(request, context.entryCount);
  onFile(context.indexFileName, [&] { listSortedNameIndex(run, index, answers); });
}

int listAndEnd(Run& run, const PrintRequest& request, const std::string& contextPath) {
  try {
    if (request.option == Option::masterListing) {
      printMasterFile(run, request, contextPath);
    } else {
      printSortedNameIndex(run, request, contextPath);
    }
  } catch (const ReturnToMenu& leave) {
    // The listing is complete: its end as in a run from the menu.
    sendLastPage(run, leave.ejectPage);
  }
  return 0;
}

}  // namespace

int runPrintRequest(Run& run, const PrintRequest& request, const std::string& contextPath,
                    const std::function<void(const std::string&)>& say) {
  // The log names the option listed, whatever the context says.
  run.context.optionNumber = request.option;
  run.printerRetried = 0;
  PrintErrorTrap trap(run, say);
  run.trap.install(trap);
  int status = 0;
  try {
    status = listAndEnd(run, request, contextPath);
  } catch (const Refusal& refusal) {
    // What the printer holds of a listing that its file broke off is not
    // printed: a print command is ended.
    run.printer.abandon();
    say(refusal.message);
    status = kRefused;
  } catch (const PlatformError& error) {
    // The printer failed at its second chance (the trap has abandoned it).
    run.printer.abandon();
    say("error " + std::to_string(error.code()) + ": " + error.what());
    status = kPrinterFailed;
  }
  run.trap.remove();
  return status;
}

std::optional<std::string> refusedPrintOutput(const PrintRequest& request, const std::string& contextPath,
                                              const MenuContext& context, FileStore& store) {
  if (!request.output) return std::nullopt;
  return outputRefusal(*request.output,
                       {{"context file", contextPath},
                        {"master file", context.masterFileName},
                        {"label file", context.labelFileName},
                        {"index file", context.indexFileName},
                        {"index header file", context.indexHeaderFileName}},
                       store);
}

}  // namespace addrlist
