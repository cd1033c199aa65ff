#include "master_listing/master_listing.h"

#include <string>

#include "data/master_file.h"
#include "dialogs/destination_notice.h"
#include "dialogs/output_device.h"
#include "dialogs/required_files.h"
#include "dialogs/run_control.h"
#include "dialogs/starting_entry.h"
#include "master_listing/format1.h"
#include "master_listing/format2.h"
#include "master_listing/format3.h"
#include "master_listing/format_choice.h"
#include "master_listing/master_file_reading.h"
#include "master_listing/suppression_dialog.h"
#include "run/listing_answers.h"
#include "run/return_to_menu.h"
#include "run/run.h"

namespace addrlist {
namespace {

void writeTitle(Console& console) {
  console.clear();
  console.setColours(Colour::yellow, Colour::black);
  console.writeLine("OPTION-#11. PRINTING ABBREVIATED FORMAT / MASTER-FILE ENTRIES.");
  console.setColours(Colour::white, Colour::black);
}

[[noreturn]] void startFormat2(Run& run) {
  const bool wide = run.context.lineWidth == LineWidth::columns132;
  run.listing.linesPerPage = wide ? 50 : 25;
  setUpFormat2Headings(run);
  if (wide) {
    writeFormat2WidePageHeading(run);
  } else {
    if (!run.toPrinter()) run.console.clear();
    writeFormat2PageHeading(run);
  }
  listFormat2(run);
}

// The answer of the suppression question and the field numbers accepted
// after it, as the dialog leaves them in the context.
void takeSuppressionAnswers(ListingAnswers& answers, const MenuContext& context) {
  answers.answerKey = context.answerKey;
  answers.suppressedFields.clear();
  for (std::int64_t position = 1; position <= context.suppressCount; ++position) {
    answers.suppressedFields.push_back(context.suppressedField(static_cast<std::size_t>(position)));
  }
}

// The same back into the context: answerKey, suppressCount and positions 1
// to suppressCount of suppressedFields; the positions after them keep what
// they held, as the dialog keeps them.
void putSuppression(MenuContext& context, const ListingAnswers& answers) {
  context.answerKey = answers.answerKey;
  const bool numbersEntered = answers.answerKey == "Y" || answers.answerKey == "y";
  const std::size_t count = numbersEntered ? answers.suppressedFields.size() : 0;
  for (std::size_t position = 1; position <= count; ++position) {
    context.setSuppressedField(position, answers.suppressedFields[position - 1]);
  }
  context.suppressCount = static_cast<std::int64_t>(count);
}

}  // namespace

void startFormat(Run& run, char formatChoice) {
  switch (formatChoice) {
    case '1':
      run.listing.linesPerPage = 50;
      listFormat1(run);
    case '2':
      startFormat2(run);
    default:
      listFormat3(run);
  }
}

void runMasterListing(Run& run) {
  Console& console = run.console;
  writeTitle(console);
  checkMasterFile(run);
  if (run.context.fileMissing) returnToMenu(false);
  console.lineEnd();
  console.lineEnd();
  // Each dialog leaves its answer in the run as it goes, so that a run
  // ended half-way (function key 1) hands back what was answered so far.
  ListingAnswers answers;
  selectOutputDevice(run);
  answers.lineWidth = run.context.lineWidth;
  run.printer.setJobTitle("addrlist option 11");
  console.clear();
  openMasterFile(run);
  answers.formatChoice = chooseFormat(run);
  console.clear();
  chooseSuppressedFields(run, answers.formatChoice);
  takeSuppressionAnswers(answers, run.context);
  askStartingEntry(run);
  answers.startEntry = run.context.startEntry;
  console.clear();
  showStartingScreen(run);
  showDestinationNotice(run);
  listMasterFile(run, answers);
}

void listMasterFile(Run& run, const ListingAnswers& answers) {
  // A print command starts with the first output, by when its job's title
  // can say which format it prints.
  run.printer.setJobTitle(std::string("addrlist option 11 format ") + answers.formatChoice);
  takeDeviceAndStart(run, answers);
  putSuppression(run.context, answers);
  ListingRun& listing = run.listing;
  listing.recordNumber = answers.startEntry + 1;
  listing.nonEntryCount = 0;
  listing.pageNumber = 1;
  listing.lineCount = 0;
  startFormat(run, answers.formatChoice);
}

}  // namespace addrlist
