// Option 11 in format 1, from the first dialog to the hand-over to MENU, as
// a user goes through it: on the printer (a file here), and on the screen
// with the keys that stop, resume and end the listing.
#include <algorithm>
#include <chrono>
#include <sstream>
#include <thread>

#include "addrlist_fixture.h"
#include "data/field_labels.h"
#include "listing_support.h"
#include "support/case_name.h"

namespace addrlist::e2e {
namespace {

// ---------------------------------------------------------------- the data

// The heading text as the menu program keeps it: 79 characters.
const std::string kTitle = padded("BRANCH OFFICE K\x99LN \xb0\xb1\xb2 M\x9aLLER & \x8eRZTE", 79);

const std::string kLabel1 = "Remarks.........(17)";
const std::string kLabel7 = "Customer-No.....(8).";
const std::vector<std::string> kLabels = {kLabel1,
                                          "Miscellaneous-1.(31)",
                                          "Miscellaneous-2.(30)",
                                          "Category-1......(1).",
                                          "Category-2......(1).",
                                          "Category-3......(1).",
                                          kLabel7};

// Seven records: persons and firms, an empty slot, a person of status D,
// a person of an unknown status (listed, not counted), a five-line entry
// and a record of a kind that is passed over. Counted entries: 1, 2, 4, 6.
std::string masterFile() {
  return joinedRecords({
      personRecord("SMIT\x09JOH\xa8"
                   "A")
          .put(StandardView::userField7, "C1001")
          .put(StandardView::areaCode, "212")
          .put(StandardView::phoneNumber, "5551234")
          .put(StandardView::userField1, "FIRST NOTE"),
      plainRecord('F', "M\x9aLLER & S\x99HNE GMBH")
          .put(StandardView::userField7, "C1002")
          .put(StandardView::areaCode, "312")
          .put(StandardView::phoneNumber, "5550000")
          .put(StandardView::userField1, "VENDOR"),
      RecordBuilder(),
      personRecord("DO\x06JAN\x06", 'D').put(StandardView::userField1, "MOVED"),
      personRecord("BAK\x02"
                   "ANN\x02"
                   " ",
                   'X')
          .put(StandardView::phoneNumber, "5559876"),
      plainRecord('F', "")
          .put(FiveLineView::freeLine1, "THE REVEREND JAMES WHITTAKER")
          .put(StandardView::layoutMarker, '\x1c')
          .put(StandardView::userField7, "C1006"),
      plainRecord('Z', "PASSED OVER"),
  });
}
constexpr int kRecords = 7;
constexpr int kCountedEntries = 4;

// The entry lines of the listed records 1, 2, 4, 5 and 6, in code page 437.
const std::vector<std::string> kEntryLines = {
    placed(
        {{1, "    1"}, {8, "SMITH JOHN A"}, {36, "C1001   "}, {46, "(212)-555-1234"}, {62, padded("FIRST NOTE", 17)}}),
    placed({{1, "    2"},
            {8, padded("M\x9aLLER & S\x99HNE GMBH", 25)},
            {36, "C1002   "},
            {46, "(312)-555-0000"},
            {62, padded("VENDOR", 17)}}),
    placed({{1, "    4"}, {8, "DOE JANE  "}, {36, std::string(8, ' ')}, {62, padded("MOVED", 17)}}),
    placed({{1, "    5"},
            {8, "BAKA ANNA  "},
            {36, std::string(8, ' ')},
            {46, "(   )-555-9876"},
            {62, std::string(17, ' ')}}),
    placed({{1, "    6"}, {8, "THE REVEREND JAMES WHITTA"}, {36, "C1006   "}, {62, std::string(17, ' ')}}),
};

// The four lines of the page heading, in code page 437.
std::vector<std::string> pageHeading(int page, const std::string& title, const std::string& label1,
                                     const std::string& label7) {
  return {
      placed({{1, "MASTER-FILE ENTRIES (Opt.11/Format-1)"},
              {48, "DATE/" + todayText()},
              {73, "PAGE-  " + std::to_string(page)}}),
      title + "-",
      placed(
          {{1, "REC-#"}, {13, "NAME/KEY"}, {36, label7.substr(0, 8)}, {49, "PHONE-NO."}, {62, label1.substr(0, 19)}}),
      "-----  " + std::string(27, '-') + " " + std::string(8, '-') + "  " + std::string(14, '-') + "  " +
          std::string(19, '-')};
}
std::vector<std::string> pageHeading(int page) { return pageHeading(page, kTitle, kLabel1, kLabel7); }

std::string summaryLine(int entries) {
  return "THE NUMBER OF ENTRIES IN MASTER-DATA-FILE = " + std::to_string(entries) + " ";
}

// ---------------------------------------------------------------- the dialogs

struct StyleProbe {
  int row;
  int fromColumn;
  int toColumn;
  CellStyle style;
};

// One dialog as it waits for the user: its screen, where the cursor waits
// (when it is shown), a few cells' colours, and the keys that answer it.
struct DialogStep {
  const char* name;
  Screen screen;
  bool checkCursor;
  std::optional<ScreenPosition> visibleCursor;
  std::vector<StyleProbe> styles;
  std::string keys;
};

const std::string kSuppressQuestion = "DO YOU WISH TO SUPPRESS THE PRINTING/DISPLAYING OF ANY FIELD(S)?  (`Y'/`N')";

Screen formatQuestionScreen(const DialogGlyphs& glyphs) {
  const std::string& V = glyphs.boxSide;
  const auto bottom = [&glyphs](std::initializer_list<std::size_t> widths) {
    std::string line = glyphs.boxLowerLeft;
    for (const std::size_t width : widths) line += glyphs.boxLines(width) + glyphs.boxTeeUp;
    line.erase(line.size() - glyphs.boxTeeUp.size());
    return line + glyphs.boxLowerRight;
  };
  const std::string format3Half = V + " NAME " + V + " PHONE-NO. " + V;
  const std::string format3Bottom = bottom({6, 11});
  return screenWith(
      {{1, kFormatQuestion},
       {5, "FORMAT-`1': " + V + " REC-# " + V + " NAME-KEY " + V + kLabel7.substr(0, 17) + V + " PHONE-NO. " + V +
               kLabel1.substr(0, 17) + V},
       {6, std::string(12, ' ') + bottom({7, 10, 17, 11, 17})},
       {9, " or"},
       {11, "FORMAT-`2':"},
       {13, V + " NAME-KEY " + V + " STREET " + V + " CITY " + V + " STATE " + V + " ZIP-CODE " + V + " PHONE-NO. " +
                V + kLabel1.substr(0, 13) + V + " DATE " + V},
       {14, bottom({10, 8, 6, 7, 10, 11, 13, 6})},
       {16, " or"},
       {18, "FORMAT-`3':    " + format3Half + " " + format3Half + "   (2-Column Telephone-"},
       {19, std::string(15, ' ') + format3Bottom + " " + format3Bottom + std::string(11, ' ') + "List)"}});
}

// The dialogs of option 11 from the device question to the notice, for
// format 1 with nothing suppressed from the first entry: `device` answers
// the device question ("80" or "S"), `noticeKeys` are typed at the notice
// (more than one key types ahead into the listing), and the glyphs show as
// `glyphs` says.
std::vector<DialogStep> format1Dialogs(const std::string& device, const std::string& noticeKeys,
                                       const DialogGlyphs& glyphs = kUtf8Glyphs) {
  const std::string deviceName = device == "S" || device == "s" ? "SCREEN. " : "PRINTER. ";
  const std::string notice = " OUTPUT WILL BE TO THE " + deviceName + "PLEASE NOTE MESSAGE IMMEDIATELY PRECEDING.";
  const std::string entries = "(THERE ARE " + std::to_string(kRecords) + " ENTRIES.)";
  Screen noticeScreen = screenWith({{12, notice}, {14, "PRESS  ANY  KEY TO CONTINUE."}});
  for (std::size_t row = 0; row < kStartingScreen.size(); ++row) noticeScreen[row] = kStartingScreen[row];
  return {
      {"output device",
       outputDeviceScreen("", glyphs),
       true,
       std::nullopt,
       {{1, 1, static_cast<int>(kOption11Title.size()), colours(14, 0)}, {7, 1, 39, colours(7, 0)}},
       device + "\r"},
      {"format question",
       formatQuestionScreen(glyphs),
       true,
       ScreenPosition{21, 78},
       {{1, 1, 14, colours(7, 0)},
        {1, 15, 25, colours(0, 7)},
        {5, 1, 12, colours(15, 0)},
        {5, 13, 80, colours(14, 0)},
        {9, 1, 4, colours(16, 7)},
        {13, 1, 80, colours(2, 0)},
        {18, 16, 56, colours(11, 0)},
        {18, 60, 79, colours(7, 0)}},
       "1"},
      {"suppression question",
       screenWith({{1, kSuppressQuestion}}),
       true,
       ScreenPosition{1, 78},
       {{1, 1, 28, colours(6, 0)},
        {1, 29, 47, colours(15, 0)},
        {1, 48, static_cast<int>(kSuppressQuestion.size()), colours(6, 0)}},
       "N"},
      {"starting entry",
       screenWith({{1, "ENTER THE NUMBER OF THE ENTRY(THE POINT) WHERE THE PROCESSING IS TO BEGIN."},
                   {3, entries + "   (ENTERING A `ZERO' MEANS START AT THE BEGINNING.)"},
                   {5, std::string(52, ' ') + glyphs.enterSymbol}}),
       true,
       ScreenPosition{5, 66},
       {{1, 1, 74, colours(10, 0)},
        {3, 1, 11, colours(10, 0)},
        {3, 12, 12, colours(15, 0)},
        {3, 13, static_cast<int>(entries.size()), colours(10, 0)},
        {5, 51, 58, colours(0, 7)}},
       "0\r"},
      {"starting screen and notice",
       noticeScreen,
       false,
       std::nullopt,
       {{3, 1, 31, colours(2, 0)},
        {4, 1, 31, colours(2, 0)},
        {5, 1, 27, colours(7, 0)},
        {12, 1, static_cast<int>(notice.size()), colours(0, 7)},
        {14, 1, 6, colours(12, 0)},
        {14, 7, 11, colours(0, 7)},
        {14, 12, 28, colours(12, 0)}},
       noticeKeys},
  };
}

// Waits for each dialog in turn, checks it and answers it.
void goThrough(const TmuxSession& session, const std::vector<DialogStep>& steps) {
  for (const DialogStep& step : steps) {
    SCOPED_TRACE(step.name);
    ASSERT_TRUE(session.waitForScreen(step.screen));
    if (step.checkCursor) {
      EXPECT_EQ(session.cursorVisible(), step.visibleCursor.has_value());
      if (step.visibleCursor) {
        EXPECT_EQ(session.cursor(), *step.visibleCursor);
      }
    }
    const StyledScreen styled = session.styledScreen();
    for (const StyleProbe& probe : step.styles) {
      EXPECT_TRUE(styled.hasStyle(probe.row, probe.fromColumn, probe.toColumn, probe.style));
    }
    session.sendText(step.keys);
  }
}

// ---------------------------------------------------------------- the tests

class Format1ListingTest : public MasterListingTest {
 protected:
  void SetUp() override {
    MasterListingTest::SetUp();
    setUpListing(masterFile(), kLabels, kTitle);
  }

