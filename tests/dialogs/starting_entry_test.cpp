#include "dialogs/starting_entry.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>

#include "support/test_run.h"

namespace addrlist {
namespace {

using test_support::rowsAt;
using test_support::RunFixture;
using test_support::screenRows;

const std::string kTitle = "ENTER THE NUMBER OF THE ENTRY(THE POINT) WHERE THE PROCESSING IS TO BEGIN.";
const std::string kCountLine = "(THERE ARE 120 ENTRIES.)   (ENTERING A `ZERO' MEANS START AT THE BEGINNING.)";
const std::string kField = std::string(50, ' ') + "  \x11\xc4\xc4\xd9  ";
const std::string kRangeError = std::string(15, ' ') + "ENTRY-NUMBER NOT BETWEEN `0' AND `120'. RE-ENTER.";

class StartingEntryTest : public RunFixture, public ::testing::Test {
 protected:
  void SetUp() override { run.context.entryCount = 120; }
  // The answer field on row 5 with what was typed at column 66.
  static std::string answered(const std::string& typed) {
    std::string row = kField + std::string(7, ' ') + typed;
    return row.erase(row.find_last_not_of(' ') + 1);
  }
};

TEST_F(StartingEntryTest, AcceptedNumbersGiveTheEntriesToPassOver) {
  const struct {
    const char* typed;
    std::int64_t startEntry;
  } cases[] = {{"0", 0}, {"1", 0}, {"5", 4}, {"120", 119}, {"", 0}, {" 7 ", 6}, {"2.5", 1}, {"0.5", 0}, {"1e2", 99}};
  for (const auto& c : cases) {
    RunFixture f;
    f.run.context.entryCount = 120;
    f.run.context.startEntry = 55;
    f.p.terminal.type(std::string(c.typed) + "\r");
    askStartingEntry(f.run);
    EXPECT_EQ(f.run.context.startEntry, c.startEntry) << c.typed;
    EXPECT_EQ(screenRows(f.p.screen), rowsAt({{1, kTitle}, {3, kCountLine}, {5, answered(c.typed)}})) << c.typed;
    EXPECT_EQ(f.p.terminal.beeps(), 0);
  }
}

TEST_F(StartingEntryTest, TheScreenHasItsColours) {
  p.terminal.type("0\r");
  askStartingEntry(run);
  EXPECT_EQ(p.screen.cell(1, 1).foreground, 10);
  EXPECT_EQ(p.screen.cell(3, 1).foreground, 10);
  EXPECT_EQ(p.screen.cell(3, 12).foreground, 15);  // the count
  EXPECT_EQ(p.screen.cell(3, 15).foreground, 10);
  for (int c = 51; c <= 58; ++c) EXPECT_EQ(p.screen.cell(5, c).background, 7) << c;
  EXPECT_EQ(p.screen.cell(5, 59).background, 0);
  EXPECT_EQ(p.screen.cell(5, 66).foreground, 7);
}

TEST_F(StartingEntryTest, OutOfRangeNumbersAreRefusedInPlace) {
  for (const char* typed : {"121", "-1", "1000"}) {
    RunFixture f;
    f.run.context.entryCount = 120;
    f.p.terminal.type(std::string(typed) + "\r" + "3\r");
    askStartingEntry(f.run);
    EXPECT_EQ(f.run.context.startEntry, 2) << typed;
    // Row 1 and the message stay; rows 3 and 5 are written again, and the
    // refused answer is gone.
    EXPECT_EQ(screenRows(f.p.screen), rowsAt({{1, kTitle}, {3, kCountLine}, {5, answered("3")}, {8, kRangeError}}))
        << typed;
    EXPECT_EQ(f.p.screen.cell(8, 16).foreground, 15);
  }
}

TEST_F(StartingEntryTest, ALineThatIsNoNumberIsRefusedWithABeepAndWiped) {
  p.terminal.type("abc\r12x\r4\r");
  askStartingEntry(run);
  EXPECT_EQ(run.context.startEntry, 3);
  EXPECT_EQ(p.terminal.beeps(), 2);
  EXPECT_EQ(screenRows(p.screen), rowsAt({{1, kTitle}, {3, kCountLine}, {5, answered("4")}}));
}

TEST_F(StartingEntryTest, WithNoEntriesOnlyZeroIsAccepted) {
  run.context.entryCount = 0;
  p.terminal.type("1\r0\r");
  askStartingEntry(run);
  EXPECT_EQ(run.context.startEntry, 0);
  EXPECT_EQ(screenRows(p.screen)[7], std::string(15, ' ') + "ENTRY-NUMBER NOT BETWEEN `0' AND `0'. RE-ENTER.");
}

// Row 3 holds the count and the note on zero in 80 columns at most: three
// blanks between them, fewer when the count is long. Row 4 stays empty and
// the answer field stays on row 5, also when row 3 is filled to its last
// column (a row that reaches column 80 ends there by itself).
TEST(StartingEntryCountLine, StaysOnRowThreeForCountsOfManyDigits) {
  const std::string note = "(ENTERING A `ZERO' MEANS START AT THE BEGINNING.)";
  const struct {
    std::int64_t entryCount;
    std::string countLine;
  } cases[] = {
      {120, "(THERE ARE 120 ENTRIES.)   " + note},
      {1234567, "(THERE ARE 1234567 ENTRIES.)   " + note},
      {10000015, "(THERE ARE 10000015 ENTRIES.)  " + note},
      {16'777'217, "(THERE ARE 16777217 ENTRIES.)  " + note},
  };
  for (const auto& c : cases) {
    RunFixture f;
    f.run.context.entryCount = c.entryCount;
    f.p.terminal.type("5\r");
    askStartingEntry(f.run);
    ASSERT_LE(c.countLine.size(), 80u);
    std::string field = kField + std::string(7, ' ') + "5";
    EXPECT_EQ(screenRows(f.p.screen), rowsAt({{1, kTitle}, {3, c.countLine}, {5, field}})) << c.countLine;
    EXPECT_EQ(f.run.context.startEntry, 4) << c.countLine;
  }
}

// A refused answer with an eight-digit count: the message, and rows 3 and
// 5 written again where they were.
TEST(StartingEntryCountLine, AnEightDigitCountStaysInPlaceAfterARefusedAnswer) {
  RunFixture f;
  f.run.context.entryCount = 10000015;
  f.p.terminal.type("10000016\r3\r");
  askStartingEntry(f.run);
  EXPECT_EQ(screenRows(f.p.screen),
            rowsAt({{1, kTitle},
                    {3, "(THERE ARE 10000015 ENTRIES.)  (ENTERING A `ZERO' MEANS START AT THE BEGINNING.)"},
                    {5, kField + std::string(7, ' ') + "3"},
                    {8, std::string(15, ' ') + "ENTRY-NUMBER NOT BETWEEN `0' AND `10000015'. RE-ENTER."}}));
  EXPECT_EQ(f.run.context.startEntry, 2);
}

// The count and the typed number are compared exactly, however many digits
// they have: past 16,777,216 a single-precision number would take
// 16,777,217 as 16,777,216, and past 2^53 a double would. A fraction lies
// above the whole number before it.
TEST(StartingEntryExactly, TypedNumbersAreComparedAndTakenExactly) {
  const struct {
    std::int64_t entryCount;
    std::string typed;
    bool accepted;
    std::int64_t startEntry;
  } cases[] = {
      {16'777'217, "16777217", true, 16'777'216},
      {16'777'218, "16777217", true, 16'777'216},
      {16'777'217, "16777218", false, 0},
      {16'777'217, "16777216.5", true, 16'777'215},
      {16'777'217, "16777217.5", false, 0},
      {16'777'217, "1.6777217e7", true, 16'777'216},
      {9'007'199'254'740'993, "9007199254740993", true, 9'007'199'254'740'992},
      {9'007'199'254'740'993, "9007199254740994", false, 0},
      {120, "99999999999999999999999", false, 0},
      {120, "-0.5", false, 0},
      {120, "-0", true, 0},
      {120, "1e-400", true, 0},
  };
  for (const auto& c : cases) {
    RunFixture f;
    f.run.context.entryCount = c.entryCount;
    f.run.context.startEntry = 55;
    // After a refused number, 0 is the answer.
    f.p.terminal.type(c.typed + "\r0\r");
    askStartingEntry(f.run);
    const std::string count = std::to_string(c.entryCount);
    EXPECT_EQ(f.run.context.startEntry, c.startEntry) << c.typed << " with " << count;
    const auto rows = screenRows(f.p.screen);
    EXPECT_TRUE(rows[2].starts_with("(THERE ARE " + count + " ENTRIES.)")) << rows[2];
    const std::string refusal = "ENTRY-NUMBER NOT BETWEEN `0' AND `" + count + "'. RE-ENTER.";
    const bool refusalShown =
        std::any_of(rows.begin(), rows.end(), [&](const std::string& row) { return row.find(refusal) != std::string::npos; });
    EXPECT_EQ(refusalShown, !c.accepted) << c.typed << " with " << count;
  }
}

}  // namespace
}  // namespace addrlist
