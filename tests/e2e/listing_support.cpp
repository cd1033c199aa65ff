/*
 * Shared tools for the listing tests, which drive the program in a terminal and compare what it
 * shows, prints and hands back. Builders make the master records, the label file and the JSON
 * context; setUpListing writes them to the test folder before the program starts. The answer
 * functions then wait for each dialog before they type, and expectHandedBack compares the context
 * that MENU received with the one written at the start. Expected lines are laid out by column in
 * code page 437 and turned into UTF-8 by glyphs last.
 */
#include "listing_support.h"

#include <gtest/gtest.h>

#include <ctime>
#include <map>
#include <tuple>

#include "data/field_labels.h"

namespace addrlist::e2e {

std::string glyphs(const std::string& cp437) {
  static const std::map<unsigned char, std::string> kGlyphs = {{0x8e, "\u00c4"}, {0x99, "\u00d6"}, {0x9a, "\u00dc"},
                                                               {0xb0, "\u2591"}, {0xb1, "\u2592"}, {0xb2, "\u2593"}};
  std::string text;
  for (const char ch : cp437) {
    const auto byte = static_cast<unsigned char>(ch);
    // at throws std::out_of_range for a byte without an entry, so unexpected text ends the test
    // instead of passing through unconverted. That includes line ends and form feeds: add them
    // after the conversion, not before.
    text += byte >= 0x20 && byte < 0x7f ? std::string(1, ch) : kGlyphs.at(byte);
  }
  return text;
}

std::vector<std::string> shown(std::vector<std::string> lines) {
  for (std::string& line : lines) line = glyphs(line);
  return lines;
}

void append(std::vector<std::string>& lines, const std::vector<std::string>& more) {
  lines.insert(lines.end(), more.begin(), more.end());
}

const std::vector<std::string> kStartingScreen = {"",
                                                  "",
                                                  "STARTING THE `PRINT'-OPERATION.",
                                                  std::string(31, '-'),
                                                  "PRESS `S' TO STOP PRINTING.",
                                                  "",
                                                  "PRESS `R' TO RETURN TO THE MAIN-MENU.",
                                                  "",
                                                  "",
                                                  ""};
const std::vector<std::string> kStoppedScreen = {"",
                                                 "",
                                                 "PRINTING STOPPED.",
                                                 std::string(17, '-'),
                                                 "PRESS `P' TO RESUME PRINTING.",
                                                 "",
                                                 "PRESS `R' TO RETURN TO THE MAIN-MENU.",
                                                 "",
                                                 ""};

::testing::AssertionResult answerWhenShown(const TmuxSession& session, int row, const std::string& begins,
                                           const std::string& keys) {
  // Rows count from 1 here and from 0 in the screen vector. Only the beginning of the row is
  // compared, so whatever follows the prompt text does not matter.
  const ::testing::AssertionResult shownThere =
      session.waitUntil([&] { return session.screen()[static_cast<std::size_t>(row - 1)].starts_with(begins); },
                        "row " + std::to_string(row) + " to begin with " + begins);
  // After a timeout nothing is typed, and the failed result carries the reason to the caller.
  if (shownThere) session.sendText(keys);
  return shownThere;
}

::testing::AssertionResult answerTheSetUp(const TmuxSession& session, char format, const std::string& suppression,
                                          const std::string& noticeKeys) {
  // The steps stand in the order in which the dialogs appear. The first three all begin on row 1,
  // so only their text tells them apart. The format and suppression answers are sent without a
  // return; the starting entry needs one.
  for (const auto& [row, begins, keys] :
       std::vector<std::tuple<int, std::string, std::string>>{{1, kFormatQuestion, std::string(1, format)},
                                                              {1, "DO YOU WISH TO SUPPRESS", suppression},
                                                              {1, "ENTER THE NUMBER OF THE ENTRY", "0\r"},
                                                              {12, " OUTPUT WILL BE TO THE", noticeKeys}}) {
    // Stopping at the first dialog that fails to appear keeps later answers from being typed into
    // the wrong one.
    if (::testing::AssertionResult answered = answerWhenShown(session, row, begins, keys); !answered) return answered;
  }
  return ::testing::AssertionSuccess();
}

std::string DialogGlyphs::boxLines(std::size_t count) const {
  std::string lines;
  for (std::size_t i = 0; i < count; ++i) lines += boxLine;
  return lines;
}

Screen screenWith(std::initializer_list<std::pair<int, std::string>> rows) {
  Screen screen = blankScreen();
  for (const auto& [row, text] : rows) {
    std::string& shownRow = screen[static_cast<std::size_t>(row - 1)];
    shownRow = text;
    // For a row of blanks find_last_not_of gives npos, and npos + 1 wraps to 0, so the whole row
    // is erased.
    shownRow.erase(shownRow.find_last_not_of(' ') + 1);
  }
  return screen;
}

Screen bannerScreen() { return screenWith({{13, kBanner}}); }

Screen outputDeviceScreen(const std::string& typed, const DialogGlyphs& glyphs) {
  const std::string question = "or AN `S' FOR OUTPUT TO THE SCREEN:" + glyphs.enterSymbol;
  return screenWith({{1, kOption11Title},
                     {5, "   FOR PRINTER-OUTPUT, ENTER THE LINE-WIDTH (`80'/`132')-CHARACTERS"},
                     {7, typed.empty() ? question : question + std::string(9, ' ') + typed}});
}

Screen lastRows(std::vector<std::string> lines) {
  // The added empty line takes the bottom place, so at most 24 lines of text remain: of 30 lines,
  // 7 to 30 are kept. Shorter lists are filled up to 25 rows.
  lines.emplace_back();
  if (lines.size() > 25) lines.erase(lines.begin(), lines.end() - 25);
  lines.resize(25);
  for (std::string& line : lines) line.erase(line.find_last_not_of(' ') + 1);
  return lines;
}

std::string placed(const std::vector<std::pair<int, std::string>>& pieces) {
  std::string line;
  for (const auto& [column, text] : pieces) {
    // Pieces must come in rising column order. "NAME-INDEX" at 1 and "REL.REC.NO." at 30 give 10
    // characters, blanks up to 29, then the second piece. A piece whose column is already taken is
    // appended directly after the text, not written over it. Columns are counted in bytes, so
    // UTF-8 letters would shift what follows.
    if (line.size() < static_cast<std::size_t>(column - 1)) line.resize(static_cast<std::size_t>(column - 1), ' ');
    line += text;
  }
  return line;
}

std::string padded(std::string text, std::size_t width) {
  text.resize(width, ' ');
  return text;
}

std::string todayText() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  ::localtime_r(&now, &local);
  char text[16];
  std::strftime(text, sizeof text, "%m-%d-%Y", &local);
  return text;
}

