#include "master_listing/page_heading.h"

#include <string>

#include "device/number_text.h"
#include "run/run.h"

namespace addrlist {

void writeTitleLine(Run& run, LineComposer& line, std::string_view title, int dateColumn, int lastColumn) {
  line.write(title);
  line.moveToColumn(dateColumn);
  line.writeJoined({"DATE/", run.console.todayText()});
  const RightAlignedNumber page(run.listing.pageNumber, 3);
  line.moveToColumn(lastColumn + 1 - static_cast<int>(page.text().size()) - 5);
  line.writeJoined({"PAGE-", page.text()});
}

std::function<void()> resumeWithHeading(Run& run, std::function<void()> writeHeading) {
  return [&run, writeHeading = std::move(writeHeading)] {
    if (!run.toPrinter()) writeHeading();
  };
}

void writeRuleLine(LineComposer& line, std::string_view headingText) {
  line.writeJoined({headingText, "-"});
  if (line.column() == 1) return;
  if (line.width() == 132) line.writeBlanks(1);
  line.lineEnd();
}

}  // namespace addrlist
