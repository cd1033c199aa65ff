/*
 * Checks the conversions between numbers and their texts: writing a number with a blank or minus
 * before it and a blank after it, reading one from the start of a text as a float or as an exact
 * decimal, and setting whole numbers to the right in a field. Most tests run a table of cases
 * through one loop, so a new case is a new row. Each failure message carries the input, as all
 * rows share the same assertions.
 */
#include "device/number_text.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cstdint>
#include <limits>
#include <optional>

namespace addrlist {
namespace {

// A float shows at most seven significant digits: 1234567 is written in full, while 12345678 has
// eight and turns into the rounded exponent form 1.234568e+07.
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

// An exponent counts only when digits follow it, so "1e" reads as 1. Words and prefixes that the C
// library's strtof would take, such as "inf" and "0x10", give 0 here, and a value too large for a
// float stops at FLT_MAX instead of becoming infinite.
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

// Counts and entry numbers are written with all their digits; up to seven
// digits that is the text of the number form above.
TEST(NumberForm, WholeNumbersHaveAllTheirDigits) {
  const struct {
    std::int64_t value;
    const char* text;
  } cases[] = {
      {0, " 0 "},
      {120, " 120 "},
      {-3, "-3 "},
      {9'999'999, " 9999999 "},
      {10'000'000, " 10000000 "},
      {16'777'217, " 16777217 "},
      {std::numeric_limits<std::int64_t>::min(), "-9223372036854775808 "},
  };
  for (const auto& c : cases) EXPECT_EQ(numberForm(c.value), c.text) << c.value;
  // Both overloads must agree here. The values stay within seven digits because the float form
  // changes to an exponent at eight, and all of them are below 2^24, so the cast to float loses
  // nothing.
  for (const std::int64_t value : {1, 7, 42, 999'999, 1'234'567, 9'999'999, -1, -9'999'999}) {
    EXPECT_EQ(numberForm(value), numberForm(static_cast<float>(value))) << value;
  }
}

// 16777217 is 2^24 + 1 and 9007199254740993 is 2^53 + 1, the first whole numbers that a float and
// a double cannot hold, so a reading that went through either type would fail. The exponent is
// applied before the split: "25e-1" is 2.5, giving whole 2 with a fraction. A zero is never
// negative, even when written "-0".
TEST(LeadingDecimal, ReadsTheNumberExactly) {
  constexpr auto kLargest = std::numeric_limits<std::uint64_t>::max();
  const struct {
    const char* text;
    bool negative;
    std::uint64_t whole;
    bool fraction;
  } cases[] = {
      {"16777217", false, 16'777'217, false},
      {"9007199254740993", false, 9'007'199'254'740'993, false},
      {"18446744073709551615", false, kLargest, false},
      {"2.5", false, 2, true},
      {"  007x", false, 7, false},
      {"1e2", false, 100, false},
      {"1.6777217E+7", false, 16'777'217, false},
      {"25e-1", false, 2, true},
      {"1.5e-1", false, 0, true},
      {"0.000", false, 0, false},
      {"-0", false, 0, false},
      {"-0.5", true, 0, true},
      {"-12", true, 12, false},
      {"3.000e0", false, 3, false},
      {"1e", false, 1, false},
      {"18446744073709551616", false, kLargest, false},  // past 64 bits: the largest
      {"1e999999999", false, kLargest, false},
      {"1e-999999999", false, 0, true},
      {"", false, 0, false},
      {"abc", false, 0, false},
      {"- 5", false, 0, false},
  };
  for (const auto& c : cases) {
    const DecimalNumber number = leadingDecimal(c.text);
    EXPECT_EQ(number.negative, c.negative) << '"' << c.text << '"';
    EXPECT_EQ(number.whole, c.whole) << '"' << c.text << '"';
    EXPECT_EQ(number.fraction, c.fraction) << '"' << c.text << '"';
  }
}

TEST(LeadingDecimal, ComparesWithWholeNumbersAndDropsTheFraction) {
  constexpr auto kLargest = std::numeric_limits<std::int64_t>::max();
  constexpr auto kSmallest = std::numeric_limits<std::int64_t>::min();
  const struct {
    const char* text;
    std::int64_t n;
    // The sign of the text's number minus n: -1.5 is below -1 but above -2.
    int compared;
    // The number without its fraction, held to the 64-bit range. The clamp does not reach the
    // comparison: twenty nines still compare as greater than the largest value they are cut to.
    std::int64_t towardZero;
  } cases[] = {
      {"2", 2, 0, 2},
      {"2.5", 2, 1, 2},
      {"2.5", 3, -1, 2},
      {"16777217", 16'777'216, 1, 16'777'217},
      {"0", 0, 0, 0},
      {"-0.5", 0, -1, 0},
      {"0.5", -1, 1, 0},
      {"-1", -1, 0, -1},
      {"-1.5", -1, -1, -1},
      {"-1.5", -2, 1, -1},
      {"99999999999999999999", kLargest, 1, kLargest},
      {"-99999999999999999999", kSmallest, -1, kSmallest},
  };
  for (const auto& c : cases) {
    const DecimalNumber number = leadingDecimal(c.text);
    const int compared = number.compare(c.n);
    // Reduces the result of compare to -1, 0 or 1, so that only its sign matters.
    EXPECT_EQ((compared > 0) - (compared < 0), c.compared) << c.text << " with " << c.n;
    EXPECT_EQ(number.towardZero(), c.towardZero) << c.text;
  }
}

// An empty or blank line counts as the number 0, whereas a lone minus or anything but blanks after
// the number gives none.
TEST(NumberOfLine, IsOneNumberWithBlanksAroundItOrNone) {
  const struct {
    const char* line;
    std::optional<std::uint64_t> whole;
  } cases[] = {{"", 0}, {"   ", 0}, {" 16777217 ", 16'777'217}, {"1e2", 100}, {"12x", std::nullopt},
               {"1 2", std::nullopt}, {"abc", std::nullopt}, {"-", std::nullopt}};
  for (const auto& c : cases) {
    const auto number = numberOfLine(c.line);
    ASSERT_EQ(number.has_value(), c.whole.has_value()) << '"' << c.line << '"';
    if (number) {
      EXPECT_EQ(number->whole, *c.whole) << '"' << c.line << '"';
    }
  }
}

// The width is a minimum: 100 in a field of 2 keeps its three digits, and a width of zero or less
// adds no blanks.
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
  // The runs pass through zero from below, outgrow a five-wide field at 100000, carry through nine
  // digits at once, and end on the largest long long.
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
      // Leaves before the increment, which would overflow in the run that ends at the largest long
      // long.
      if (value == r.to) break;
    }
  }
  RightAlignedNumber jumping(7, 5);
  // Steps other than one up: a skip, a step down, a repeat, and a fall from 100000 to 5, after
  // which the widened field must be five wide again.
  for (const long long value : {9LL, 8LL, 8LL, 100000LL, 5LL, -1LL, 0LL, 1LL}) {
    jumping.show(value);
    EXPECT_EQ(jumping.text(), RightAlignedNumber(value, 5).text()) << value;
  }
}

}  // namespace
}  // namespace addrlist
