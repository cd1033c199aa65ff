#include "master_listing/format3.h"

#include <algorithm>

#include "data/display_record.h"
#include "data/field_texts.h"
#include "device/array_filler.h"
#include "device/shared_operations.h"
#include "dialogs/run_control.h"
#include "master_listing/master_file_reading.h"
#include "master_listing/page_heading.h"
#include "master_listing/suppression.h"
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

// The name followed by the dot leader.
void fillNameCell(const DisplayRecord& d, std::array<char, kNameCellWidth>& cell) {
  cell.fill('.');
  // A name longer than its cell is cut, so that the columns never move.
  ArrayFiller name(cell);
  if (d.entryKind == "F") {
    const auto end = d.nameKey.find_last_not_of(' ');
    if (end != std::string_view::npos) name << d.nameKey.substr(0, end + 1);
    return;
  }
  // An empty slot has no name: its cell is the dot leader alone.
  if (d.entryKind == " ") return;
  name << d.namePart1 << ',' << d.namePart2;
  if (!d.namePart3.empty() && d.namePart3 != " ") name << ' ' << d.namePart3;
}

// The area code, a separator and the number.
void fillPhoneCell(std::string_view areaCode, std::string_view phoneNumber, std::array<char, 12>& cell) {
  cell.fill(' ');
  ArrayFiller phone(cell);
  phone << areaCode << (allBlank(areaCode) ? ' ' : '/');
  if (!allBlank(phoneNumber)) phone << phoneNumber.substr(0, 3) << "-" << phoneNumber.substr(3, 4);
}

// A row is 80 characters on every device; on the 132-column printer a
// blank and a line end follow. The row is composed and put out as one
// operation.
void writeRow(Run& run, const TelephoneCells& left, const TelephoneCells& right, LineComposer& line) {
  run.channel().writeComposed(line, [&](LineComposer& row) {
    row.writeJoined({left.nameCell(), left.phoneCell(), "  ", right.nameCell(), right.phoneCell()});
    if (run.context.lineWidth == LineWidth::columns132) {
      row.writeBlanks(1);
      row.lineEnd();
    }
  });
}

void startNextPage(Run& run) {
  if (run.toPrinter()) {
    ejectPrinterPage(run.printer, run.console);
  } else {
    run.console.writeLine(" ");
    run.console.writeLine(" ");
  }
  writeFormat3PageHeading(run);
}

}  // namespace

TelephoneCells telephoneCellsOf(const DisplayRecord& d, const MenuContext& context) {
  TelephoneCells cells;
  fillNameCell(d, cells.name);
  if (telephoneSuppressed(context)) {
    fillPhoneCell(blanks(3), blanks(7), cells.phone);
  } else {
    fillPhoneCell(d.areaCode, d.phoneNumber, cells.phone);
  }
  return cells;
}

TelephoneCells buildTelephoneCells(Run& run, std::int64_t n) {
  readMasterRecord(run, static_cast<std::uint64_t>(n));
  unpackRecord(run.masterFile.record(), run.display);
  return telephoneCellsOf(run.display, run.context);
}

void writeFormat3PageHeading(Run& run) {
  ++run.listing.pageNumber;
  run.console.setColours(Colour::yellow, Colour::black);
  writeComposedHeading(run, run.channel(), [&](LineComposer& line) {
    writeTitleLine(run, line, "T E L E P H O N E    L I S T (Opt.11/Format-3)", 48, 80);
    writeRuleLine(line, run.context.headingText);
  });
  run.console.setColours(Colour::white, Colour::black);
}

void listFormat3(Run& run) {
  const std::int64_t entryCount = run.context.entryCount;
  std::int64_t pageFirstEntry = run.context.startEntry + 1;
  bool rightColumnEnded = false;
  run.listing.pageNumber = 0;
  if (!run.toPrinter()) run.console.clear();
  writeFormat3PageHeading(run);
  TelephoneCells noCells;
  noCells.name.fill(' ');
  noCells.phone.fill(' ');
  LineComposer line;
  for (;;) {
    const std::int64_t pageLastEntry = pageFirstEntry + kRowsPerPage - 1;
    for (std::int64_t rowEntry = pageFirstEntry; rowEntry <= pageLastEntry; ++rowEntry) {
      if (rowEntry > entryCount) finishListing(run);
      const TelephoneCells left = buildTelephoneCells(run, rowEntry);
      TelephoneCells right = noCells;
      if (rowEntry + kRowsPerPage > entryCount) {
        rightColumnEnded = true;
      } else {
        right = buildTelephoneCells(run, rowEntry + kRowsPerPage);
      }
      writeRow(run, left, right, line);
      pollRunControl(run, nullptr);
    }
    if (rightColumnEnded) finishListing(run);
    pageFirstEntry += 2 * kRowsPerPage;
    startNextPage(run);
  }
}

}  // namespace addrlist
