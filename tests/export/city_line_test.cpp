/*
 * Holds splitCityLine to a table of lines. A line splits when it has a city, a comma, exactly one
 * blank, two capital letters, a blank and a ZIP code of five digits with an optional hyphen and
 * four more; a line of another form gives no value at all. One loop runs both kinds of row.
 */
#include "export/city_line.h"

#include <gtest/gtest.h>

#include <string>

namespace addrlist {
namespace {

TEST(CityLine, SplitsTheLinesOfTheFormCityStateZipCode) {
  // The last comma ends the city, so "FORT WORTH, TX, US, TX 76101" keeps its inner commas; a
  // blank before that comma is dropped.
  const struct {
    std::string line;
    bool split;
    std::string city, state, zipCode;
  } cases[] = {
      {"LEXINGTON, KY 40504-6874", true, "LEXINGTON", "KY", "40504-6874"},
      {"LEXINGTON, KY 40504", true, "LEXINGTON", "KY", "40504"},
      {"ST. PAUL, MN 55101", true, "ST. PAUL", "MN", "55101"},
      {"FORT WORTH, TX, US, TX 76101", true, "FORT WORTH, TX, US", "TX", "76101"},
      {"X, KY 40504", true, "X", "KY", "40504"},
      {"SALEM , OR 97301", true, "SALEM", "OR", "97301"},
      // Any other form stays whole.
      {"PORTLAND OR 97201", false, "", "", ""},
      {"SALEM", false, "", "", ""},
      {"", false, "", "", ""},
      {", KY 40504", false, "", "", ""},
      {"   , KY 40504", false, "", "", ""},
      {"LEXINGTON, Ky 40504", false, "", "", ""},
      {"LEXINGTON, KY 4050", false, "", "", ""},
      {"LEXINGTON, KY 405046874", false, "", "", ""},
      {"LEXINGTON, KY 40504-687", false, "", "", ""},
      {"LEXINGTON, KY 40504 6874", false, "", "", ""},
      {"LEXINGTON, KY 4050A", false, "", "", ""},
      {"LEXINGTON,  KY 40504", false, "", "", ""},
      {"LEXINGTON; KY 40504", false, "", "", ""},
      {"KY 40504", false, "", "", ""},
      {"LONDON, UK SW1A 1AA", false, "", "", ""},
  };
  for (const auto& c : cases) {
    const std::optional<CityLine> pieces = splitCityLine(c.line);
    ASSERT_EQ(pieces.has_value(), c.split) << c.line;
    // Only rows that must not split get here without pieces: the assertion above ends the test on
    // a mismatch.
    if (!pieces) continue;
    EXPECT_EQ(pieces->city, c.city) << c.line;
    EXPECT_EQ(pieces->state, c.state) << c.line;
    EXPECT_EQ(pieces->zipCode, c.zipCode) << c.line;
  }
}

}  // namespace
}  // namespace addrlist
