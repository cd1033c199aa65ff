#include "master_listing/format3.h"

#include <algorithm>
#include <cstring>

#include "data/display_record.h"
#include "data/field_texts.h"
#include "device/copy_bytes.h"
#include "device/shared_operations.h"
#include "dialogs/run_control.h"
#include "master_listing/master_file_reading.h"
#include "master_listing/page_heading.h"
#include "master_listing/suppression.h"
#include "master_listing/telephone_cell.h"
#include "run/run.h"

namespace addrlist {
namespace {

constexpr std::size_t kNameCellWidth = 27;
constexpr std::int64_t kRowsPerPage = 50;

bool telephoneSuppressed(const MenuContext& context) {
  bool suppressed = false;
  forEachSuppressedField(context, [&](int field) { suppressed |= field == 6; });
  return suppressed;
}

// The name followed by the dot leader, in the 27 characters at cell. A
// name longer than its cell is cut, so that the columns never move.
void fillNameCell(const DisplayRecord& d, char* cell) {
  std::memset(cell, '.', kNameCellWidth);
  // An empty slot has no name: its cell is the dot leader alone.
  if (d.kind == ' ') return;
  if (d.kind == 'F') {
    const std::size_t length = d.nameKey.find_last_not_of(' ') + 1;
    copyBytes(cell, d.nameKey.data(), std::min(length, kNameCellWidth));
    return;
  }
  // The pieces joined as in convertedName, with a comma after the first
  // (whose blank is always in the name); a blank third piece is left out
  // with the blank before it.
  const bool third = !d.namePart3.empty() && d.namePart3 != " ";
  const std::size_t length = third ? d.convertedName.size() : d.namePart1.size() + 1 + d.namePart2.size();
  copyBytes(cell, d.convertedName.data(), std::min(length, kNameCellWidth));
  if (d.namePart1.size() < kNameCellWidth) cell[d.namePart1.size()] = ',';
}

void fillCells(const DisplayRecord& d, bool telephoneSuppressed, char* name, char* phone) {
  fillNameCell(d, name);
  fillPhoneCell(telephoneSuppressed ? blanks(3) : d.areaCode, telephoneSuppressed ? blanks(7) : d.phoneNumber, phone);
}

// A row: the cells of the left entry, two blanks and the cells of the
// right one, 80 characters on every device; on the 132-column printer a
// blank follows.
constexpr LineTemplate::Field kLeftName{1, 1, kNameCellWidth};
constexpr LineTemplate::Field kLeftPhone{1, 28, kPhoneCellWidth};
constexpr LineTemplate::Field kRightName{1, 42, kNameCellWidth};
constexpr LineTemplate::Field kRightPhone{1, 69, kPhoneCellWidth};
LineTemplate makeRow(const Run& run) {
  const std::size_t length = run.context.lineWidth == LineWidth::columns132 ? 81 : 80;
  return LineTemplate({length}, {kLeftName, kLeftPhone, kRightName, kRightPhone});
}

// Reads record n, unpacks it and fills its cells in the row. Inline, as
// every entry's cells are filled so.
inline void fillCellsOf(Run& run, std::int64_t n, bool telephoneSuppressed, char* name, char* phone) {
  readMasterRecord(run, static_cast<std::uint64_t>(n));
  unpackRecord(run.masterFile.record(), run.display);
  fillCells(run.display, telephoneSuppressed, name, phone);
}

constexpr int kDateColumn = 48;
constexpr int kLastColumn = 80;

void writeComposedFormat3Heading(Run& run) {
  writeComposedHeading(run, run.channel(), [&](LineComposer& line) {
    writeTitleLine(run, line, "T E L E P H O N E    L I S T (Opt.11/Format-3)", kDateColumn, kLastColumn);
    writeRuleLine(line, run.context.headingText);
  });
}

void startNextPage(Run& run, LaidOutHeading& heading) {
  if (run.toPrinter()) {
    ejectPrinterPage(run.printer, run.console);
  } else {
    run.console.writeLine(" ");
    run.console.writeLine(" ");
  }
  ++run.listing.pageNumber;
  run.console.setColours(Colour::yellow, Colour::black);
  if (!heading.write(run)) writeComposedFormat3Heading(run);
  run.console.setColours(Colour::white, Colour::black);
}

}  // namespace

TelephoneCells telephoneCellsOf(const DisplayRecord& d, const MenuContext& context) {
  TelephoneCells cells;
  fillCells(d, telephoneSuppressed(context), cells.name.data(), cells.phone.data());
  return cells;
}

void writeFormat3PageHeading(Run& run) {
  ++run.listing.pageNumber;
  run.console.setColours(Colour::yellow, Colour::black);
  writeComposedFormat3Heading(run);
  run.console.setColours(Colour::white, Colour::black);
}

void listFormat3(Run& run) {
  const std::int64_t entryCount = run.context.entryCount;
  std::int64_t pageFirstEntry = run.context.startEntry + 1;
  bool rightColumnEnded = false;
  run.listing.pageNumber = 0;
  if (!run.toPrinter()) run.console.clear();
  writeFormat3PageHeading(run);
  LaidOutHeading heading(run, kDateColumn, kLastColumn);
  const bool phoneSuppressed = telephoneSuppressed(run.context);
  LineTemplate row = makeRow(run);
  // No step on resuming: a resumed telephone list goes on with its rows.
  // Made once, not as a std::function for every row.
  const std::function<void()> noResumeStep;
  LineDevice& out = run.channel();
  for (;;) {
    const std::int64_t pageLastEntry = pageFirstEntry + kRowsPerPage - 1;
    for (std::int64_t rowEntry = pageFirstEntry; rowEntry <= pageLastEntry; ++rowEntry) {
      if (rowEntry > entryCount) finishListing(run);
      fillCellsOf(run, rowEntry, phoneSuppressed, row.at(kLeftName), row.at(kLeftPhone));
      if (rowEntry + kRowsPerPage > entryCount) {
        rightColumnEnded = true;
        row.put(kRightName, {});
        row.put(kRightPhone, {});
      } else {
        fillCellsOf(run, rowEntry + kRowsPerPage, phoneSuppressed, row.at(kRightName), row.at(kRightPhone));
      }
      out.writeLines(row);
      pollRunControl(run, noResumeStep);
    }
    if (rightColumnEnded) finishListing(run);
    pageFirstEntry += 2 * kRowsPerPage;
    startNextPage(run, heading);
  }
}

}  // namespace addrlist
