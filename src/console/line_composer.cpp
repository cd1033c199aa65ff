/*
 * Lays a text or blanks across lines, cutting each piece to the room left.
 */
#include "console/line_composer.h"

namespace addrlist {

void LineComposer::placeAcrossLines(std::string_view text) {
  while (!text.empty()) {
    const auto run = std::min(static_cast<std::size_t>(roomInLine()), text.size());
    text_.append(text.data(), run);
    text.remove_prefix(run);
    // Without this, the next pass would measure its room from the old column.
    advance(static_cast<int>(run));
  }
}

void LineComposer::placeBlanksAcrossLines(int count) {
  while (count > 0) {
    const int run = std::min(count, roomInLine());
    text_.appendBlanks(static_cast<std::size_t>(run));
    advance(run);
    count -= run;
  }
}

}  // namespace addrlist
