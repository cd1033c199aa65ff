// A file that an option needs and does not find: the report, the bells, one
// key, and the way back to MENU with what the report set in the context.
#include <chrono>
#include <thread>

#include "addrlist_fixture.h"
#include "listing_support.h"
#include "support/case_name.h"

namespace addrlist::e2e {
namespace {

const std::string kMasterMissing = " THE MASTER-FILE TO BE PRINTED IS NOT ON DISK.";
const std::string kHeaderMissing1 = " A NECESSARY FILE IS MISSING. CANNOT PROCEED. SUGGEST YOU CREATE THIS FILE BY ";
const std::string kHeaderMissing2 = " PERFORMING OPTION-#-3, THEN RETURN TO PERFORM THIS OPTION-#-12, AGAIN.       ";

// How long a report is watched to see that it waits for its key.
constexpr std::chrono::milliseconds kWatch{150};

// The return prompt of the reports in its colours: "PRESS " and the rest in
// bright red, " ANY " in black on white.
void expectReturnPromptColours(const StyledScreen& styled, int row) {
  EXPECT_TRUE(styled.hasStyle(row, 1, 6, colours(12, 0)));
  EXPECT_TRUE(styled.hasStyle(row, 7, 11, colours(0, 7)));
  EXPECT_TRUE(styled.hasStyle(row, 12, static_cast<int>(kReturnPrompt.size()), colours(12, 0)));
}

struct MissingFileCase {
  const char* name;
  int optionNumber;
  // The required file, absent or empty at the start; never there at the end.
  std::string file;
  bool fileIsEmpty;
  int fileMissingHandedOver;
};

void PrintTo(const MissingFileCase& testCase, std::ostream* out) { *out << testCase.name; }

class MissingFileTest : public AddrlistTest, public ::testing::WithParamInterface<MissingFileCase> {
 protected:
  // Starts the option and waits for its report; the report's bells are
  // counted in the copy of everything the program writes.
  std::unique_ptr<TmuxSession> startOption(const Screen& report) {
    const MissingFileCase& param = GetParam();
    installMenu();
    original_ = menuContext(param.optionNumber);
    original_["fileMissing"] = param.fileMissingHandedOver;
    writeFile("work/ctx.json", original_.dump(2));
    if (param.fileIsEmpty) writeFile("work/" + param.file, "");
    auto session = startInTmuxCopyingOutput("exec \"$PROGRAM\" ctx.json 2>\"$OUT/stderr\"", "output/terminal");
    EXPECT_TRUE(session->waitForScreen(report));
    return session;
  }

  // Checks that the report waits for a key, answers it with one key and
  // checks what follows: the banner, the context handed to MENU, the three
  // bells and no file left of the required one.
  void answerAndExpectTheWayBack(const TmuxSession& session, const Json& written) {
    std::this_thread::sleep_for(kWatch);
    EXPECT_FALSE(menuStarted()) << "MENU started before the report was answered";
    session.sendText("k");
    ASSERT_TRUE(session.waitUntil([&] { return menuStarted(); }, "MENU to start"));
    EXPECT_EQ(describeScreen(session.screen()), describeScreen(bannerScreen()));
    EXPECT_EQ(readFile("output/stderr"), "");
    expectHandedBack(menuReceivedFile(), original_, written);
    EXPECT_FALSE(std::filesystem::exists(pathOf("work/" + GetParam().file)));

    // The banner is the last thing the program writes; once it is in the
    // copy, so is everything before it.
    ASSERT_TRUE(session.waitUntil(
        [&] { return readFile("output/terminal").value_or("").find("RETURNING TO MAIN-MENU") != std::string::npos; },
        "the banner in the copy of the output"));
    EXPECT_EQ(occurrences(readFile("output/terminal").value_or(""), "\a"), 3u) << "the bells of the report";
  }

