/*
 * Writes the same four lines to screen or printer through helpers that take a LineDevice; only the
 * screen path sets colours, and it leaves white on black for what follows.
 */
#include "index_listing/index_headings.h"

#include <string>
#include <string_view>

#include "index_listing/line_end.h"
#include "run/run.h"

namespace addrlist {
namespace {

constexpr std::string_view kScreenTitle = "OPTION-#12. SORTED-NAME INDEX-FILE ENTRIES ON DISK";
constexpr std::string_view kPrinterTitle = "OPTION-#12. SORTED-NAME INDEX-FILE ENTRIES ON DISK ";
constexpr int kDateColumn = 66;
constexpr int kNumberHeadingColumn = 30;

// The title, then "DATE/" and today's date, which end in column 80.
void writeTitleWithDate(Run& run, LineDevice& out, std::string_view title) {
  out.write(title);
  out.moveToColumn(kDateColumn);
  out.write("DATE/" + run.console.todayText());
  // On an 80-column device the date fills the line, which has then ended by itself; a further line
  // end here would leave an empty line.
  endLineUnlessFull(out);
}

void writeFileTitle(Run& run, LineDevice& out) {
  out.write(run.context.headingText + "-");
  endLineUnlessFull(out);
}

void writeColumnHeadings(LineDevice& out) {
  out.write("NAME-INDEX");
  out.moveToColumn(kNumberHeadingColumn);
  out.writeLine("REL.REC.NO.");
  // These dashes end in column 27, short of column 30 where the second underline starts; its 11
  // dashes match the 11 characters of the heading above it.
  out.write(std::string(27, '-'));
  out.moveToColumn(kNumberHeadingColumn);
  out.writeLine(std::string(11, '-'));
}

}  // namespace

void writeIndexScreenHeading(Run& run) {
  Console& console = run.console;
  console.setColours(Colour::yellow, Colour::black);
  writeTitleWithDate(run, console.screen(), kScreenTitle);
  writeFileTitle(run, console.screen());
  console.setColours(Colour::white, Colour::black);
  writeColumnHeadings(console.screen());
}

void writeIndexPrinterHeading(Run& run) {
  PrinterDevice& printer = run.printer;
  writeTitleWithDate(run, printer, kPrinterTitle);
  writeFileTitle(run, printer);
  writeColumnHeadings(printer);
}

}  // namespace addrlist
