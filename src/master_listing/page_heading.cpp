/*
 * Composes the title and rule lines of a page heading and keeps a laid-out heading for reuse. A
 * LaidOutHeading takes its lines from run.listing.headingLine, so a heading must be composed there
 * before it is made; after that, write renews only the date and the page number. When write
 * returns false it has put nothing out, and the listing composes the heading anew.
 */
#include "master_listing/page_heading.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "device/number_text.h"
#include "run/run.h"

namespace addrlist {

void writeTitleLine(Run& run, LineComposer& line, std::string_view title, int dateColumn, int lastColumn) {
  line.write(title);
  line.moveToColumn(dateColumn);
  line.writeJoined({"DATE/", run.console.todayText()});
  const RightAlignedNumber page(run.listing.pageNumber, 3);
  // The 5 is the length of "PAGE-": with last column 80 and a number of 3 characters it starts at
  // column 73.
  line.moveToColumn(lastColumn + 1 - static_cast<int>(page.text().size()) - 5);
  line.writeJoined({"PAGE-", page.text()});
}

namespace {

constexpr std::size_t kDateLength = 10;  // MM-DD-YYYY
constexpr std::size_t kPageDigits = 3;
constexpr std::string_view kPage = "PAGE-";

// The lines of a composition that ends its last line.
std::vector<std::string_view> linesOf(const LineComposer& composed) {
  std::vector<std::string_view> lines;
  bool lineOpen = false;
  composed.forEachPiece(
      [&](std::string_view run) {
        lines.push_back(run);
        lineOpen = true;
      },
      [&] {
        // A line end with no piece before it stands for an empty line.
        if (!lineOpen) lines.emplace_back();
        lineOpen = false;
      });
  return lines;
}

}  // namespace

// The date after "DATE/"; "PAGE-" and the page number in the columns
// from the date's end to the last, where a longer number moves "PAGE-" to
// the left.
LaidOutHeading::LaidOutHeading(const Run& run, int dateColumn, int lastColumn)
    : date_{1, dateColumn + 5, kDateLength},
      page_{1, dateColumn + 5 + static_cast<int>(kDateLength), static_cast<std::size_t>(lastColumn - dateColumn) - 4 - kDateLength},
      pageNumber_(0, kPageDigits) {
  const LineComposer& composed = run.listing.headingLine;
  if (composed.startColumn() != 1 || composed.column() != 1) return;
  const std::vector<std::string_view> lines = linesOf(composed);
  if (lines.empty()) return;
  lines_.emplace(lines, std::initializer_list<LineTemplate::Field>{date_, page_});
}

bool LaidOutHeading::write(Run& run) {
  LineDevice& out = run.channel();
  pageNumber_.show(run.listing.pageNumber);
  const std::string_view number = pageNumber_.text();
  if (!lines_ || out.column() != 1 || kPage.size() + number.size() > page_.width) return false;
  char* const page = lines_->at(page_);
  // For date column 48 and last column 80 the field is columns 63 to 80, so a number of 3
  // characters leaves 10 blanks before "PAGE-".
  std::fill_n(page, page_.width, ' ');
  std::copy(number.begin(), number.end(), std::copy(kPage.begin(), kPage.end(), page + page_.width - kPage.size() - number.size()));
  lines_->put(date_, run.console.todayText());
  out.writeLines(*lines_);
  return true;
}

std::function<void()> resumeWithHeading(Run& run, std::function<void()> writeHeading) {
  return [&run, writeHeading = std::move(writeHeading)] {
    // The device is looked at on resuming, not when this function is made.
    if (!run.toPrinter()) writeHeading();
  };
}

void writeRuleLine(LineComposer& line, std::string_view headingText) {
  line.writeJoined({headingText, "-"});
  // In column 1 the text has just filled its line, and a further line end would add an empty one.
  if (line.column() == 1) return;
  if (line.width() == 132) line.writeBlanks(1);
  line.lineEnd();
}

}  // namespace addrlist
