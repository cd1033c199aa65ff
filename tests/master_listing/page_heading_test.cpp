#include "master_listing/page_heading.h"

#include <gtest/gtest.h>

#include "support/master_records.h"
#include "support/test_run.h"

namespace addrlist {
namespace {

using test_support::placed;
using test_support::RunFixture;

// Page numbers of more than three digits widen their field to the left, so
// that the number still ends in the last column and nothing is cut.
TEST(PageHeading, APageNumberEndsInTheLastColumnWhateverItsLength) {
  const struct {
    std::int64_t page;
    int lastColumn;
    std::string expected;
  } cases[] = {
      {7, 80, placed({{1, "TITLE"}, {48, "DATE/12-22-2026"}, {73, "PAGE-  7"}}) + "\n"},
      {999, 80, placed({{1, "TITLE"}, {48, "DATE/12-22-2026"}, {73, "PAGE-999"}}) + "\n"},
      {1234, 80, placed({{1, "TITLE"}, {48, "DATE/12-22-2026"}, {72, "PAGE-1234"}}) + "\n"},
      {123456, 132, placed({{1, "TITLE"}, {60, "DATE/12-22-2026"}, {122, "PAGE-123456"}}) + "\n"},
  };
  for (const auto& c : cases) {
    RunFixture f;
    f.run.context.lineWidth = c.lastColumn == 80 ? LineWidth::columns80 : LineWidth::columns132;
    f.p.printer.setLineWidth(c.lastColumn);
    f.run.listing.pageNumber = c.page;
    writeComposedHeading(f.run, f.p.printer, [&](LineComposer& line) {
      writeTitleLine(f.run, line, "TITLE", c.lastColumn == 80 ? 48 : 60, c.lastColumn);
    });
    f.p.printer.flush();
    EXPECT_EQ(f.p.printerPort.bytes(), c.expected) << c.page;
  }
}

}  // namespace
}  // namespace addrlist
