#include "index_listing/index_header.h"

#include <string>

#include "device/number_text.h"
#include "run/run.h"

namespace addrlist {
namespace {

// Characters first to first + width - 1 (from 1) of line, as many of them
// as the line has.
std::string_view charactersOf(std::string_view line, std::size_t first, std::size_t width) {
  if (line.size() < first) return {};
  return line.substr(first - 1, width);
}

}  // namespace

IndexHeaderFields headerFieldsOf(std::string_view headerLine) {
  // A negative number of entries means none: the starting-entry prompt,
  // which takes 0 to the number of entries, could otherwise take no
  // answer at all.
  const float entryCount = leadingNumber(charactersOf(headerLine, 7, 6));
  return {leadingNumber(charactersOf(headerLine, 1, 3)), entryCount < 0 ? 0.0f : entryCount};
}

void readIndexHeader(Run& run) {
  const auto file = run.files.openText(run.context.indexHeaderFileName);
  // The file has content (it was checked), so it has a first line; only
  // that line is read.
  const std::string headerLine = run.files.readLine(file).value_or(std::string());
  const IndexHeaderFields fields = headerFieldsOf(headerLine);
  run.context.indexKeyLength = fields.indexKeyLength;
  run.context.entryCount = fields.entryCount;
  run.files.closeAll();
}

}  // namespace addrlist
