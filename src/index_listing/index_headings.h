#pragma once
// The page headings of the sorted-name index listing: the title with the
// date, the file's title line, and the two column headings.
namespace addrlist {

struct Run;

// Four lines on the screen from the cursor: the title lines in yellow, the
// column headings in white. Also what a resume on the screen writes.
void writeIndexScreenHeading(Run& run);

// The same four lines on the printer, without colours; written once a run.
void writeIndexPrinterHeading(Run& run);

}  // namespace addrlist
