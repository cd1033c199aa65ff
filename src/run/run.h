#pragma once
// The run object: the services of the platform and the records that live
// for the whole run. Procedures take it by reference; nothing is global.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "data/display_record.h"
#include "data/field_labels.h"
#include "data/master_file.h"
#include "data/record_files.h"
#include "device/console.h"
#include "device/event_log.h"
#include "device/printer_device.h"
#include "platform/error_trap.h"
#include "run/listing_run.h"
#include "run/menu_context.h"

namespace addrlist {

struct Run {
  Run(Console& console_, PrinterDevice& printer_, RecordFiles& files_, TrapSlot& trap_)
      : console(console_), printer(printer_), files(files_), trap(trap_) {}

  Console& console;
  PrinterDevice& printer;
  RecordFiles& files;
  TrapSlot& trap;
  // Where printer faults and errors that end the program are recorded;
  // none in tests that do not give one.
  const EventLog* log = nullptr;

  MenuContext context;
  FieldLabels fieldLabel;
  int printerRetried = 0;
  // The user gave the printer up while it was waited for (F1 or R): the run
  // returns without a page eject, and nothing more is sent.
  bool printerGivenUp = false;
  // What the program says on the standard error when it ends: causes that
  // the screen cannot name.
  std::vector<std::string> endNotes;
  // The key of the last poll or one-key wait; empty when none was waiting.
  std::string keyIn;
  MasterDataFile masterFile;
  DisplayRecord display;
  ListingRun listing;
  // The output channel of the listing, as the output-device dialog chose
  // it: the printer at a line width of 80 or 132, else the screen.
  bool toPrinter() const { return context.lineWidth != LineWidth::screen; }
  LineDevice& channel() { return toPrinter() ? static_cast<LineDevice&>(printer) : console.screen(); }
  // The option that runs, as dispatch chooses it: 11, or 12 for any other
  // value.
  int option() const { return context.optionNumber == Option::masterListing ? 11 : 12; }
  void record(std::string_view what) const {
    if (log != nullptr) log->record(option(), what);
  }
};

}  // namespace addrlist
