#pragma once
// The lines that the page headings of option 11 share. A heading is
// composed whole and put out as one operation (see writeComposedHeading).
#include <functional>
#include <optional>
#include <string_view>

#include "device/line_composer.h"
#include "device/line_device.h"
#include "device/line_template.h"
#include "device/number_text.h"
#include "run/run.h"

namespace addrlist {

// The title at column 1, "DATE/" and today's date at dateColumn, and "PAGE-"
// with the page number so that it ends in column lastColumn (a page number
// of more than three digits widens its field to the left).
void writeTitleLine(Run& run, LineComposer& line, std::string_view title, int dateColumn, int lastColumn);

// headingText followed by "-". The heading expects a title that makes this
// a whole 80-column line; a line that is not full is ended, on the
// 132-column printer after a blank.
void writeRuleLine(LineComposer& line, std::string_view headingText);

// Composes a page heading with compose(line) from the current column of the
// listing's channel and puts it out as one operation.
template <class Compose>
void writeComposedHeading(Run& run, LineDevice& out, Compose&& compose) {
  out.writeComposed(run.listing.headingLine, compose);
}

// A listing's page heading laid out once, for the pages after the first:
// the lines of the heading just composed (run.listing.headingLine), whose
// title line writeTitleLine wrote with these columns, with today's date
// and the page number as the fields that each page fills. The lines serve
// when the heading was composed from column 1 and ended its last line, as
// long as the device stands at column 1 and the page number has at most
// three digits; write() says false otherwise, and the heading is then
// composed again.
class LaidOutHeading {
 public:
  LaidOutHeading(const Run& run, int dateColumn, int lastColumn);
  // Writes the heading for run.listing.pageNumber as one operation.
  bool write(Run& run);

 private:
  LineTemplate::Field date_;
  LineTemplate::Field page_;
  // The page numbers, counted up from page to page.
  RightAlignedNumber pageNumber_;
  std::optional<LineTemplate> lines_;
};

// The resume step of a listing after a stop: on the screen the page heading
// again, so that the lines that follow have their headings in view; on the
// printer nothing, as the paper still has them.
std::function<void()> resumeWithHeading(Run& run, std::function<void()> writeHeading);

}  // namespace addrlist
