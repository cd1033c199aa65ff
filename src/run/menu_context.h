#pragma once
// The values shared with the menu program: handed over at the start,
// handed back at the end.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace addrlist {

// What optionNumber chooses: 11 the master-file listing, every other
// value the index listing.
enum class Option { masterListing = 11, indexListing = 12 };

// Where a listing goes: the screen (0), or the printer at 80 or 132
// columns. A value handed over that is none of these is other: it is not
// the screen, so until the output-device dialog is answered it counts as
// the printer, and it is handed back as it came.
enum class LineWidth { screen = 0, columns80 = 80, columns132 = 132, other = -1 };

struct MenuContext {
  // The number end of an option-11 listing examines in suppressedFields.
  static constexpr std::size_t kSuppressedFieldsRead = 9;

  std::int64_t indexKeyLength = 0;
  bool contextPresent = false;
  std::int64_t entryCount = 0;
  std::int64_t suppressCount = 0;
  std::int64_t masterEntryCount = 0;
  Option optionNumber = Option::indexListing;
  std::string answerKey;
  std::int64_t startEntry = 0;
  bool fileMissing = false;
  LineWidth lineWidth = LineWidth::screen;
  std::string headingText;
  std::string indexHeaderFileName;
  std::string indexFileName;
  std::string labelFileName;
  std::string masterFileName;
  // Field numbers; position p (from 1) is element p - 1; always at least
  // nine positions.
  std::vector<int> suppressedFields = std::vector<int>(kSuppressedFieldsRead, 0);

  // The field number at position (from 1); 0 beyond the list.
  int suppressedField(std::size_t position) const;
  // Stores a field number at position (from 1), growing the list as needed.
  void setSuppressedField(std::size_t position, int fieldNumber);
};

}  // namespace addrlist