RecordBuilder personRecord(const std::string& codedKey, char status) {
  RecordBuilder record;
  record.put(StandardView::entryKind, 'L').put(StandardView::nameKey, codedKey).put(StandardView::entryStatus, status);
  return record;
}

RecordBuilder plainRecord(char kind, const std::string& nameKey, char status) {
  RecordBuilder record;
  record.put(StandardView::entryKind, kind).put(StandardView::nameKey, nameKey).put(StandardView::entryStatus, status);
  return record;
}

std::string joinedRecords(const std::vector<RecordBuilder>& records) {
  std::string bytes;
  // Records follow each other without a separator, and their order in the vector gives their
  // record numbers.
  for (const RecordBuilder& record : records) bytes += record.bytes();
  return bytes;
}

std::string entriesOfEachKind() {
  return joinedRecords({
      personRecord("SMIT\x09JOH\xa8"
                   "A")
          .put(StandardView::areaCode, "212")
          .put(StandardView::phoneNumber, "5551234")
          .put(StandardView::userField1, "FIRST NOTE"),
      plainRecord('F', "ACME HARDWARE SUPPLY").put(StandardView::phoneNumber, "5559876"),
      plainRecord('F', "")
          .put(FiveLineView::freeLine1, "THE REVEREND JAMES WHITTAKER")
          .put(StandardView::layoutMarker, '\x1c'),
  });
}

