/*
 * Lists sorted-name index files of known content and compares the result exactly: the printer's
 * bytes, the screen's rows and the context handed back. The printer tests run the whole program
 * from a JSON context that asks for option 12, while the screen tests call runIndexListing on a
 * prepared Run. Files are written and keys queued or timed beforehand. The order of the keys
 * matters: device, starting entry, a key for the notice, then keys for the polls after the
 * entries. Tests that loop over variants build a new TestPlatform each time, so their paper does
 * not mix.
 */
#include "index_listing/index_listing.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "index_listing/index_entry_file.h"
#include "support/fault_injection.h"
#include "support/index_files.h"
#include "support/master_records.h"
#include "support/test_run.h"
#include "support/case_name.h"

namespace addrlist {
namespace {

using test_support::indexRecord;
using test_support::indexRecords;
using test_support::placed;
using test_support::ProgramRun;
using test_support::rowsAfterLines;
using test_support::RunFixture;
using test_support::screenRows;
using test_support::screenShows;
using test_support::TestPlatform;

// The heading adds a hyphen after the title, so 79 characters make a line of exactly 80 columns.
const std::string kTitle = "SORTED NAMES OF THE SALES OFFICE" + std::string(47, ' ');  // 79 characters
constexpr std::size_t kKeyWidth = 25;

// Each pair is a column and the text that begins there; the date's 15 characters from column 66
// end in column 80. The date is written out, so the tests need a platform clock that stands at
// that day.
std::string printerHeading() {
  return placed({{1, "OPTION-#12. SORTED-NAME INDEX-FILE ENTRIES ON DISK "}, {66, "DATE/12-22-2026"}}) + "\n" + kTitle + "-\n" +
         placed({{1, "NAME-INDEX"}, {30, "REL.REC.NO."}}) + "\n" +
         placed({{1, std::string(27, '-')}, {30, std::string(11, '-')}}) + "\n";
}

const std::vector<std::string> kScreenHeading = {
    placed({{1, "OPTION-#12. SORTED-NAME INDEX-FILE ENTRIES ON DISK"}, {66, "DATE/12-22-2026"}}), kTitle + "-",
    placed({{1, "NAME-INDEX"}, {30, "REL.REC.NO."}}), placed({{1, std::string(27, '-')}, {30, std::string(11, '-')}})};

// An entry line of a 25-byte key as printed: the key with its blanks, the
// number at column 35.
std::string entryLine(int number, const std::string& key) {
  std::string stored = key;
  stored.resize(kKeyWidth, ' ');
  // The number form has a blank in front and one behind, so the first digit stands in column 36.
  // For key A and number 1 the line is A, 33 blanks and then " 1 ".
  return placed({{1, stored}, {35, " " + std::to_string(number) + " "}}) + "\n";
}

std::vector<std::string> numberedNames(int count) {
  std::vector<std::string> names;
  for (int i = 1; i <= count; ++i) names.push_back("NAME " + std::string(i < 10 ? "0" : "") + std::to_string(i));
  return names;
}

std::vector<std::pair<int, std::string>> numbered(int first, int last) {
  std::vector<std::pair<int, std::string>> lines;
  // Names are made from 1 up to last and then picked by number, so numbered(5, 10) begins with
  // entry 5 and NAME 05, as a listing started at 5 must.
  const auto names = numberedNames(last);
  for (int i = first; i <= last; ++i) lines.emplace_back(i, names[static_cast<std::size_t>(i - 1)]);
  return lines;
}

template <class... Parts>
std::vector<std::string> joined(const Parts&... parts) {
  std::vector<std::string> all;
  (all.insert(all.end(), parts.begin(), parts.end()), ...);
  return all;
}

// The whole program over option 12, with the index header file and the
// entry file in the test folder.
class IndexListingTest : public ::testing::Test {
 protected:
  void writeIndex(const std::string& header, const std::string& entries) {
    p.folder.write("index.hdr", header);
    p.folder.write("index.dat", entries);
  }
  // Runs with keys typed ahead of the run; keys that are to come later
  // are scheduled before.
  int run(const std::string& keys) {
    p.terminal.type(keys);
    // The values that an earlier run left, which the header replaces.
    return program.start(nlohmann::json({{"contextPresent", 1},
                                         {"optionNumber", 12},
                                         {"headingText", kTitle},
                                         {"indexKeyLength", 99},
                                         {"entryCount", 99},
                                         {"indexHeaderFileName", p.folder.path("index.hdr")},
                                         {"indexFileName", p.folder.path("index.dat")}})
                             .dump());
  }
  // Parses the context that the program left at its end, so it can be used only after run.
  nlohmann::json handedBack() const { return nlohmann::json::parse(p.transfer.contextHandedOver); }
  // Declared before program, which is built on it: members are constructed in this order and
  // destroyed in the reverse.
  TestPlatform p;
  ProgramRun program{p};
};

// Characters 1 to 3 hold " 25", 4 to 6 are not read, 7 to 12 hold "   120";
// the second line is not read either.
const std::string kHeader = " 25999   120\n 99   999\n";

// One pair of index files and what its listing must give. In each row of the table below, the
// start entry handed back is one more than the last number listed: it names the entry at which the
// listing stopped.
struct IndexFileCase {
  const char* name;
  std::string header;
  std::vector<std::string> keys;
  std::string startAnswer;
  std::vector<std::pair<int, std::string>> listed;
  float startEntryHandedBack;
  float entryCountHandedBack;
};

// Failures name the case rather than dump its bytes.
void PrintTo(const IndexFileCase& c, std::ostream* out) { *out << c.name; }

std::vector<std::string> withKeys(std::vector<std::string> keys, const std::vector<std::string>& more) {
  keys.insert(keys.end(), more.begin(), more.end());
  return keys;
}

// The rows fix what ends a listing: asterisks through all 25 bytes of a key, a record of zero
// bytes, a key beginning with byte 26, the end of the file, or eight leading blanks in an entry
// whose number has reached the header's count. With a count of 3, the third entry, eight blanks
// and LATE, ends the listing; with a count of 5 it is printed. Seven blanks do not end it. Nor
// does the count alone: with a count of 2, entries 3 and 4 are still listed.
const std::vector<IndexFileCase> kIndexFiles = {
    {"AnAsteriskRecordEndsTheListingWhateverTheCount", kHeader,
     withKeys(numberedNames(10), {std::string(25, '*'), "AFTER THE END"}), "0", numbered(1, 10), 11, 120},
    {"StartingEntryOneAlsoBeginsWithEntry1", kHeader, withKeys(numberedNames(10), {std::string(25, '*')}), "1",
     numbered(1, 10), 11, 120},
    {"StartingEntryFiveBeginsWithEntry5", kHeader, withKeys(numberedNames(10), {std::string(25, '*')}), "5",
     numbered(5, 10), 11, 120},
    {"TwentyFourAsterisksAndABlankAreAnEntry", kHeader, {"A", std::string(24, '*'), "B"}, "0",
     {{1, "A"}, {2, std::string(24, '*')}, {3, "B"}}, 4, 120},
    {"ARecordOfZeroBytesEndsTheListing", kHeader, {"A", "B", std::string(25, '\0'), "C"}, "0", {{1, "A"}, {2, "B"}}, 3, 120},
    {"AnEntryFileThatSimplyEndsEndsTheListing", kHeader, {"A", "B", "C", "D"}, "0",
     {{1, "A"}, {2, "B"}, {3, "C"}, {4, "D"}}, 5, 120},
    {"EightBlanksBelowTheEntryCountAreListed", " 25      5\n", {"A", "B", "        LATE", "D"}, "0",
     {{1, "A"}, {2, "B"}, {3, "        LATE"}, {4, "D"}}, 5, 5},
    {"EightBlanksAtTheEntryCountEndTheListing", " 25      3\n", {"A", "B", "        LATE", "D"}, "0", {{1, "A"}, {2, "B"}}, 3, 3},
    {"EntriesPastTheCountAreListedUntilEightBlanks", " 25      2\n", {"A", "B", "C", "       SEVEN", "        X", "E"}, "0",
     {{1, "A"}, {2, "B"}, {3, "C"}, {4, "       SEVEN"}}, 5, 2},
    {"AKeyBeginningWithByte26EndsTheListing", kHeader, {"A", "\x1a" "B", "C"}, "0", {{1, "A"}}, 2, 120},
    {"AHeaderLineTooShortForTheCountGivesCount0", " 25\n", {"A", "        B"}, "0", {{1, "A"}}, 2, 0},
    // A negative count means none, so the starting entry 0 can be given.
    {"ANegativeCountGivesCount0", " 25     -580\n", {"A", "B", "        C"}, "0", {{1, "A"}, {2, "B"}}, 3, 0},
    {"AFractionInTheCountIsDropped", " 25     2.75\n", {"A", "B", "        C", "D"}, "0", {{1, "A"}, {2, "B"}}, 3, 2},
};

// IndexListingTest is a gtest Test already, so only WithParamInterface is added; TestWithParam
// would bring in a second Test base.
class IndexFileTableTest : public IndexListingTest, public ::testing::WithParamInterface<IndexFileCase> {};

TEST_P(IndexFileTableTest, PrintsTheEntriesUpToTheEndOfTheIndex) {
  const IndexFileCase& c = GetParam();
  writeIndex(c.header, indexRecords(c.keys, kKeyWidth));
  run("80\r" + c.startAnswer + "\r ");
  std::string expected = printerHeading();
  for (const auto& [number, key] : c.listed) expected += entryLine(number, key);
  EXPECT_EQ(p.printerPort.bytes(), expected + "\f");
  EXPECT_EQ(handedBack()["startEntry"], c.startEntryHandedBack);
  EXPECT_EQ(handedBack()["indexKeyLength"], 25);
  EXPECT_EQ(handedBack()["entryCount"], c.entryCountHandedBack);
  EXPECT_EQ(p.transfer.program, "MENU");
}

INSTANTIATE_TEST_SUITE_P(IndexFiles, IndexFileTableTest, ::testing::ValuesIn(kIndexFiles),
                         test_support::byCaseName);

// A print command's job is titled after the option (the index has no
// formats).
TEST_F(IndexListingTest, ThePrintJobIsTitledOption12) {
  writeIndex(kHeader, indexRecords(numberedNames(5), kKeyWidth));
  run("80\r0\r ");
  EXPECT_EQ(p.printerPort.jobTitle(), "addrlist option 12");
}

TEST_F(IndexListingTest, SixtyEntriesFollowOneHeadingWithoutPageBreaksAndOneFormFeedAtTheEnd) {
  // Four heading lines and 60 entries make 64 lines with one form feed behind them. No asterisk
  // record follows the entries, so here the end of the file ends the listing, and 61 is handed
  // back.
  std::string expected = printerHeading();
  for (const auto& [number, key] : numbered(1, 60)) expected += entryLine(number, key);
  expected += "\f";
  // Line 1 of the heading ends in column 80: the 80-column printer ends it
  // there, the 132-column printer with a line end; the paper is the same.
  for (const char* width : {"80", "132"}) {
    TestPlatform platform;
    platform.folder.write("index.hdr", " 25     60\n");
    platform.folder.write("index.dat", indexRecords(numberedNames(60), kKeyWidth));
    platform.terminal.type(std::string(width) + "\r0\r ");
    ProgramRun whole(platform);
    whole.start(nlohmann::json({{"contextPresent", 1},
                                {"optionNumber", 12},
                                {"headingText", kTitle},
                                {"indexHeaderFileName", platform.folder.path("index.hdr")},
                                {"indexFileName", platform.folder.path("index.dat")}})
                    .dump());
    EXPECT_EQ(platform.printerPort.bytes(), expected) << width;
    EXPECT_EQ(nlohmann::json::parse(platform.transfer.contextHandedOver)["startEntry"], 61) << width;
  }
}

TEST_F(IndexListingTest, AShortTitleLineStandsOnALineOfItsOwnOnTheWidePrinter) {
  writeIndex(kHeader, indexRecords({"A"}, kKeyWidth));
  p.terminal.type("132\r0\r ");
  // Started directly, as run always gives the 79-character title. With SHORT the second line is
  // six characters and gets its line end at once, without blanks up to column 80.
  program.start(nlohmann::json({{"contextPresent", 1},
                                {"optionNumber", 12},
                                {"headingText", "SHORT"},
                                {"indexHeaderFileName", p.folder.path("index.hdr")},
                                {"indexFileName", p.folder.path("index.dat")}})
                    .dump());
  EXPECT_EQ(p.printerPort.bytes(),
            placed({{1, "OPTION-#12. SORTED-NAME INDEX-FILE ENTRIES ON DISK "}, {66, "DATE/12-22-2026"}}) + "\nSHORT-\n" +
                placed({{1, "NAME-INDEX"}, {30, "REL.REC.NO."}}) + "\n" +
                placed({{1, std::string(27, '-')}, {30, std::string(11, '-')}}) + "\n" + entryLine(1, "A") + "\f");
}

TEST_F(IndexListingTest, KeysArePrintedAsStoredWithoutNameKeyConversion) {
  // Bytes 9, 168 and 6 are what a coded name key holds; each is printed as
  // its code page 437 glyph.
  writeIndex(kHeader, indexRecords({"SMIT\x09JOH\xa8" "A", "DO\x06JAN\x06"}, kKeyWidth));
  run("80\r0\r ");
  // Each glyph counts as one column though it takes several bytes in UTF-8. The first key has 10
  // characters, so 15 blanks fill it to 25 and 9 more reach column 34; the second has 7 and needs
  // 18.
  const std::string expected = printerHeading() +  //
                               "SMIT\u25cbJOH\u00bfA" + std::string(15 + 9, ' ') + " 1 \n" +
                               "DO\u2660JAN\u2660" + std::string(18 + 9, ' ') + " 2 \n" + "\f";
  EXPECT_EQ(p.printerPort.bytes(), expected);
}

// The number stands at column 35 after a key of up to 34 bytes, one blank
// after a longer key.
TEST_F(IndexListingTest, TheNumberFollowsAtColumn35OrOneBlankAfterALongerKey) {
  // The key length is characters 1 to 3 of the header, rounded to the nearest whole number: 0.5
  // gives 1 and 2.6 gives 3. A 34-byte key ends just before column 35 and the number follows at
  // once; a 35-byte key reaches that column, so a blank is put between it and the number's own
  // leading blank.
  const struct {
    std::string header;
    std::size_t keyWidth;
    std::string line;
  } cases[] = {
      {"0.5      1\n", 1, "A" + std::string(33, ' ') + " 1 \n"},
      {"2.6      1\n", 3, "A" + std::string(33, ' ') + " 1 \n"},
      {" 34      1\n", 34, "A" + std::string(33, ' ') + " 1 \n"},
      {" 35      1\n", 35, "A" + std::string(34, ' ') + "  1 \n"},
      {" 40      1\n", 40, "A" + std::string(39, ' ') + "  1 \n"},
  };
  for (const auto& c : cases) {
    TestPlatform platform;
    platform.folder.write("index.hdr", c.header);
    // Two records: the second one would be misread with a wrong length.
    platform.folder.write("index.dat", indexRecord("A", c.keyWidth) + std::string(c.keyWidth, '*') + "\x01\x02\x03\x04");
    platform.terminal.type("80\r0\r ");
    ProgramRun whole(platform);
    whole.start(nlohmann::json({{"contextPresent", 1},
                                {"optionNumber", 12},
                                {"headingText", kTitle},
                                {"indexHeaderFileName", platform.folder.path("index.hdr")},
                                {"indexFileName", platform.folder.path("index.dat")}})
                    .dump());
    EXPECT_EQ(platform.printerPort.bytes(), printerHeading() + c.line + "\f") << c.header;
  }
}

TEST_F(IndexListingTest, AStopAndResumeOnThePrinterLeavesNoMarkOnThePaper) {
  writeIndex(kHeader, indexRecords(withKeys(numberedNames(5), {std::string(25, '*')}), kKeyWidth));
  std::string paperWhileStopped;
  // The callback looks at the screen when the program waits for a key. The test for empty keeps
  // the first copy of the paper, taken at the stop, from being overwritten by a later one.
  p.terminal.onWait([&] {
    if (paperWhileStopped.empty() && screenShows(p, "PRINTING STOPPED.")) paperWhileStopped = p.printerPort.bytes();
  });
  // The poll after entry 2 takes the S; P comes while the listing waits.
  p.terminal.type("80\r0\r xS");
  p.terminal.typeLater(Key::ofByte('p'), std::chrono::seconds(1));
  run("");
  std::string expected = printerHeading();
  for (const auto& [number, key] : numbered(1, 5)) expected += entryLine(number, key);
  EXPECT_EQ(p.printerPort.bytes(), expected + "\f");
  // The stop text must stand on the screen alone: at that moment the paper held the heading and
  // two entries.
  EXPECT_EQ(paperWhileStopped, printerHeading() + entryLine(1, "NAME 01") + entryLine(2, "NAME 02"));
  EXPECT_TRUE(p.terminal.allKeysTaken());
}

TEST_F(IndexListingTest, ReturnKeyOnThePrinterEjectsThePageAndHandsBackTheLastEntryRead) {
  writeIndex(kHeader, indexRecords(numberedNames(5), kKeyWidth));
  // The poll after entry 1 drops the x, the poll after entry 2 takes the R.
  run("80\r0\r xR");
  EXPECT_EQ(p.printerPort.bytes(), printerHeading() + entryLine(1, "NAME 01") + entryLine(2, "NAME 02") + "\f");
  // Leaving with R hands back the entry just printed, 2, not the one after it as a listing that
  // reaches the end of the index does.
  EXPECT_EQ(handedBack()["startEntry"], 2);
}

// Entry numbers of eight digits and more are written whole, between the
// number form's blanks. The header's count of 2e7 (twenty million) fits
// its six characters; the entry file is sparse, its entries beginning just
// below ten million.
TEST_F(IndexListingTest, EntryNumbersFromTenMillionOnAreWrittenWhole) {
  constexpr std::uint64_t kFirst = 9'999'999;
  const std::vector<std::string> keys = {"NINE MILLION", "TEN MILLION", "TEN MILLION AND ONE", std::string(25, '*')};
  std::vector<std::pair<std::uint64_t, std::string>> records;
  for (std::size_t i = 0; i < keys.size(); ++i) {
    // A record is the 25-byte key and 4 bytes more, 29 in all, and entry n begins at (n - 1) * 29.
    // The first one here is entry 9,999,999 at offset 289,999,942; the offsets before it hold no
    // records.
    records.emplace_back((kFirst - 1 + i) * (kKeyWidth + 4), indexRecord(keys[i], kKeyWidth));
  }
  p.folder.write("index.hdr", " 25      2e7\n");
  p.folder.writeSparse("index.dat", (kFirst - 1 + keys.size()) * (kKeyWidth + 4), records);
  run("80\r9999999\r ");
  EXPECT_EQ(p.printerPort.bytes(), printerHeading() + entryLine(9'999'999, keys[0]) + entryLine(10'000'000, keys[1]) +
                                       entryLine(10'000'001, keys[2]) + "\f");
  EXPECT_EQ(handedBack()["startEntry"], 10'000'002);
  EXPECT_EQ(handedBack()["entryCount"], 20'000'000);
}

TEST_F(IndexListingTest, AnUnreadableKeyLengthIsReportedAsAMissingHeaderFile) {
  // None of these gives a length from 1 to 255: 0 and -25 are too low, 0.4 rounds to 0, 256 is one
  // too high, and the empty line and ABC hold no number.
  for (const std::string header : {"  0    120\n", "-25    120\n", "0.4    120\n", "256    120\n", "\n", "ABC    120\n"}) {
    TestPlatform platform;
    platform.folder.write("index.hdr", header);
    platform.folder.write("index.dat", indexRecords(numberedNames(3), kKeyWidth));
    bool reported = false;
    bool askedForTheStart = false;
    platform.terminal.onWait([&] {
      if (platform.row(1).starts_with(" A NECESSARY FILE IS MISSING. CANNOT PROCEED.") &&
          platform.row(2).starts_with(" PERFORMING OPTION-#-3, THEN RETURN TO PERFORM THIS OPTION-#-12, AGAIN.")) {
        reported = true;
      }
      if (platform.row(1).starts_with("ENTER THE NUMBER OF THE ENTRY")) askedForTheStart = true;
    });
    // The key comes once the report waits for it.
    platform.terminal.type("80\r");
    platform.terminal.typeLater(Key::ofByte('x'), std::chrono::seconds(1));
    ProgramRun whole(platform);
    whole.start(nlohmann::json({{"contextPresent", 1},
                                {"optionNumber", 12},
                                {"fileMissing", 0},
                                {"indexHeaderFileName", platform.folder.path("index.hdr")},
                                {"indexFileName", platform.folder.path("index.dat")}})
                    .dump());
    EXPECT_TRUE(reported) << header;
    EXPECT_FALSE(askedForTheStart) << header;
    EXPECT_EQ(platform.printerPort.bytes(), "") << header;
    EXPECT_EQ(platform.transfer.program, "MENU") << header;
    // The flag keeps the 0 it was given, although the report on the screen is the one for a
    // missing file.
    EXPECT_EQ(nlohmann::json::parse(platform.transfer.contextHandedOver)["fileMissing"], 0) << header;
    // Nothing is deleted: the header file has content.
    EXPECT_EQ(platform.folder.read("index.hdr"), header);
    // The screen cannot say why; the standard error says it at the end.
    ASSERT_EQ(whole.run->endNotes.size(), 1u) << header;
    EXPECT_EQ(whole.run->endNotes[0].find(platform.folder.path("index.hdr") + ": the index key length "), 0u)
        << whole.run->endNotes[0];
    EXPECT_TRUE(whole.run->endNotes[0].ends_with(" is not from 1 to 255")) << whole.run->endNotes[0];
  }
}

TEST(IndexKeyWidthTest, IsTheNearestWholeNumberFrom1To255) {
  // The bounds lie at the halves: 0.5 rounds up to 1 and 255.4 down to 255, while 0.49 and 255.5
  // would give 0 and 256 and so have no width. 3.0e38 is beyond what std::size_t holds, so the
  // range must be tested before the conversion, which C++ leaves undefined for such a value.
  const std::pair<float, std::optional<std::size_t>> cases[] = {
      {0.0f, std::nullopt}, {0.49f, std::nullopt}, {0.5f, 1u},    {1.0f, 1u},   {25.4f, 25u},
      {25.5f, 26u},         {255.0f, 255u},        {255.4f, 255u}, {255.5f, std::nullopt},
      {-1.0f, std::nullopt}, {3.0e38f, std::nullopt},
  };
  for (const auto& [keyLength, width] : cases) EXPECT_EQ(indexKeyWidth(keyLength), width) << keyLength;
}

// The screen listing, from the device dialog to the return prompt.
class IndexScreenTest : public RunFixture, public ::testing::Test {
 protected:
  void SetUp() override {
    p.folder.write("index.hdr", kHeader);
    // The literal is split before A, because A is a hex digit and would otherwise become part of
    // the \xa8 escape.
    p.folder.write("index.dat", indexRecords({"SMIT\x09JOH\xa8" "A", "ACME HARDWARE", "DOE JANE", std::string(25, '*')}, kKeyWidth));
    run.context.indexHeaderFileName = p.folder.path("index.hdr");
    run.context.indexFileName = p.folder.path("index.dat");
    run.context.headingText = kTitle;
  }
};

const std::vector<std::string> kEntries = {placed({{1, "SMIT\x09JOH\xa8" "A"}, {35, " 1"}}), placed({{1, "ACME HARDWARE"}, {35, " 2"}}),
                                           placed({{1, "DOE JANE"}, {35, " 3"}})};
const std::vector<std::string> kReturnPrompt = {"", "", "PRESS  ANY  KEY TO RETURN TO THE MAIN-MENU."};

TEST_F(IndexScreenTest, TheHeadingThenOneLinePerEntryThenTheReturnPrompt) {
  p.terminal.type("S\r0\r ");
  // The last key is timed to come at the return prompt; typed ahead, it would be taken by the poll
  // after an entry.
  p.terminal.typeLater(Key::ofByte('k'), std::chrono::seconds(1));
  EXPECT_EQ(leaveOf([&] { runIndexListing(run); }), false);
  EXPECT_EQ(screenRows(p.screen), rowsAfterLines(joined(kScreenHeading, kEntries, kReturnPrompt)));
  EXPECT_EQ(p.screen.rowText(1).substr(65, 5), "DATE/");
  for (int column : {1, 50, 66, 80}) EXPECT_EQ(p.screen.cell(1, column).foreground, 14) << column;
  EXPECT_EQ(p.screen.cell(2, 1).foreground, 14);
  EXPECT_EQ(p.screen.cell(3, 1).foreground, 7);
  EXPECT_EQ(p.screen.cell(4, 30).foreground, 7);
  EXPECT_EQ(p.screen.cell(5, 1).foreground, 7);
  // The key's bytes stand on the screen as stored; the renderer draws each
  // as its glyph.
  EXPECT_EQ(p.screen.cell(5, 5).byte, 0x09);
  EXPECT_EQ(p.screen.cell(5, 9).byte, 0xa8);
  EXPECT_EQ(run.context.startEntry, 4);
  EXPECT_EQ(run.context.lineWidth, LineWidth::screen);
}

TEST_F(IndexScreenTest, AResumeWritesTheHeadingAgainBelowTheStartingScreen) {
  // The poll after entry 1 takes the S; P and the last key come later.
  p.terminal.type("S\r0\r S");
  // P must come after the stop, and k only at the return prompt, hence the two different times.
  p.terminal.typeLater(Key::ofByte('P'), std::chrono::seconds(1));
  p.terminal.typeLater(Key::ofByte('k'), std::chrono::seconds(2));
  EXPECT_EQ(leaveOf([&] { runIndexListing(run); }), false);
  const std::vector<std::string> stopped = {"", "", "PRINTING STOPPED.", std::string(17, '-'), "PRESS `P' TO RESUME PRINTING.",
                                            "", "PRESS `R' TO RETURN TO THE MAIN-MENU.", "", ""};
  const std::vector<std::string> starting = {"", "", "STARTING THE `PRINT'-OPERATION.", std::string(31, '-'),
                                             "PRESS `S' TO STOP PRINTING.", "", "PRESS `R' TO RETURN TO THE MAIN-MENU.",
                                             "", "", ""};
  // After the resume the listing goes on with entry 2; entry 1 is not written again.
  const std::vector<std::string> first(kEntries.begin(), kEntries.begin() + 1);
  const std::vector<std::string> rest(kEntries.begin() + 1, kEntries.end());
  // The lines in the order written: 4 of heading, 1 entry, 9 of the stop text, 10 of the starting
  // text, 4 of heading again, 2 entries and 3 of the prompt, 33 in all. rowsAfterLines turns them
  // into the rows expected on the screen.
  EXPECT_EQ(screenRows(p.screen), rowsAfterLines(joined(kScreenHeading, first, stopped, starting, kScreenHeading, rest, kReturnPrompt)));
}

}  // namespace
}  // namespace addrlist
