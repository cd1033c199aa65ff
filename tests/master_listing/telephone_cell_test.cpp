#include "master_listing/telephone_cell.h"

#include <gtest/gtest.h>

#include <string>

namespace addrlist {
namespace {

std::string cellOf(std::string_view areaCode, std::string_view phoneNumber) {
  std::string cell(kPhoneCellWidth, '#');
  fillPhoneCell(areaCode, phoneNumber, cell.data());
  return cell;
}

std::string otherCellOf(std::string_view areaCode, std::string_view phoneNumber) {
  std::string cell(kPhoneCellWidth, '#');
  fillOtherPhoneCell(areaCode, phoneNumber, cell.data());
  return cell;
}

// Every character of the cell is written: the parts, the separators where
// their parts are not blank, and blanks for the rest. Parts of other
// lengths follow the same pattern, cut to the cell; for the usual lengths
// that pattern gives the cell of the usual parts.
TEST(TelephoneCell, PartsInTheirPlacesAndTheSamePatternForOtherLengths) {
  const struct {
    std::string_view areaCode;
    std::string_view phoneNumber;
    std::string cell;
  } cases[] = {
      {"212", "5551234", "212/555-1234"},
      {"   ", "5551234", "    555-1234"},
      {"212", "       ", "212/        "},
      {"   ", "       ", "            "},
      {"21", "5551234", "21/555-1234 "},
      {"2125", "55512345", "2125/555-123"},
      {"", "", "            "},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(cellOf(c.areaCode, c.phoneNumber), c.cell) << c.areaCode << "|" << c.phoneNumber;
    if (c.areaCode.size() == 3 && c.phoneNumber.size() == 7) {
      EXPECT_EQ(otherCellOf(c.areaCode, c.phoneNumber), c.cell) << c.areaCode << "|" << c.phoneNumber;
    }
  }
}

}  // namespace
}  // namespace addrlist