std::string labelFile(const std::vector<std::string>& labels) {
  RecordBuilder record(kLabelRecordLength);
  // Labels lie 23 positions apart: label 1 at 2, label 2 at 25, label 3 at 48. Counting i from 1
  // also keeps the unsigned subtraction from wrapping.
  for (std::size_t i = 1; i <= labels.size(); ++i) record.put(RecordField{23 * i - 21, kLabelLength}, labels[i - 1]);
  return record.bytes();
}

Json menuContext(int optionNumber) {
  // Many starting values differ from what a run should write, such as lineWidth 0 against 132, so
  // an update that did not happen shows up. The nested menuState holds numbers, text, null and a
  // boolean to check that such data comes back unchanged.
  return Json{
      {"indexKeyLength", 30},
      {"contextPresent", 1},
      {"entryCount", 17},
      {"suppressCount", 2},
      {"masterEntryCount", 16},
      {"optionNumber", optionNumber},
      {"answerKey", "Y"},
      {"startEntry", 5},
      {"fileMissing", 0},
      {"lineWidth", 0},
      {"headingText", "ADDRESS FILE \u00c4RZTE M\u00fcller \u2591\u2592\u2593 \u00df"},
      {"indexHeaderFileName", "NAMES.HDR"},
      {"indexFileName", "NAMES.NDX"},
      {"labelFileName", "LABELS.DAT"},
      {"masterFileName", "MASTER.DAT"},
      {"suppressedFields", {3, 5, 0, 0, 0, 0, 0, 0, 0}},
      {"menuState", {{"lastOption", 3}, {"history", {1, 2.5, {{"note", "kept"}, {"none", nullptr}}}}, {"flag", true}}},
      {"menuVersion", "2.10"},
  };
}

void expectHandedBack(const std::optional<std::string>& received, const Json& original, const Json& written) {
  ASSERT_TRUE(received.has_value()) << "MENU received no file";
  // With exceptions switched off, malformed text gives a discarded value, which the next check
  // reports together with the text received.
  const Json handedBack = Json::parse(*received, nullptr, false);
  ASSERT_TRUE(handedBack.is_object()) << *received;
  for (const auto& [key, value] : original.items()) {
    ASSERT_TRUE(handedBack.contains(key)) << key << " is missing from\n" << *received;
    // A key listed in written must have its new value, and one that is not listed must keep its
    // old one. For example, startEntry goes from 5 to 0 when written says so, while menuVersion
    // stays "2.10".
    EXPECT_EQ(handedBack.at(key), written.contains(key) ? written.at(key) : value) << key;
  }
  for (const auto& [key, value] : handedBack.items()) {
    EXPECT_TRUE(original.contains(key) || written.contains(key)) << key << " was added: " << value.dump();
  }
}

std::size_t occurrences(const std::string& text, const std::string& part) {
  std::size_t count = 0;
  // Matches do not overlap: "aa" occurs twice in "aaaa". The search advances by the length of
  // part, which therefore must not be empty.
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++count;
  return count;
}

std::string fourDigits(int n) {
  // 7 becomes "0007", and 12345 keeps its last four digits, "2345". The remainder also keeps the
  // fill count below from going negative.
  std::string digits = std::to_string(n % 10000);
  return std::string(4 - digits.size(), '0') + digits;
}

void MasterListingTest::setUpListing(const std::string& masterFile, const std::vector<std::string>& labels,
                                     const std::string& title) {
  installMenu();
  writeFile("work/MASTER.DAT", masterFile);
  writeFile("work/LABELS.DAT", labelFile(labels));
  original_ = menuContext(11);
  // The title arrives in code page 437, but JSON text is UTF-8. It is set before the dump so that
  // original_ and ctx.json agree, since expectHandedBack later takes original_ as what the program
  // was given.
  original_["headingText"] = glyphs(title);
  writeFile("work/ctx.json", original_.dump(2));
  setVariable("ADDRLIST_PRINTER", pathOf("output/printer.txt").string());
  setVariable("ADDRLIST_DELAY_STEP_US", "0");
}

}  // namespace addrlist::e2e
