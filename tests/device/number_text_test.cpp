#include "device/number_text.h"

#include <gtest/gtest.h>

#include <cfloat>

namespace addrlist {
namespace {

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

TEST(RightAligned, FillsWithBlanksAndWidensForLongNumbers) {
  const struct {
    long long value;
    int width;
    std::string text;
  } cases[] = {
      {7, 5, "    7"},
      {1, 3, "  1"},
      {0, 3, "  0"},
      {10, 3, " 10"},
      {99, 2, "99"},
      {100, 2, "100"},
      {12345, 5, "12345"},
      {123456, 5, "123456"},
      {-42, 5, "  -42"},
      {-1234567, 3, "-1234567"},
      {7, 0, "7"},
      {7, -4, "7"},
      {9223372036854775807LL, 1, "9223372036854775807"},
      {-9223372036854775807LL - 1, 1, "-9223372036854775808"},
      {5, 60, std::string(39, ' ') + "5"},  // fields are at most 40 wide
  };
  for (const auto& c : cases) {
    EXPECT_EQ(RightAlignedNumber(c.value, c.width).text(), c.text) << c.value << " in " << c.width;
  }
}

// A listing shows its record numbers one after the other; counted up in
// place, each must read as the number made afresh, through every carry and
// the widening of the field.
TEST(RightAligned, CountingUpGivesTheNumbersMadeAfresh) {
  const struct {
    long long from;
    long long to;
    int width;
  } runs[] = {{-3, 1200, 5}, {99990, 100010, 5}, {999999990, 1000000010, 3}, {9223372036854775800LL, 9223372036854775807LL, 1}};
  for (const auto& r : runs) {
    RightAlignedNumber counted(r.from, r.width);
    for (long long value = r.from; value <= r.to && value >= r.from; ++value) {
      counted.show(value);
      ASSERT_EQ(counted.text(), RightAlignedNumber(value, r.width).text()) << value;
      if (value == r.to) break;
    }
  }
  RightAlignedNumber jumping(7, 5);
  for (const long long value : {9LL, 8LL, 8LL, 100000LL, 5LL, -1LL, 0LL, 1LL}) {
    jumping.show(value);
    EXPECT_EQ(jumping.text(), RightAlignedNumber(value, 5).text()) << value;
  }
}

}  // namespace
}  // namespace addrlist
