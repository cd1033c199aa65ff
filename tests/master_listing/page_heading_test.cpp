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

// A heading laid out from the one composed for the first page writes every
// later page as the composer would: today's date and the page number where
// it puts them, a number of more than three digits moving "PAGE-" to the
// left, on either width, also where the rule line follows the title on the
// same line (a short heading text on 132 columns).
TEST(PageHeading, ALaidOutHeadingWritesEachPageAsTheComposedOne) {
  const struct {
    int width;
    int dateColumn;
    int lastColumn;
    std::string headingText;
  } cases[] = {
      {80, 48, 80, std::string(79, '=')},
      {132, 60, 132, std::string(79, '=')},
      {132, 48, 80, "SHORT"},
  };
  for (const auto& c : cases) {
    RunFixture laidOut;
    RunFixture composed;
    for (RunFixture* f : {&laidOut, &composed}) {
      f->run.context.lineWidth = c.width == 80 ? LineWidth::columns80 : LineWidth::columns132;
      f->run.context.headingText = c.headingText;
      f->p.printer.setLineWidth(c.width);
    }
    const auto writeComposed = [&](RunFixture& f) {
      writeComposedHeading(f.run, f.p.printer, [&](LineComposer& line) {
        writeTitleLine(f.run, line, "TITLE", c.dateColumn, c.lastColumn);
        writeRuleLine(line, c.headingText);
        line.writeLine("COLUMNS");
      });
    };
    writeComposed(laidOut);
    const LaidOutHeading heading(laidOut.run, c.dateColumn, c.lastColumn);
    writeComposed(composed);
    for (const std::int64_t page : {2, 999, 1000, 123456}) {
      laidOut.run.listing.pageNumber = page;
      composed.run.listing.pageNumber = page;
      ASSERT_TRUE(LaidOutHeading(heading).write(laidOut.run)) << page;
      writeComposed(composed);
    }
    laidOut.p.printer.flush();
    composed.p.printer.flush();
    EXPECT_EQ(laidOut.p.printerPort.bytes(), composed.p.printerPort.bytes()) << c.width << " columns, " << c.headingText;
  }
}

// The laid-out lines serve only from column 1, and only a heading that
// ended its last line is laid out: otherwise the heading is composed.
TEST(PageHeading, ALaidOutHeadingServesOnlyFromColumn1AfterAWholeHeading) {
  RunFixture f;
  f.run.context.lineWidth = LineWidth::columns132;
  f.p.printer.setLineWidth(132);
  writeComposedHeading(f.run, f.p.printer, [&](LineComposer& line) { writeTitleLine(f.run, line, "TITLE", 60, 132); });
  LaidOutHeading whole(f.run, 60, 132);
  EXPECT_TRUE(whole.write(f.run));
  f.p.printer.write("x");
  EXPECT_FALSE(whole.write(f.run)) << "the printer stands at column 2";
  f.p.printer.lineEnd();
  writeComposedHeading(f.run, f.p.printer, [&](LineComposer& line) { writeTitleLine(f.run, line, "TITLE", 48, 80); });
  LaidOutHeading notEnded(f.run, 48, 80);
  f.p.printer.lineEnd();
  EXPECT_FALSE(notEnded.write(f.run)) << "the title line of 80 columns did not end the 132-column line";
}

}  // namespace
}  // namespace addrlist
