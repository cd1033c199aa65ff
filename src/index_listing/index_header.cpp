#include "index_listing/index_header.h"

#include <algorithm>
#include <cmath>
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

// The whole number nearest to value, halves away from 0, within the range
// of a 64-bit number.
std::int64_t nearestWhole(float value) {
  constexpr float kBound = 9.2e18f;
  if (!(value > -kBound)) return -static_cast<std::int64_t>(kBound);
  if (!(value < kBound)) return static_cast<std::int64_t>(kBound);
  return std::llround(value);
}

}  // namespace

IndexHeaderFields headerFieldsOf(std::string_view headerLine) {
  // A negative number of entries means none: the starting-entry prompt,
  // which takes 0 to the number of entries, could otherwise take no
  // answer at all.
  const std::int64_t entryCount = leadingDecimal(charactersOf(headerLine, 7, 6)).towardZero();
  return {leadingNumber(charactersOf(headerLine, 1, 3)), std::max<std::int64_t>(entryCount, 0)};
}

IndexHeaderFields readIndexHeader(Run& run) {
  const auto file = run.files.openText(run.context.indexHeaderFileName);
  // The file has content (it was checked), so it has a first line; only
  // that line is read.
  const std::string headerLine = run.files.readLine(file).value_or(std::string());
  const IndexHeaderFields fields = headerFieldsOf(headerLine);
  run.context.indexKeyLength = nearestWhole(fields.indexKeyLength);
  run.context.entryCount = fields.entryCount;
  run.files.closeAll();
  return fields;
}

}  // namespace addrlist
