#include "master_listing/format1.h"

#include <array>
#include <functional>
#include <string>

#include "data/counted_entry.h"
#include "data/display_record.h"
#include "data/field_texts.h"
#include "device/number_text.h"
#include "device/shared_operations.h"
#include "dialogs/run_control.h"
#include "master_listing/master_file_reading.h"
#include "master_listing/page_heading.h"
#include "master_listing/suppression.h"
#include "run/return_to_menu.h"
#include "run/run.h"

namespace addrlist {
namespace {

constexpr int kFields = 5;
constexpr std::array<std::size_t, kFields + 1> kHeadingWidth = {0, 5, 8, 8, 9, 19};
constexpr std::array<std::size_t, kFields + 1> kUnderlineWidth = {0, 5, 27, 8, 14, 19};
constexpr std::array<int, kFields + 1> kHeadingColumn = {0, 1, 13, 36, 49, 62};

// The five column headings and underlines, with those of suppressed fields
// blanked; made once per run.
struct Format1Columns {
  std::array<std::string, kFields + 1> heading;
  std::array<std::string, kFields + 1> underline;
  std::string underlines;  // the underlines as line 4 shows them
};

Format1Columns makeColumns(const Run& run) {
  Format1Columns columns;
  columns.heading = {"", "REC-#", "NAME/KEY", run.fieldLabel[7].substr(0, 8), "PHONE-NO.", run.fieldLabel[1].substr(0, 19)};
  columns.underline = {"", "-----", std::string(27, '-'), "--------", std::string(14, '-'), std::string(19, '-')};
  forEachSuppressedField(run.context, [&](int field) {
    if (field < 1 || field > kFields) return;
    const auto f = static_cast<std::size_t>(field);
    columns.heading[f] = std::string(kHeadingWidth[f], ' ');
    columns.underline[f] = std::string(kUnderlineWidth[f], ' ');
  });
  const auto& u = columns.underline;
  columns.underlines = u[1] + "  " + u[2] + " " + u[3] + "  " + u[4] + "  " + u[5];
  return columns;
}

// Lines 3 and 4 of the heading fill 80 columns; on the 132-column printer
// they end with a blank in column 81 and a line end.
void endWideHeadingLine(const Run& run, LineComposer& line) {
  if (run.toPrinter() && line.width() == 132) {
    line.writeBlanks(1);
    line.lineEnd();
  }
}

constexpr int kDateColumn = 48;
constexpr int kLastColumn = 80;

void writeFormat1PageHeading(Run& run, const Format1Columns& columns) {
  writeComposedHeading(run, run.channel(), [&](LineComposer& line) {
    writeTitleLine(run, line, "MASTER-FILE ENTRIES (Opt.11/Format-1)", kDateColumn, kLastColumn);
    line.writeJoined({run.context.headingText, "-"});
    line.moveToColumn(1);
    for (int field = 1; field <= kFields; ++field) {
      line.moveToColumn(kHeadingColumn[static_cast<std::size_t>(field)]);
      line.write(columns.heading[static_cast<std::size_t>(field)]);
    }
    endWideHeadingLine(run, line);
    line.write(columns.underlines);
    endWideHeadingLine(run, line);
  });
}

void blankSuppressedFields(Run& run, std::string_view& recordNumberText) {
  DisplayRecord& d = run.display;
  forEachSuppressedField(run.context, [&](int field) {
    switch (field) {
      case 1:
        recordNumberText = blanks(5);
        break;
      case 2:
        blankNameFields(d);
        break;
      case 3:
        d.userField7 = blanks(8);
        break;
      case 4:
        blankTelephone(d);
        break;
      case 5:
        d.userField1 = blanks(17);
        break;
      default:
        break;
    }
  });
}

// The entry line: the record number, the name, user field 7, the
// telephone number and user field 1.
constexpr LineTemplate::Field kRecordNumber{1, 1, 7};
constexpr LineTemplate::Field kName{1, 8, 28};
constexpr LineTemplate::Field kUserField7{1, 36, 8};
constexpr LineTemplate::Field kPhone{1, 46, 14};
constexpr LineTemplate::Field kUserField1{1, 62, 17};
LineTemplate makeEntryLine() { return LineTemplate({78}, {kRecordNumber, kName, kUserField7, kPhone, kUserField1}); }

// A record number of more than six digits is shown whole; the name then
// follows after one blank, and the fields after it move on when it reaches
// them. Such an entry is composed field by field.
void composeEntryLine(LineDevice& out, const DisplayRecord& d, std::string_view recordNumberText, std::string_view name,
                      std::string_view phone, LineComposer& line) {
  out.writeComposed(line, [&](LineComposer& entry) {
    entry.write(recordNumberText);
    if (entry.column() >= 8) {
      entry.writeBlanks(1);
      entry.write(name);
    } else {
      entry.writeAt(8, name);
    }
    entry.writeAtColumns({{36, d.userField7}, {46, phone}, {62, d.userField1}});
    entry.lineEnd();
  });
}

// Fills the entry line and puts it out as one operation.
void writeEntryLine(LineDevice& out, const DisplayRecord& d, std::string_view recordNumberText, LineTemplate& entry,
                    LineComposer& line) {
  const std::string_view name = d.kind == 'F' ? d.nameKey : d.convertedName;
  FieldRoom room;
  const std::string_view phone = phoneText(d.areaCode, d.phoneNumber, false, room);
  if (recordNumberText.size() > 6) {
    composeEntryLine(out, d, recordNumberText, name, phone, line);
    return;
  }
  entry.put(kRecordNumber, recordNumberText);
  entry.put(kName, name);
  entry.put(kUserField7, d.userField7);
  entry.put(kPhone, phone);
  entry.put(kUserField1, d.userField1);
  out.writeLines(entry);
}

void breakPage(Run& run, const Format1Columns& columns, LaidOutHeading& heading) {
  run.listing.lineCount = 0;
  ++run.listing.pageNumber;
  if (run.toPrinter()) {
    ejectPrinterPage(run.printer, run.console);
  } else {
    run.console.lineEnd();
    run.console.lineEnd();
  }
  if (!heading.write(run)) writeFormat1PageHeading(run, columns);
}

bool answeredNo(const std::string& answerKey) { return answerKey == "N" || answerKey == "n"; }

[[noreturn]] void finishFormat1(Run& run) {
  MenuContext& context = run.context;
  context.masterEntryCount = run.listing.recordNumber - run.listing.nonEntryCount - 1;
  // The end reads every position that a listing may have stored, however
  // many the last suppression dialog took.
  bool suppressedField3 = false;
  forEachFieldAt(context, MenuContext::kSuppressedFieldsRead, [&](int field) { suppressedField3 |= field == 3; });
  LineDevice& out = run.channel();
  if (answeredNo(context.answerKey) || !suppressedField3) out.lineEnd();
  if (context.startEntry != 0) finishListing(run);
  out.lineEnd();
  if (!run.toPrinter()) {
    run.console.lineEnd();
    run.console.setColours(Colour::yellow, Colour::black);
  }
  out.write("THE NUMBER OF ENTRIES IN MASTER-DATA-FILE =");
  out.writeNumber(context.masterEntryCount);
  out.lineEnd();
  finishListing(run);
}

}  // namespace

void listFormat1(Run& run) {
  const Format1Columns columns = makeColumns(run);
  if (!run.toPrinter()) run.console.clear();
  writeFormat1PageHeading(run, columns);
  LaidOutHeading heading(run, kDateColumn, kLastColumn);
  // Made once: a lambda handed over as a std::function would be wrapped
  // anew for every entry.
  const std::function<void()> resumeStep = resumeWithHeading(run, [&run, &columns] { writeFormat1PageHeading(run, columns); });
  ListingRun& listing = run.listing;
  LineTemplate entry = makeEntryLine();
  LineComposer line;
  RightAlignedNumber recordNumber(listing.recordNumber, 5);
  LineDevice& out = run.channel();
  for (;; ++listing.recordNumber) {
    if (!readMasterRecord(run, static_cast<std::uint64_t>(listing.recordNumber))) finishFormat1(run);
    unpackRecord(run.masterFile.record(), run.display);
    if (!isCountedEntry(run.display)) ++listing.nonEntryCount;
    recordNumber.show(listing.recordNumber);
    std::string_view recordNumberText = recordNumber.text();
    blankSuppressedFields(run, recordNumberText);
    if (run.display.kind != 'L' && run.display.kind != 'F') continue;
    writeEntryLine(out, run.display, recordNumberText, entry, line);
    pollRunControl(run, resumeStep);
    if (++listing.lineCount == listing.linesPerPage) breakPage(run, columns, heading);
  }
}

}  // namespace addrlist