  Json original_;
};

// With NO_COLOR set the report keeps its look in reverse video and blink
// alone: the terminal's own colours everywhere.
TEST_F(AddrlistTest, WithNoColorTheReportIsDrawnInReverseVideoAndBlinkAlone) {
  installMenu();
  writeFile("work/ctx.json", menuContext(11).dump(2));
  setVariable("NO_COLOR", "1");
  const auto session = startInTmux("exec \"$PROGRAM\" ctx.json 2>\"$OUT/stderr\"");
  ASSERT_TRUE(session->waitForScreen(screenWith({{1, kOption11Title}, {6, kMasterMissing}, {9, kReturnPrompt}})));
  const StyledScreen styled = session->styledScreen();
  EXPECT_TRUE(styled.hasStyle(1, 1, static_cast<int>(kOption11Title.size()), noColours(false)));
  EXPECT_TRUE(styled.hasStyle(6, 1, static_cast<int>(kMasterMissing.size()), noColours(true, true)));
  EXPECT_TRUE(styled.hasStyle(9, 1, 6, noColours(false)));
  EXPECT_TRUE(styled.hasStyle(9, 7, 11, noColours(true)));
  EXPECT_TRUE(styled.hasStyle(9, 12, static_cast<int>(kReturnPrompt.size()), noColours(false)));
  session->sendText("k");
  ASSERT_TRUE(session->waitUntil([&] { return menuStarted(); }, "MENU to start"));
}

class MissingMasterFileTest : public MissingFileTest {};

TEST_P(MissingMasterFileTest, IsReportedBelowTheTitleAndSetsFileMissing) {
  const auto session = startOption(screenWith({{1, kOption11Title}, {6, kMasterMissing}, {9, kReturnPrompt}}));
  ASSERT_FALSE(HasFailure());
  const StyledScreen styled = session->styledScreen();
  EXPECT_TRUE(styled.hasStyle(1, 1, static_cast<int>(kOption11Title.size()), colours(14, 0)));
  EXPECT_TRUE(styled.hasStyle(6, 1, static_cast<int>(kMasterMissing.size()), colours(16, 7)));
  EXPECT_EQ(styled.cell(6, static_cast<int>(kMasterMissing.size()) + 1).style, colours(7, 0));
  expectReturnPromptColours(styled, 9);

  answerAndExpectTheWayBack(*session, Json{{"fileMissing", 1}});
}

INSTANTIATE_TEST_SUITE_P(Option11, MissingMasterFileTest,
                         ::testing::Values(MissingFileCase{"Absent", 11, "MASTER.DAT", false, 0},
                                           MissingFileCase{"Empty", 11, "MASTER.DAT", true, 0}),
                         test_support::byCaseName);

class MissingIndexHeaderTest : public MissingFileTest {};

TEST_P(MissingIndexHeaderTest, HasItsOwnBlackOnWhiteScreenAndLeavesFileMissing) {
  const auto session = startOption(screenWith({{1, kHeaderMissing1.substr(0, kHeaderMissing1.size() - 1)},
                                               {2, kHeaderMissing2.substr(0, kHeaderMissing2.size() - 7)},
                                               {4, kReturnPrompt}}));
  ASSERT_FALSE(HasFailure());
  // Both lines are 78 characters long, blanks at their ends included, all
  // in black on white; the two columns after them are not.
  const StyledScreen styled = session->styledScreen();
  for (int row : {1, 2}) {
    EXPECT_TRUE(styled.hasStyle(row, 1, 78, colours(0, 7)));
    for (int column : {79, 80}) {
      EXPECT_NE(styled.cell(row, column).style.background, 7) << "row " << row << ", column " << column;
    }
  }
  expectReturnPromptColours(styled, 4);

  answerAndExpectTheWayBack(*session, Json::object());
  EXPECT_FALSE(std::filesystem::exists(pathOf("work/NAMES.NDX"))) << "the index is not looked at";
}

INSTANTIATE_TEST_SUITE_P(Option12, MissingIndexHeaderTest,
                         ::testing::Values(MissingFileCase{"Absent", 12, "NAMES.HDR", false, 0},
                                           MissingFileCase{"EmptyWithFileMissingHandedOver", 12, "NAMES.HDR", true, 1}),
                         test_support::byCaseName);

// fileMissing is only ever set by the checks, so a 1 handed over ends
// option 11 right after a check that found its file, without a word.
TEST_F(AddrlistTest, FileMissingHandedOverEndsOption11AfterTheCheck) {
  installMenu();
  Json original = menuContext(11);
  original["fileMissing"] = 1;
  writeFile("work/ctx.json", original.dump(2));
  const std::string master = plainRecord('F', "ACME HARDWARE SUPPLY").bytes();
  writeFile("work/MASTER.DAT", master);

  const auto session = startInTmux("exec \"$PROGRAM\" ctx.json 2>\"$OUT/stderr\"");
  ASSERT_TRUE(session->waitUntil([&] { return menuStarted(); }, "MENU to start without a key"));
  EXPECT_EQ(describeScreen(session->screen()), describeScreen(bannerScreen()));
  EXPECT_EQ(readFile("output/stderr"), "");
  expectHandedBack(menuReceivedFile(), original, Json::object());
  EXPECT_EQ(readFile("work/MASTER.DAT"), master);
}

}  // namespace
}  // namespace addrlist::e2e
