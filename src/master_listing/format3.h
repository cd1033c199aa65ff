#pragma once
// Format 3: the two-column telephone list. A page holds 50 rows; its left
// column lists 50 consecutive records and its right column the next 50.
#include <array>
#include <cstdint>
#include <string_view>

namespace addrlist {

struct Run;
struct DisplayRecord;
struct MenuContext;

struct TelephoneCells {
  std::array<char, 27> name;   // the name and a dot leader
  std::array<char, 12> phone;  // area code, separator, number
  std::string_view nameCell() const { return {name.data(), name.size()}; }
  std::string_view phoneCell() const { return {phone.data(), phone.size()}; }
};
// Lists records startEntry + 1 to entryCount; never returns.
[[noreturn]] void listFormat3(Run& run);

// Raises the page number and writes the page heading, in yellow on the
// screen.
void writeFormat3PageHeading(Run& run);

// The cells of the record just unpacked.
TelephoneCells telephoneCellsOf(const DisplayRecord& d, const MenuContext& context);

}  // namespace addrlist
