#pragma once
// The lines that the page headings of option 11 share.
#include <string_view>

namespace addrlist {

struct Run;

// The title at column 1, "DATE/" and today's date at dateColumn, and "PAGE-"
// with the page number so that it ends in column lastColumn (a page number
// of more than three digits widens its field to the left).
void writeTitleLine(Run& run, std::string_view title, int dateColumn, int lastColumn);

// headingText followed by "-". The heading expects a title that makes this
// a whole 80-column line; a line that is not full is ended, on the
// 132-column printer after a blank.
void writeRuleLine(Run& run);

}  // namespace addrlist
