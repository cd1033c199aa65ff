/*
 * Fixes the rules for turning floats into text and text into floats, with tables of edge cases,
 * and for padding whole numbers to a column.
 */
#include "console/number_text.h"

#include <gtest/gtest.h>

#include <cfloat>

namespace addrlist {
namespace {

// Seven significant digits are kept: 1234567 is written out, while 12345678 is rounded and takes
// an exponent.
TEST(NumberForm, BlankOrMinusDigitsAndTrailingBlank) {
  const struct {
    float value;
    const char* text;
  } cases[] = {
      {120, " 120 "}, {-3, "-3 "},        {0, " 0 "},          {2.5f, " 2.5 "},
      {1234567, " 1234567 "}, {0.1f, " 0.1 "}, {12345678, " 1.234568e+07 "},
  };
  for (const auto& c : cases) EXPECT_EQ(numberForm(c.value), c.text) << c.value;
}

// An exponent counts only with digits, so "1e" gives 1; too large a number stops at FLT_MAX
// instead of becoming infinite.
TEST(LeadingNumber, ReadsTheNumberAtTheStartAndStopsAtTheFirstOtherCharacter) {
  const struct {
    const char* text;
    float value;
  } cases[] = {
      {"80", 80},      {"  132", 132},   {"80.0", 80},  {"+132", 132},    {"80.5", 80.5f}, {"", 0},
      {"S", 0},        {"abc", 0},       {"-3x", -3},   {".5", 0.5f},     {"80.", 80},     {"1e2", 100},
      {"1e", 1},       {"2E+1 ", 20},    {"  -", 0},    {"inf", 0},       {"nan", 0},      {"0x10", 0},
      {"12 34", 12},   {"1e999", FLT_MAX}, {"1e-999", 0}, {"- 5", 0},     {"+.", 0},
  };
  for (const auto& c : cases) EXPECT_EQ(leadingNumber(c.text), c.value) << '"' << c.text << '"';
}

// The width is a minimum: 123456 in 5 columns keeps its six digits.
TEST(RightAligned, FillsWithBlanksAndWidensForLongNumbers) {
  EXPECT_EQ(rightAligned(7, 5), "    7");
  EXPECT_EQ(rightAligned(1, 3), "  1");
  EXPECT_EQ(rightAligned(12345, 5), "12345");
  EXPECT_EQ(rightAligned(123456, 5), "123456");
}

}  // namespace
}  // namespace addrlist
