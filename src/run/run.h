#pragma once
// The run object: the services of the platform and the records that live
// for the whole run. Procedures take it by reference; nothing is global.
#include <string>
#include <vector>

#include "data/display_record.h"
#include "data/field_labels.h"
#include "data/master_file.h"
#include "data/record_files.h"
#include "device/console.h"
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
  // The output channel of the listing: the screen or the printer, opened by
  // the output-device dialog.
  LineDevice* output = nullptr;
  LineDevice& channel() { return output != nullptr ? *output : console; }
  bool toPrinter() const { return context.lineWidth != 0; }
};

}  // namespace addrlist
