#pragma once
// The values shared with the menu program: handed over at the start,
// handed back at the end.
#include <cstddef>
#include <string>
#include <vector>

namespace addrlist {

struct MenuContext {
  // The number end of an option-11 listing examines in suppressedFields.
  static constexpr std::size_t kSuppressedFieldsRead = 9;

  float indexKeyLength = 0;
  float contextPresent = 0;
  float entryCount = 0;
  float suppressCount = 0;
  float masterEntryCount = 0;
  float optionNumber = 0;
  std::string answerKey;
  float startEntry = 0;
  float fileMissing = 0;
  float lineWidth = 0;
  std::string headingText;
  std::string indexHeaderFileName;
  std::string indexFileName;
  std::string labelFileName;
  std::string masterFileName;
  // Position p (from 1) is element p - 1; always at least nine positions.
  std::vector<float> suppressedFields = std::vector<float>(kSuppressedFieldsRead, 0.0f);

  // The field number at position (from 1); 0 beyond the list.
  float suppressedField(std::size_t position) const;
  // Stores a field number at position (from 1), growing the list as needed.
  void setSuppressedField(std::size_t position, float fieldNumber);
};

}  // namespace addrlist
