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

// The fields of an entry, laid out once for each line width and layout.
// The date, the last field, fills the last line; without a date that line
// ends with a blank in the column before the date's.
struct EntryLayout {
  LineTemplate::Field name, street, city, state, zip, phone, comment, date;
  std::size_t lengthWithDate;
  std::size_t lengthWithoutDate;
};

// A standard entry: two lines on 80 columns, one on 132.
constexpr EntryLayout kStandard80{{1, 1, 29}, {1, 30, 31}, {1, 62, 16}, {1, 79, 2}, {2, 26, 10},
                                  {2, 38, 14}, {2, 54, 17}, {2, 73, 8}, 80, 73};
constexpr EntryLayout kStandard132{{1, 1, 28},  {1, 29, 31},  {1, 61, 16},  {1, 80, 2}, {1, 83, 10},
                                   {1, 94, 12}, {1, 107, 17}, {1, 125, 8}, 132, 124};
// A five-line entry: its first free line as the name, its fourth and fifth
// as street and city; it has no state, ZIP code or telephone number.
constexpr EntryLayout kFiveLine80{{1, 1, 37}, {1, 38, 31}, {2, 15, 31}, {}, {}, {}, {2, 54, 17}, {2, 73, 8}, 80, 73};
constexpr EntryLayout kFiveLine132{{1, 1, 35}, {1, 36, 31}, {1, 71, 31}, {}, {}, {}, {1, 107, 17}, {1, 125, 8}, 132, 124};

// The lines of the two layouts, laid out once for the listing's line width.
template <bool wide>
struct EntryLines {
  static constexpr const EntryLayout& standardLayout = wide ? kStandard132 : kStandard80;
  static constexpr const EntryLayout& fiveLineLayout = wide ? kFiveLine132 : kFiveLine80;
  static LineTemplate standardLines(std::initializer_list<std::size_t> lengths) {
    const EntryLayout& l = standardLayout;
    return LineTemplate(lengths, {l.name, l.street, l.city, l.state, l.zip, l.phone, l.comment, l.date});
  }
  static LineTemplate fiveLineLines(std::initializer_list<std::size_t> lengths) {
    const EntryLayout& l = fiveLineLayout;
    return LineTemplate(lengths, {l.name, l.street, l.city, l.comment, l.date});
  }
  LineTemplate standard = wide ? standardLines({132}) : standardLines({80, 80});
  LineTemplate fiveLine = wide ? fiveLineLines({132}) : fiveLineLines({68, 80});
};

void putDate(LineTemplate& lines, const EntryLayout& layout, std::string_view date) {
  lines.put(layout.date, date);
  lines.setLastLineLength(date.empty() ? layout.lengthWithoutDate : layout.lengthWithDate);
}

// Fills the entry's lines and puts them out as one operation.
template <bool wide>
void writeEntry(LineDevice& out, const DisplayRecord& d, EntryLines<wide>& entry) {
  FieldRoom dateRoom;
  const std::string_view date = dateText(d.entryDate, dateRoom);
  if (d.fiveLineLayout == 1) {
    constexpr const EntryLayout& l = EntryLines<wide>::fiveLineLayout;
    LineTemplate& lines = entry.fiveLine;
    lines.put(l.name, shownName(d));
    lines.put(l.street, d.street);
    lines.put(l.city, d.city);
    lines.put(l.comment, d.userField1);
    putDate(lines, l, date);
    out.writeLines(lines);
    return;
  }
  constexpr const EntryLayout& l = EntryLines<wide>::standardLayout;
  LineTemplate& lines = entry.standard;
  FieldRoom zipRoom;
  FieldRoom phoneRoom;
  lines.put(l.name, shownName(d));
  lines.put(l.street, d.street);
  lines.put(l.city, d.city);
  lines.put(l.state, d.state);
  lines.put(l.zip, zipText(d.zipCode, zipRoom));
  lines.put(l.phone, phoneText(d.areaCode, d.phoneNumber, wide, phoneRoom));
  lines.put(l.comment, d.userField1);
  putDate(lines, l, date);
  out.writeLines(lines);
}

// The columns of the date and the page number in the title lines.
constexpr int kDateColumn = 48;
constexpr int kLastColumn = 80;
constexpr int kWideDateColumn = 60;
constexpr int kWideLastColumn = 132;

void breakPage(Run& run, LaidOutHeading& heading) {
  if (!run.toPrinter()) {
    run.console.writeLine(" ");
    run.console.writeLine(" ");
  } else {
    ejectPrinterPage(run.printer, run.console);
  }
  if (heading.write(run)) return;
  if (isWide(run)) {
    writeFormat2WidePageHeading(run);
  } else {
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
    writeTitleLine(run, line, "NAME-&-ADDRESS LISTING (Opt.11/Format-2)", kDateColumn, kLastColumn);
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
    writeTitleLine(run, line, "NAME-&-ADDRESS LISTING (Opt.11/Format-2)", kWideDateColumn, kWideLastColumn);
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

// The record loop for one line width; the first page heading has been
// written.
template <bool wide>
[[noreturn]] void listEntries(Run& run, const std::function<void()>& resumeStep) {
  ListingRun& listing = run.listing;
  LaidOutHeading heading(run, wide ? kWideDateColumn : kDateColumn, wide ? kWideLastColumn : kLastColumn);
  EntryLines<wide> entry;
  LineDevice& out = run.channel();
  for (;; ++listing.recordNumber) {
    if (!readMasterRecord(run, static_cast<std::uint64_t>(listing.recordNumber))) finishListing(run);
    unpackRecord(run.masterFile.record(), run.display);
    blankSuppressedFields(run);
    if (run.display.kind != 'L' && run.display.kind != 'F') continue;
    writeEntry(out, run.display, entry);
    pollRunControl(run, resumeStep);
    if (++listing.lineCount == listing.linesPerPage) {
      listing.lineCount = 0;
      ++listing.pageNumber;
      breakPage(run, heading);
    }
  }
}

void listFormat2(Run& run) {
  // Made once: a lambda handed over as a std::function would be wrapped
  // anew for every entry.
  const std::function<void()> resumeStep = resumeWithHeading(run, [&run] { writeFormat2PageHeading(run); });
  if (isWide(run)) listEntries<true>(run, resumeStep);
  listEntries<false>(run, resumeStep);
}

}  // namespace addrlist