  std::unique_ptr<TmuxSession> start() const { return startInTmux("exec \"$PROGRAM\" ctx.json 2>\"$OUT/stderr\""); }

  // After the run: the banner while MENU runs.
  void expectTheBannerAndMenu(const TmuxSession& session) {
    ASSERT_TRUE(session.waitUntil([&] { return menuStarted(); }, "MENU to start"));
    EXPECT_EQ(describeScreen(session.screen()), describeScreen(bannerScreen()));
    EXPECT_EQ(readFile("output/stderr"), "");
  }

  // The page of the complete listing, in code page 437 lines.
  static std::vector<std::string> printedLines() {
    std::vector<std::string> lines = pageHeading(1);
    append(lines, kEntryLines);
    append(lines, {"", "", summaryLine(kCountedEntries)});
    return lines;
  }

  // What the answers of the whole run write into the context; the
  // suppressed-field positions of an earlier run stay.
  static Json written(int lineWidth, std::optional<int> masterEntryCount) {
    Json values = {{"lineWidth", lineWidth},
                   {"answerKey", "N"},
                   {"suppressCount", 0},
                   {"startEntry", 0},
                   {"entryCount", kRecords}};
    if (masterEntryCount) values["masterEntryCount"] = *masterEntryCount;
    return values;
  }
};

// Code page 437 lines as the printer writes them, each with its line end.
std::string onPaper(const std::vector<std::string>& lines, bool utf8 = true) {
  std::string text;
  for (const std::string& line : lines) text += (utf8 ? glyphs(line) : line) + (utf8 ? "\n" : "\r\n");
  return text;
}

// A listing's lines on the paper, and the form feed that ejects its page.
std::string printed(const std::vector<std::string>& lines, bool utf8 = true) { return onPaper(lines, utf8) + "\f"; }

// The printer's encoding: its glyphs in UTF-8 with LF (the default), or
// the bytes as they are with CR LF.
struct EncodingCase {
  const char* name;
  std::string variable;  // ADDRLIST_PRINTER_ENCODING, unset when empty
  bool utf8;
};

void PrintTo(const EncodingCase& testCase, std::ostream* out) { *out << testCase.name; }

class Format1PrinterTest : public Format1ListingTest, public ::testing::WithParamInterface<EncodingCase> {};

TEST_P(Format1PrinterTest, EveryDialogThenTheListingOnThePrinter) {
  if (!GetParam().variable.empty()) setVariable("ADDRLIST_PRINTER_ENCODING", GetParam().variable);
  const auto session = start();
  goThrough(*session, format1Dialogs("80", " "));
  ASSERT_FALSE(HasFatalFailure());
  expectTheBannerAndMenu(*session);

  const std::string paper = readFile("output/printer.txt").value_or("");
  EXPECT_EQ(paper, printed(printedLines(), GetParam().utf8));
  EXPECT_TRUE(paper.ends_with("\f"));
  expectHandedBack(menuReceivedFile(), original_, written(80, kCountedEntries));
}

INSTANTIATE_TEST_SUITE_P(Encodings, Format1PrinterTest,
                         ::testing::Values(EncodingCase{"Utf8ByDefault", "", true},
                                           EncodingCase{"Cp437", "cp437", false}),
                         test_support::byCaseName);

// Nothing discards what the user types: all the answers typed before the
// first question is even drawn give the same run.
TEST_F(Format1ListingTest, AnswersTypedAheadOfEveryQuestionGiveTheSameListing) {
  const auto session = startInTmux("sleep 0.2; exec \"$PROGRAM\" ctx.json 2>\"$OUT/stderr\"");
  session->sendText("80\r1N0\r ");
  expectTheBannerAndMenu(*session);
  EXPECT_EQ(readFile("output/printer.txt").value_or(""), printed(printedLines(), true));
  expectHandedBack(menuReceivedFile(), original_, written(80, kCountedEntries));
}

TEST_F(Format1ListingTest, OnTheScreenTheSummaryIsYellowAndAKeyEndsTheListing) {
  const auto session = start();
  goThrough(*session, format1Dialogs("S", " "));
  ASSERT_FALSE(HasFatalFailure());

  std::vector<std::string> lines = pageHeading(1);
  append(lines, kEntryLines);
  append(lines, {"", "", "", summaryLine(kCountedEntries), "", "", kReturnPrompt});
  ASSERT_TRUE(session->waitForScreen(lastRows(shown(lines))));
  const StyledScreen styled = session->styledScreen();
  EXPECT_TRUE(styled.hasStyle(13, 1, static_cast<int>(summaryLine(kCountedEntries).size()), colours(14, 0)));
  EXPECT_TRUE(styled.hasStyle(16, 7, 11, colours(0, 7)));
  EXPECT_FALSE(menuStarted()) << "the listing waits for a key at its end";

  session->sendText("x");
  expectTheBannerAndMenu(*session);
  EXPECT_FALSE(readFile("output/printer.txt").has_value()) << "a screen listing does not touch the printer";
  expectHandedBack(menuReceivedFile(), original_, written(0, kCountedEntries));
}

// Under a locale whose character set is not UTF-8, the Enter symbols of the
// device question and the starting entry and the box lines of the format
// question are drawn as ASCII stand-ins, each dialog in its place. tmux
// itself shows UTF-8, so glyphs sent in UTF-8 would show as they are.
TEST_F(Format1ListingTest, ATerminalThatIsNotUtf8ShowsTheDialogsInAscii) {
  setVariable("LANG", "C");
  setVariable("LC_ALL", "C");
  const auto session = start();
  // R types ahead into the listing, which returns after its first entry.
  goThrough(*session, format1Dialogs("S", " R", kAsciiGlyphs));
  ASSERT_FALSE(HasFatalFailure());
  expectTheBannerAndMenu(*session);
}

// A screen listing stopped with S, resumed with P (the starting screen and
// a fresh page heading come first) and stopped again, then left with R.
// Keys typed at the notice run ahead into the listing, and each poll after
// an entry takes one of them, so the first stop comes after as many
// entries as there are keys before the S.
struct StopResumeCase {
  const char* name;
  std::string noticeKeys;
  // Entry lines on the screen when the listing first stops.
  std::size_t entriesBeforeStop;
  // Pressed while stopped the second time (tmux key names): R or function
  // key 1 at once, or P and then R, which the poll after the next entry
  // takes.
  std::vector<std::string> lastKeys;
};

void PrintTo(const StopResumeCase& testCase, std::ostream* out) { *out << testCase.name; }

class Format1StopResumeTest : public Format1ListingTest, public ::testing::WithParamInterface<StopResumeCase> {};

TEST_P(Format1StopResumeTest, StopsResumesWithAFreshHeadingAndReturns) {
  const StopResumeCase& param = GetParam();
  const auto session = start();
  goThrough(*session, format1Dialogs("S", param.noticeKeys));
  ASSERT_FALSE(HasFatalFailure());

  std::vector<std::string> lines = pageHeading(1);
  lines.insert(lines.end(), kEntryLines.begin(), kEntryLines.begin() + static_cast<long>(param.entriesBeforeStop));
  append(lines, kStoppedScreen);
  ASSERT_TRUE(session->waitForScreen(lastRows(shown(lines)))) << "the first stop";
  EXPECT_FALSE(menuStarted());

  session->sendText("PS");
  append(lines, kStartingScreen);
  append(lines, pageHeading(1));
  lines.push_back(kEntryLines[param.entriesBeforeStop]);
  append(lines, kStoppedScreen);
  ASSERT_TRUE(session->waitForScreen(lastRows(shown(lines)))) << "the second stop";
  // The starting screen is green again, in the middle of the listing: its
  // title is the third of the rows above the heading, the entry, the
  // stopped screen and the cursor's row at the bottom.
  const int startingRow = 25 - static_cast<int>(kStartingScreen.size() + 4 + 1 + kStoppedScreen.size() + 1) + 3;
  EXPECT_TRUE(session->styledScreen().hasStyle(startingRow, 1, 31, colours(2, 0)));
  EXPECT_EQ(session->screen()[static_cast<std::size_t>(startingRow - 1)], kStartingScreen[2]);

  session->sendKeys(param.lastKeys);
  expectTheBannerAndMenu(*session);
  EXPECT_FALSE(readFile("output/printer.txt").has_value());
  // A listing left with R writes no summary and counts nothing.
  expectHandedBack(menuReceivedFile(), original_, written(0, std::nullopt));
}

INSTANTIATE_TEST_SUITE_P(Keys, Format1StopResumeTest,
                         ::testing::Values(StopResumeCase{"SAtOnceThenRWhileStopped", " S", 1, {"R"}},
                                           StopResumeCase{"TwoKeysAheadOfSThenRWhileStopped", " pxS", 3, {"r"}},
                                           StopResumeCase{"SAtOnceThenRWhileRunning", " S", 1, {"P", "r"}},
                                           StopResumeCase{"SAtOnceThenFunctionKey1WhileStopped", " S", 1, {"F1"}}),
                         test_support::byCaseName);

// ---------------------------------------------------------------- pacing

// 300 firms, each on an entry line of its own.
constexpr int kFirms = 300;
constexpr int kEntriesPerPage = 50;

std::string firmName(int n) { return "FIRM NO. " + fourDigits(n); }
std::string firmCustomerNumber(int n) { return "F" + fourDigits(n); }

std::string firmsFile() {
  std::vector<RecordBuilder> records;
  for (int n = 1; n <= kFirms; ++n) {
    records.push_back(plainRecord('F', firmName(n)).put(StandardView::userField7, firmCustomerNumber(n)));
  }
  return joinedRecords(records);
}

std::string firmEntryLine(int n) {
  const std::string number = std::to_string(n);
  return placed({{1, std::string(5 - number.size(), ' ') + number},
                 {8, padded(firmName(n), 25)},
                 {36, padded(firmCustomerNumber(n), 8)},
                 {62, std::string(17, ' ')}});
}

// The lines of the screen listing of the firms up to the entry of record
// `last`: each page of 50 entries under its heading, two empty lines
// before the next heading.
std::vector<std::string> firmListingUpTo(int last) {
  std::vector<std::string> lines = pageHeading(1);
  for (int n = 1; n <= last; ++n) {
    if (n > 1 && (n - 1) % kEntriesPerPage == 0) {
      append(lines, {"", ""});
      append(lines, pageHeading((n - 1) / kEntriesPerPage + 1));
    }
    lines.push_back(firmEntryLine(n));
  }
  return lines;
}

// The record number at the start of a shown entry line, or 0 when the row
// holds none.
int recordNumberOf(const std::string& row) {
  const std::string field = row.substr(0, 5);
  const std::size_t digits = field.find_first_not_of(' ');
  if (field.size() < 5 || digits == std::string::npos ||
      field.find_first_not_of("0123456789", digits) != std::string::npos) {
    return 0;
  }
  return std::stoi(field.substr(digits));
}

// At the default delay step a screen listing pauses after each entry line,
// so S pressed once the listing is under way stops it with only its first
// entries listed: the screen shows them and the stopped screen, and stays
// so. (Without the pause, the 300 lines are listed before the tenth could
// be seen.)
TEST_F(MasterListingTest, AScreenListingAtTheDefaultPaceIsStoppedEarlyWithS) {
  setUpListing(firmsFile(), kLabels, kTitle);
  setVariable("ADDRLIST_DELAY_STEP_US", "500");  // the default, in place of the 0 of setUpListing
  const auto session = startInTmux("exec \"$PROGRAM\" ctx.json 2>\"$OUT/stderr\"");
  ASSERT_TRUE(answerWhenShown(*session, 7, "or AN `S' FOR OUTPUT TO THE SCREEN:", "S\r"));
  ASSERT_TRUE(answerTheSetUp(*session, '1', "N", " "));
  // S once the tenth entry shows, on row 14 below the heading (tmux drops
  // the blanks at the end of the row).
  constexpr int kEntriesBeforeS = 10;
  std::string tenthEntry = firmEntryLine(kEntriesBeforeS);
  tenthEntry.erase(tenthEntry.find_last_not_of(' ') + 1);
  ASSERT_TRUE(session->waitUntil([&] { return session->screen()[4 + kEntriesBeforeS - 1] == tenthEntry; },
                                 "the tenth entry on row 14"));
  session->sendText("S");

  // The row of the last entry listed is the third above the stopped
  // screen's title.
  int last = 0;
  ASSERT_TRUE(session->waitUntil(
      [&] {
        const Screen screen = session->screen();
        const auto title = std::find(screen.begin(), screen.end(), kStoppedScreen[2]);
        if (title - screen.begin() < 3) return false;
        last = recordNumberOf(*(title - 3));
        return last > 0;
      },
      "the stopped screen below an entry line"));
  ASSERT_GE(last, kEntriesBeforeS);
  ASSERT_LT(last, kFirms / 2) << "the listing ran on past half of its entries before it stopped";
  std::vector<std::string> lines = firmListingUpTo(last);
  append(lines, kStoppedScreen);
  const Screen stopped = lastRows(shown(lines));
  ASSERT_TRUE(session->waitForScreen(stopped));
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  EXPECT_EQ(describeScreen(session->screen()), describeScreen(stopped)) << "the listing stays stopped";

  session->sendText("R");
  ASSERT_TRUE(session->waitUntil([&] { return menuStarted(); }, "MENU to start"));
  EXPECT_EQ(describeScreen(session->screen()), describeScreen(bannerScreen()));
  EXPECT_EQ(readFile("output/stderr"), "");
  expectHandedBack(menuReceivedFile(), original_,
                   Json{{"lineWidth", 0}, {"answerKey", "N"}, {"suppressCount", 0}, {"startEntry", 0},
                        {"entryCount", kFirms}});
}

// A printer listing stopped after its first entry: what was printed before
// the stop is on the paper while the listing waits, and the stopped screen
// shows below the notice. Then P goes on without a new heading, so the
// paper is that of a listing never stopped; R and function key 1 leave
// with the page ejected.
struct PrinterStopCase {
  const char* name;
  std::vector<std::string> keysWhileStopped;
  bool listingCompletes;
};

void PrintTo(const PrinterStopCase& testCase, std::ostream* out) { *out << testCase.name; }

class Format1PrinterStopTest : public Format1ListingTest, public ::testing::WithParamInterface<PrinterStopCase> {};

TEST_P(Format1PrinterStopTest, PrintsWhatCameBeforeTheStop) {
  const PrinterStopCase& param = GetParam();
  const auto session = start();
  goThrough(*session, format1Dialogs("80", " S"));
  ASSERT_FALSE(HasFatalFailure());

  std::vector<std::string> screenLines = kStartingScreen;
  append(screenLines, {"", " OUTPUT WILL BE TO THE PRINTER. PLEASE NOTE MESSAGE IMMEDIATELY PRECEDING.", "",
                       "PRESS  ANY  KEY TO CONTINUE."});
  append(screenLines, kStoppedScreen);
  ASSERT_TRUE(session->waitForScreen(lastRows(screenLines)));
  std::vector<std::string> beforeStop = pageHeading(1);
  beforeStop.push_back(kEntryLines[0]);
  EXPECT_TRUE(session->waitUntil([&] { return readFile("output/printer.txt") == onPaper(beforeStop); },
                                 "the heading and the first entry on the paper:\n" + onPaper(beforeStop)))
      << readFile("output/printer.txt").value_or("(no printer file)");
  EXPECT_FALSE(menuStarted());

  session->sendKeys(param.keysWhileStopped);
  expectTheBannerAndMenu(*session);
  if (param.listingCompletes) {
    EXPECT_EQ(readFile("output/printer.txt").value_or(""), printed(printedLines()));
    expectHandedBack(menuReceivedFile(), original_, written(80, kCountedEntries));
  } else {
    EXPECT_EQ(readFile("output/printer.txt").value_or(""), printed(beforeStop));
    expectHandedBack(menuReceivedFile(), original_, written(80, std::nullopt));
  }
}

INSTANTIATE_TEST_SUITE_P(Keys, Format1PrinterStopTest,
                         ::testing::Values(PrinterStopCase{"ResumedWithP", {"p"}, true},
                                           PrinterStopCase{"LeftWithR", {"R"}, false},
                                           PrinterStopCase{"LeftWithFunctionKey1", {"F1"}, false}),
                         test_support::byCaseName);

// ---------------------------------------------------------------- sample data

// The sample data set, printed at 80 columns: a page of 50 entry lines
// after each heading, a form feed after each page, the entries in the order
// of the file, and the count of the entries that are counted.
TEST_F(AddrlistTest, TheSampleFileIsPrintedInPagesOfFiftyEntries) {
  installMenu();
  const ChildResult made = runChild({MAKE_SAMPLE_DATA, pathOf("work").string()});
  ASSERT_EQ(made.status, 0) << made.err;
  const Json original = Json::parse(readFile("work/context.json").value_or(""));
  setVariable("ADDRLIST_PRINTER", pathOf("output/printer.txt").string());
  setVariable("ADDRLIST_DELAY_STEP_US", "0");

  // What the file holds, read from its records: the numbers of the records
  // that are listed (kind L or F), and how many of them count (status A or
  // D).
  const std::string master = readFile("work/" + original.at("masterFileName").get<std::string>()).value_or("");
  ASSERT_EQ(master.size() % kMasterRecordLength, 0u);
  std::vector<int> listed;
  int counted = 0;
  for (std::size_t at = 0; at < master.size(); at += kMasterRecordLength) {
    const char kind = master[at];
    const char status = master[at + StandardView::entryStatus.position - 1];
    if (kind != 'L' && kind != 'F') continue;
    listed.push_back(static_cast<int>(at / kMasterRecordLength) + 1);
    if (status == 'A' || status == 'D') ++counted;
  }
  ASSERT_GT(listed.size(), 100u) << "the sample file fills more than two pages";
  const std::string labels = readFile("work/" + original.at("labelFileName").get<std::string>()).value_or("");
  ASSERT_GE(labels.size(), kLabelRecordLength);
  const auto label = [&](std::size_t i) { return labels.substr(23 * i - 22, kLabelLength); };

  const auto session = startInTmux("exec \"$PROGRAM\" context.json 2>\"$OUT/stderr\"");
  const auto answer = [&](int row, const std::string& begins, const std::string& keys) {
    ASSERT_TRUE(
        session->waitUntil([&] { return session->screen()[static_cast<std::size_t>(row - 1)].starts_with(begins); },
                           "row " + std::to_string(row) + " to begin with " + begins));
    session->sendText(keys);
  };
  answer(7, "or AN `S' FOR OUTPUT TO THE SCREEN:", "80\r");
  answer(1, kFormatQuestion, "1");
  answer(1, "DO YOU WISH TO SUPPRESS", "N");
  answer(1, "ENTER THE NUMBER OF THE ENTRY", "0\r");
  answer(12, " OUTPUT WILL BE TO THE PRINTER.", " ");
  ASSERT_FALSE(HasFatalFailure());
  ASSERT_TRUE(session->waitUntil([&] { return menuStarted(); }, "MENU to start", std::chrono::seconds(20)));
  EXPECT_EQ(readFile("output/stderr"), "");
  expectHandedBack(menuReceivedFile(), original,
                   Json{{"masterEntryCount", counted},
                        {"lineWidth", 80},
                        {"answerKey", "N"},
                        {"suppressCount", 0},
                        {"startEntry", 0},
                        {"entryCount", master.size() / kMasterRecordLength}});

  // The paper, page by page.
  const std::string paper = readFile("output/printer.txt").value_or("");
  ASSERT_TRUE(paper.ends_with("\f"));
  std::vector<std::vector<std::string>> pages;
  std::istringstream sheets(paper.substr(0, paper.size() - 1));
  for (std::string sheet; std::getline(sheets, sheet, '\f');) {
    std::vector<std::string> lines;
    std::istringstream text(sheet);
    for (std::string line; std::getline(text, line);) lines.push_back(line);
    pages.push_back(lines);
  }
  ASSERT_EQ(pages.size(), listed.size() / 50 + 1);
  std::vector<int> printedNumbers;
  for (std::size_t p = 0; p < pages.size(); ++p) {
    SCOPED_TRACE("page " + std::to_string(p + 1));
    const std::vector<std::string>& lines = pages[p];
    const std::vector<std::string> heading =
        pageHeading(static_cast<int>(p + 1), original.at("headingText").get<std::string>(), label(1), label(7));
    ASSERT_GE(lines.size(), heading.size());
    EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + 4), heading);
    const bool last = p + 1 == pages.size();
    const std::size_t entryLines = lines.size() - heading.size() - (last ? 3 : 0);
    EXPECT_EQ(entryLines, last ? listed.size() % 50 : 50u);
    for (std::size_t i = heading.size(); i < heading.size() + entryLines; ++i) {
      printedNumbers.push_back(std::stoi(lines[i].substr(0, 5)));
    }
    if (last) {
      EXPECT_EQ(std::vector<std::string>(lines.end() - 3, lines.end()),
                (std::vector<std::string>{"", "", summaryLine(counted)}));
    }
  }
  EXPECT_EQ(printedNumbers, listed);
}

}  // namespace
}  // namespace addrlist::e2e
