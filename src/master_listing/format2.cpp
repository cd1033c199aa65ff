#include "master_listing/format2.h"

#include <functional>
#include <string>

#include "data/display_record.h"
#include "data/field_texts.h"
#include "data/shown_name.h"
#include "device/shared_operations.h"
#include "dialogs/run_control.h"
#include "master_listing/master_file_reading.h"
#include "master_listing/page_heading.h"
#include "master_listing/suppression.h"
#include "run/run.h"

namespace addrlist {
namespace {

bool isWide(const Run& run) { return run.context.lineWidth == LineWidth::columns132; }

void blankSuppressedFields(Run& run) {
  DisplayRecord& d = run.display;
  forEachSuppressedField(run.context, [&](int field) {
    switch (field) {
      case 1:
        blankNameFields(d);
        break;
      case 2:
        d.street = blanks(31);
        break;
      case 3:
        d.city = blanks(16);
        break;
      case 4:
        d.state = blanks(2);
        break;
      case 5:
        d.zipCode = blanks(9);
        break;
      case 6:
        blankTelephone(d);
        break;
      case 7:
        d.userField1 = blanks(17);
        break;
      case 8:
        d.entryDate = blanks(6);
        break;
      default:
        break;
    }
  });
}

// The last field of an entry: the date, which fills the line; without a
// date a blank in the column before the line end, after which the line is
// ended (endEntry).
ColumnText lastField(std::string_view date, int dateColumn, int blankColumn) {
  return date.empty() ? ColumnText{blankColumn, " "} : ColumnText{dateColumn, date};
}
void endEntry(LineComposer& line, std::string_view date) {
  if (date.empty()) line.lineEnd();
}
// The name, written where the entry begins: placed with the fields after
// it, it goes in with them at once.
ColumnText nameField(const LineComposer& line, std::string_view name) { return {line.column(), name}; }

void composeEntry80(const DisplayRecord& d, LineComposer& line) {
  FieldRoom dateRoom;
  const std::string_view date = dateText(d.entryDate, dateRoom);
  if (d.fiveLineLayout == 1) {
    line.writeAtColumns({nameField(line, shownName(d)), {38, d.street}});
    line.lineEnd();
    line.writeAtColumns({{15, d.city}, {54, d.userField1}, lastField(date, 73, 73)});
  } else {
    FieldRoom zipRoom;
    FieldRoom phoneRoom;
    line.writeAtColumns({nameField(line, shownName(d)), {30, d.street}, {62, d.city}, {79, d.state}});
    line.writeAtColumns({{26, zipText(d.zipCode, zipRoom)},
                         {38, phoneText(d.areaCode, d.phoneNumber, false, phoneRoom)},
                         {54, d.userField1},
                         lastField(date, 73, 73)});
  }
  endEntry(line, date);
}

void composeEntry132(const DisplayRecord& d, LineComposer& line) {
  FieldRoom dateRoom;
  const std::string_view date = dateText(d.entryDate, dateRoom);
  if (d.fiveLineLayout == 1) {
    line.writeAtColumns({nameField(line, shownName(d)), {36, d.street}, {71, d.city}, {107, d.userField1}, lastField(date, 125, 124)});
  } else {
    FieldRoom zipRoom;
    FieldRoom phoneRoom;
    line.writeAtColumns({nameField(line, shownName(d)),
                         {29, d.street},
                         {61, d.city},
                         {80, d.state},
                         {83, zipText(d.zipCode, zipRoom)},
                         {94, phoneText(d.areaCode, d.phoneNumber, true, phoneRoom)},
                         {107, d.userField1},
                         lastField(date, 125, 124)});
  }
  endEntry(line, date);
}

// Composes the entry's lines and puts them out as one operation.
void writeEntry(Run& run, LineComposer& line) {
  run.channel().writeComposed(line, [&run](LineComposer& entry) {
    if (isWide(run)) {
      composeEntry132(run.display, entry);
    } else {
      composeEntry80(run.display, entry);
    }
  });
}

void breakPage(Run& run) {
  if (!run.toPrinter()) {
    run.console.writeLine(" ");
    run.console.writeLine(" ");
    writeFormat2PageHeading(run);
  } else if (isWide(run)) {
    ejectPrinterPage(run.printer, run.console);
    writeFormat2WidePageHeading(run);
  } else {
    ejectPrinterPage(run.printer, run.console);
    writeFormat2PageHeading(run);
  }
}

}  // namespace

void setUpFormat2Headings(Run& run) {
  auto& headings = run.listing.columnHeadings;
  headings = {"", "NAME", "STREET-ADDRESS", "CITY", "STATE", "ZIP-CODE", "PHONE-NO.", run.fieldLabel[1], "DATE"};
  forEachSuppressedField(run.context, [&](int field) {
    if (field >= 1 && field <= 8) {
      auto& heading = headings[static_cast<std::size_t>(field)];
      heading.assign(heading.size(), ' ');
    }
  });
}

void writeFormat2PageHeading(Run& run) {
  const auto& h = run.listing.columnHeadings;
  writeComposedHeading(run, run.channel(), [&](LineComposer& line) {
    writeTitleLine(run, line, "NAME-&-ADDRESS LISTING (Opt.11/Format-2)", 48, 80);
    writeRuleLine(line, run.context.headingText);
    line.write(h[1]);
    line.writeAt(30, h[2]);
    line.writeAt(62, h[3]);
    line.writeAt(76, h[4]);
    line.writeAt(26, h[5]);
    line.writeAt(38, h[6]);
    line.writeAt(54, h[7]);
    line.writeAt(77, h[8]);
    writeRuleLine(line, run.context.headingText);
  });
}

void writeFormat2WidePageHeading(Run& run) {
  const auto& h = run.listing.columnHeadings;
  static const std::string kWideRule(132, '-');
  writeComposedHeading(run, run.channel(), [&](LineComposer& line) {
    writeTitleLine(run, line, "NAME-&-ADDRESS LISTING (Opt.11/Format-2)", 60, 132);
    line.write(kWideRule);
    line.write(h[1]);
    line.writeAt(29, h[2]);
    line.writeAt(61, h[3]);
    line.writeAt(80, "ST");
    line.writeAt(83, h[5]);
    line.writeAt(94, h[6]);
    line.writeAt(107, h[7]);
    line.writeAt(129, h[8]);
    line.write(kWideRule);
  });
}

void listFormat2(Run& run) {
  // Made once: a lambda handed over as a std::function would be wrapped
  // anew for every entry.
  const std::function<void()> resumeStep = resumeWithHeading(run, [&run] { writeFormat2PageHeading(run); });
  ListingRun& listing = run.listing;
  LineComposer line;
  for (;; ++listing.recordNumber) {
    if (!readMasterRecord(run, static_cast<std::uint64_t>(listing.recordNumber))) finishListing(run);
    unpackRecord(run.masterFile.record(), run.display);
    blankSuppressedFields(run);
    if (run.display.entryKind != "L" && run.display.entryKind != "F") continue;
    writeEntry(run, line);
    pollRunControl(run, resumeStep);
    if (++listing.lineCount == listing.linesPerPage) {
      listing.lineCount = 0;
      ++listing.pageNumber;
      breakPage(run);
    }
  }
}

}  // namespace addrlist
