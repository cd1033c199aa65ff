#include "master_listing/page_heading.h"

#include <string>

#include "app/run.h"
#include "console/number_text.h"

namespace addrlist {

void writeTitleLine(Run& run, std::string_view title, int dateColumn, int lastColumn) {
  LineDevice& out = run.channel();
  out.write(title);
  out.moveToColumn(dateColumn);
  out.write("DATE/" + run.console.todayText());
  const std::string page = "PAGE-" + rightAligned(run.listing.pageNumber, 3);
  out.moveToColumn(lastColumn + 1 - static_cast<int>(page.size()));
  out.write(page);
}

void writeRuleLine(Run& run) {
  LineDevice& out = run.channel();
  out.write(run.context.headingText + "-");
  if (out.column() == 1) return;
  if (out.width() == 132) out.writeBlanks(1);
  out.lineEnd();
}

}  // namespace addrlist
