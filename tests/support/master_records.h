#pragma once
// Master records for listing tests, built field by field.
#include <string>
#include <vector>

#include "tools/record_builder.h"

namespace addrlist::test_support {

// An entry of kind "L" with a coded name key, as the file system writes it.
inline RecordBuilder personRecord(const std::string& codedKey, char status = 'A') {
  RecordBuilder record;
  record.put(StandardView::entryKind, 'L').put(StandardView::nameKey, codedKey).put(StandardView::entryStatus, status);
  return record;
}

inline RecordBuilder plainRecord(char kind, const std::string& nameKey, char status = 'A') {
  RecordBuilder record;
  record.put(StandardView::entryKind, kind).put(StandardView::nameKey, nameKey).put(StandardView::entryStatus, status);
  return record;
}

inline std::string joinedRecords(const std::vector<RecordBuilder>& records) {
  std::string bytes;
  for (const RecordBuilder& record : records) bytes += record.bytes();
  return bytes;
}

// A line of text with each piece placed at its column (from 1), blanks
// between them, as the listings place their columns.
inline std::string placed(const std::vector<std::pair<int, std::string>>& pieces) {
  std::string line;
  for (const auto& [column, text] : pieces) {
    if (line.size() < static_cast<std::size_t>(column - 1)) line.resize(static_cast<std::size_t>(column - 1), ' ');
    line += text;
  }
  return line;
}

}  // namespace addrlist::test_support
