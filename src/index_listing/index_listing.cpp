#include "index_listing/index_listing.h"

#include <cstdint>
#include <functional>
#include <string_view>

#include "device/number_text.h"
#include "dialogs/destination_notice.h"
#include "dialogs/output_device.h"
#include "dialogs/required_files.h"
#include "dialogs/run_control.h"
#include "dialogs/starting_entry.h"
#include "index_listing/end_of_index.h"
#include "index_listing/index_entry_file.h"
#include "index_listing/index_header.h"
#include "index_listing/index_headings.h"
#include "index_listing/line_end.h"
#include "run/listing_answers.h"
#include "run/return_to_menu.h"
#include "run/run.h"

namespace addrlist {
namespace {

// The entry numbers stand under "REL.REC.NO.": a key of up to 34 bytes is
// followed by its number at column 35.
constexpr std::size_t kNumberColumn = 35;

void writeTitle(Console& console) {
  console.clear();
  console.setColours(Colour::brightGreen, Colour::black);
  console.writeLine("OPTION-#12. PRINTING SORTED-NAME INDEX-FILE ENTRIES FROM DISK");
  console.setColours(Colour::white, Colour::black);
}

void writeFirstHeading(Run& run) {
  if (run.toPrinter()) {
    writeIndexPrinterHeading(run);
  } else {
    run.console.clear();
    writeIndexScreenHeading(run);
  }
}

// The key as stored, every byte of it, then the entry number; a key that
// reaches column 35 is followed by one blank instead. The line is composed
// and put out as one operation.
void writeEntryLine(LineDevice& out, LineComposer& line, std::string_view indexKey, std::int64_t entryNumber) {
  out.writeComposed(line, [&](LineComposer& entry) {
    entry.write(indexKey);
    if (indexKey.size() < kNumberColumn) {
      entry.moveToColumn(static_cast<int>(kNumberColumn));
    } else {
      entry.writeBlanks(1);
    }
    entry.write(numberForm(entryNumber));
    endLineUnlessFull(entry);
  });
}

// From the entry after startEntry to the end of the index. startEntry is
// the running entry number: the record read last.
[[noreturn]] void listIndexEntries(Run& run, SortedNameIndex& index) {
  LineDevice& out = run.channel();
  LineComposer line;
  std::function<void()> resumeStep;
  if (!run.toPrinter()) resumeStep = [&run] { writeIndexScreenHeading(run); };
  for (;;) {
    const std::int64_t entryNumber = ++run.context.startEntry;
    readIndexEntry(run, index, static_cast<std::uint64_t>(entryNumber));
    if (marksEndOfIndex(index.indexKey(), entryNumber, run.context.entryCount)) finishListing(run);
    writeEntryLine(out, line, index.indexKey(), entryNumber);
    pollRunControl(run, resumeStep);
  }
}

}  // namespace

std::string refusedKeyLengthNote(const Run& run, float indexKeyLength) {
  // The number as the header holds it, as the screen would show it,
  // without its blanks.
  std::string length = numberForm(indexKeyLength);
  while (!length.empty() && length.back() == ' ') length.pop_back();
  if (!length.empty() && length.front() == ' ') length.erase(0, 1);
  return run.context.indexHeaderFileName + ": the index key length " + length + " is not from 1 to " +
         std::to_string(kLongestIndexKey);
}

void runIndexListing(Run& run) {
  if (requiredFileMissing(run, run.context.indexHeaderFileName)) reportMissingIndexHeader(run);
  writeTitle(run.console);
  checkIndexFile(run);
  if (run.context.fileMissing) returnToMenu(false);
  run.console.lineEnd();
  run.console.lineEnd();
  // Each dialog leaves its answer in the run as it goes, so that a run
  // ended half-way (function key 1) hands back what was answered so far.
  ListingAnswers answers;
  selectOutputDevice(run);
  answers.lineWidth = run.context.lineWidth;
  run.printer.setJobTitle("addrlist option 12");
  run.files.closeAll();
  const IndexHeaderFields header = readIndexHeader(run);
  const auto keyWidth = indexKeyWidth(header.indexKeyLength);
  if (!keyWidth) {
    // The file system knows no other screen for this; the cause goes to
    // the standard error when the program ends.
    run.endNotes.push_back(refusedKeyLengthNote(run, header.indexKeyLength));
    reportMissingIndexHeader(run);
  }
  SortedNameIndex index;
  openIndexEntryFile(run, index, *keyWidth);
  askStartingEntry(run);
  answers.startEntry = run.context.startEntry;
  run.console.clear();
  showStartingScreen(run);
  showDestinationNotice(run);
  listSortedNameIndex(run, index, answers);
}

void listSortedNameIndex(Run& run, SortedNameIndex& index, const ListingAnswers& answers) {
  run.printer.setJobTitle("addrlist option 12");
  takeDeviceAndStart(run, answers);
  writeFirstHeading(run);
  listIndexEntries(run, index);
}

}  // namespace addrlist
