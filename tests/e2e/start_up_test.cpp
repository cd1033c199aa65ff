// The program's ways out, as the user and the menu program see them: the
// silent end without a context, the banner and the hand-over to MENU (after
// a missing-file report or function key 1), and the error when there is no
// MENU to hand over to.
#include <nlohmann/json.hpp>

#include "addrlist_fixture.h"
#include "listing_support.h"
#include "support/case_name.h"

namespace addrlist::e2e {
namespace {



// What the menu program's screen showed before addrlist started.
const std::string kPreviousScreen = "printf 'MAIN-MENU\\n\\nCHOOSE AN OPTION: 11\\n'; ";

Screen screenWith(std::initializer_list<std::pair<int, std::string>> rows) {
  Screen screen = blankScreen();
  for (const auto& [row, text] : rows) screen[static_cast<std::size_t>(row - 1)] = text;
  return screen;
}

Screen bannerScreen() { return screenWith({{13, kBanner}}); }

// Option 11 finds no master data file.
Screen missingMasterScreen() {
  return screenWith({{1, "OPTION-#11. PRINTING ABBREVIATED FORMAT / MASTER-FILE ENTRIES."},
                     {6, " THE MASTER-FILE TO BE PRINTED IS NOT ON DISK."},
                     {9, kReturnPrompt}});
}

// Option 12 finds no index header file.
Screen missingIndexHeaderScreen() {
  return screenWith({{1, " A NECESSARY FILE IS MISSING. CANNOT PROCEED. SUGGEST YOU CREATE THIS FILE BY"},
                     {2, " PERFORMING OPTION-#-3, THEN RETURN TO PERFORM THIS OPTION-#-12, AGAIN."},
                     {4, kReturnPrompt}});
}

// Option 11 asks for the output device; the Enter-key symbol is drawn in
// its code page 437 glyphs.
Screen outputDeviceScreen() {
  return screenWith({{1, "OPTION-#11. PRINTING ABBREVIATED FORMAT / MASTER-FILE ENTRIES."},
                     {5, "   FOR PRINTER-OUTPUT, ENTER THE LINE-WIDTH (`80'/`132')-CHARACTERS"},
                     {7, "or AN `S' FOR OUTPUT TO THE SCREEN:\u25c4\u2500\u2500\u2518"}});
}

bool isDataFileOf(const Json& context, const std::string& name) {
  for (const char* key : {"indexHeaderFileName", "indexFileName", "labelFileName", "masterFileName"}) {
    if (context.value(key, "") == name) return true;
  }
  return false;
}

// Checks that the context file MENU received holds every key of `original`,
// with its value or, for the keys in `written`, the value this run wrote.
void expectHandedBack(const std::optional<std::string>& received, const Json& original, const Json& written) {
  ASSERT_TRUE(received.has_value()) << "MENU received no file";
  const Json handedBack = Json::parse(*received, nullptr, false);
  ASSERT_TRUE(handedBack.is_object()) << *received;
  for (const auto& [key, value] : original.items()) {
    ASSERT_TRUE(handedBack.contains(key)) << key << " is missing from\n" << *received;
    EXPECT_EQ(handedBack.at(key), written.contains(key) ? written.at(key) : value) << key;
  }
}

TEST_F(AddrlistTest, WithoutContextClearsTheScreenAndEnds) {
  installMenu();
  const std::string context = Json{{"contextPresent", 0}, {"optionNumber", 11}}.dump(2);
  writeFile("work/ctx.json", context);

  const auto session =
      startInTmux(kPreviousScreen + thenMarkTheEnd("\"$PROGRAM\" ctx.json 2>\"$OUT/stderr\""));
  ASSERT_TRUE(waitForTheEndMark(*session));

  EXPECT_EQ(describeScreen(session->screen()), describeScreen(blankScreen()));
  EXPECT_EQ(markedExitStatus(*session), 0);
  EXPECT_FALSE(menuStarted());
  EXPECT_EQ(readFile("output/stderr"), "");
  EXPECT_EQ(readFile("work/ctx.json"), context) << "nothing is handed back when MENU is not started";
  EXPECT_EQ(filesIn("work"), std::vector<std::string>{"ctx.json"}) << "no file is opened";
}

struct HandOverCase {
  const char* name;
  int optionNumber;
  // Where the context file is, in the test folder.
  std::string contextFile;
  // How it is named on the command line: relative to the working folder,
  // or, when empty, by its absolute path.
  std::string argument;
  // The missing-file report that the option shows; a key leaves it.
  Screen report;
  // The values that the run writes into the context.
  Json written;
  // The required file that the report is about: an empty one is deleted.
  std::string requiredFile;
};

// Test names and failure messages show a case by its name.
void PrintTo(const HandOverCase& testCase, std::ostream* out) { *out << testCase.name; }

class HandOverTest : public AddrlistTest, public ::testing::WithParamInterface<HandOverCase> {};

TEST_P(HandOverTest, ShowsTheBannerAndStartsMenuWithTheContextHandedBack) {
  const HandOverCase& param = GetParam();
  const std::string argument = param.argument.empty() ? pathOf(param.contextFile).string() : param.argument;
  const std::filesystem::path contextFolder = std::filesystem::path(param.contextFile).parent_path();
  installMenu();
  std::filesystem::create_directories(pathOf(contextFolder.string()));
  const Json original = menuContext(param.optionNumber);
  writeFile(param.contextFile, original.dump(2));
  writeFile("work/" + param.requiredFile, "");

  const auto session = startInTmux(kPreviousScreen + "exec \"$PROGRAM\" " + shellQuoted(argument) +
                                   " 2>\"$OUT/stderr\"");
  ASSERT_TRUE(session->waitForScreen(param.report));
  EXPECT_FALSE(menuStarted()) << "MENU started before the report was answered";
  session->sendText("x");
  ASSERT_TRUE(session->waitUntil([&] { return menuStarted(); }, "MENU to start"));

  // MENU runs now, and the banner is still what the user sees.
  EXPECT_EQ(describeScreen(session->screen()), describeScreen(bannerScreen()));
  EXPECT_FALSE(session->alternateScreenOn());
  EXPECT_TRUE(session->cursorVisible());
  EXPECT_FALSE(session->exited());
  EXPECT_EQ(readFile("output/stderr"), "");

  EXPECT_EQ(menuArguments(), std::vector<std::string>{argument});
  expectHandedBack(menuReceivedFile(), original, param.written);
  EXPECT_FALSE(std::filesystem::exists(pathOf("work/" + param.requiredFile))) << "the empty file is deleted";

  // The context file was replaced in one piece: no temporary file is left
  // beside it.
  std::vector<std::string> besideContext;
  for (const auto& name : filesIn(contextFolder.string())) {
    if (!isDataFileOf(original, name)) besideContext.push_back(name);
  }
  EXPECT_EQ(besideContext, std::vector<std::string>{"ctx.json"});
}

INSTANTIATE_TEST_SUITE_P(
    Options, HandOverTest,
    ::testing::Values(HandOverCase{"Option11", 11, "work/ctx.json", "ctx.json", missingMasterScreen(),
                                   Json{{"fileMissing", 1}}, "MASTER.DAT"},
                      HandOverCase{"Option12InASubfolder", 12, "work/menu/ctx.json", "menu/ctx.json",
                                   missingIndexHeaderScreen(), Json::object(), "NAMES.HDR"},
                      HandOverCase{"Option13ByAbsolutePath", 13, "elsewhere/ctx.json", "", missingIndexHeaderScreen(),
                                   Json::object(), "NAMES.HDR"}),
    test_support::byCaseName);

// Function key 1 leaves the run at once, whichever of its encodings the
// terminal sends. Here it is pressed at the output-device question, so the
// line width handed over decides whether a printer page is ejected first.
struct FunctionKey1Case {
  const char* name;
  // The key as tmux names it, which tmux sends as its own terminal does;
  // or, when empty, `bytes` as they are.
  std::string keyName;
  std::string bytes;
  int lineWidth;
  // What reaches the default printer file.
  std::string printed;
};

// Test names and failure messages show a case by its name.
void PrintTo(const FunctionKey1Case& testCase, std::ostream* out) { *out << testCase.name; }

class FunctionKey1Test : public AddrlistTest, public ::testing::WithParamInterface<FunctionKey1Case> {};

TEST_P(FunctionKey1Test, ReturnsToMenu) {
  const FunctionKey1Case& param = GetParam();
  installMenu();
  Json original = menuContext(11);
  original["lineWidth"] = param.lineWidth;
  writeFile("work/ctx.json", original.dump(2));
  const std::string masterFile(255, ' ');
  writeFile("work/MASTER.DAT", masterFile);

  // Short delay steps, so that the pause after a page eject takes moments.
  const auto session = startInTmux("ADDRLIST_DELAY_STEP_US=1 exec \"$PROGRAM\" ctx.json 2>\"$OUT/stderr\"");
  ASSERT_TRUE(session->waitForScreen(outputDeviceScreen()));
  if (param.keyName.empty()) {
    session->sendBytes(param.bytes);
  } else {
    session->sendKeys({param.keyName});
  }
  ASSERT_TRUE(session->waitUntil([&] { return menuStarted(); }, "MENU to start"));

  EXPECT_EQ(describeScreen(session->screen()), describeScreen(bannerScreen()));
  EXPECT_EQ(readFile("output/stderr"), "");
  EXPECT_EQ(readFile("work/printer.txt").value_or(""), param.printed);
  expectHandedBack(menuReceivedFile(), original, Json::object());
  EXPECT_EQ(readFile("work/MASTER.DAT"), masterFile);
}

INSTANTIATE_TEST_SUITE_P(
    Encodings, FunctionKey1Test,
    ::testing::Values(FunctionKey1Case{"TmuxF1", "F1", "", 0, ""},
                      FunctionKey1Case{"EscOP", "", "\x1bOP", 80, "\f"},
                      FunctionKey1Case{"EscBracket11Tilde", "", "\x1b[11~", 132, "\f"},
                      FunctionKey1Case{"EscBracketBracketA", "", "\x1b[[A", 0, ""}),
    test_support::byCaseName);

TEST_F(AddrlistTest, WithoutMenuOnPathEndsWithError53) {
  for (const char* folder : {"/usr/bin", "/bin"}) {
    ASSERT_FALSE(std::filesystem::exists(std::filesystem::path(folder) / "MENU"))
        << "this machine has a program MENU of its own in " << folder;
  }
  writeFile("work/ctx.json", menuContext(11).dump(2));

  const auto session = startInTmux("exec \"$PROGRAM\" ctx.json 2>\"$OUT/stderr\"");
  ASSERT_TRUE(session->waitForScreen(missingMasterScreen()));
  session->sendText("x");
  ASSERT_TRUE(session->waitUntilExited());

  EXPECT_EQ(session->exitStatus(), 1);
  const std::string stderrText = readFile("output/stderr").value_or("");
  EXPECT_TRUE(stderrText.starts_with("addrlist: error 53: ")) << stderrText;
  EXPECT_TRUE(isOneLine(stderrText)) << stderrText;
}

// Every way out leaves the terminal in the modes it found, with the cursor
// shown and the normal screen in use.
struct WayOutCase {
  const char* name;
  int contextPresent;
  bool menuOnPath;
  // The exit status of addrlist, or -1 when it becomes MENU.
  int exitStatus;
};

// Test names and failure messages show a case by its name.
void PrintTo(const WayOutCase& testCase, std::ostream* out) { *out << testCase.name; }

class TerminalModesTest : public AddrlistTest, public ::testing::WithParamInterface<WayOutCase> {};

TEST_P(TerminalModesTest, AreRestored) {
  const WayOutCase& param = GetParam();
  if (param.menuOnPath) installMenu();
  Json context = menuContext(11);
  context["contextPresent"] = param.contextPresent;
  writeFile("work/ctx.json", context.dump(2));

  // The shell stays after addrlist has ended, also because tmux shows no
  // cursor in a pane whose command has ended.
  const auto session = startInTmux("stty -g > \"$OUT/before\"; " +
                                   thenMarkTheEnd("\"$PROGRAM\" ctx.json 2>\"$OUT/stderr\"", "stty -g > \"$OUT/after\""));
  if (param.contextPresent != 0) {
    // Without a master data file the run ends after one key.
    ASSERT_TRUE(session->waitForScreen(missingMasterScreen()));
    session->sendText("x");
  }
  const auto modesBefore = [&] { return readFile("output/before"); };
  if (param.exitStatus < 0) {
    ASSERT_TRUE(session->waitUntil([&] { return menuStarted(); }, "MENU to start"));
    ASSERT_TRUE(modesBefore().has_value());
    EXPECT_EQ(menuTerminalModes(), modesBefore()) << "the modes that MENU starts with";
  } else {
    ASSERT_TRUE(waitForTheEndMark(*session));
    EXPECT_EQ(markedExitStatus(*session), param.exitStatus) << readFile("output/stderr").value_or("");
    ASSERT_TRUE(modesBefore().has_value());
    EXPECT_EQ(readFile("output/after"), modesBefore());
  }
  EXPECT_TRUE(session->cursorVisible());
  EXPECT_FALSE(session->alternateScreenOn());
}

INSTANTIATE_TEST_SUITE_P(
    WaysOut, TerminalModesTest,
    ::testing::Values(WayOutCase{"WithoutContext", 0, true, 0}, WayOutCase{"WithoutMenuOnPath", 1, false, 1},
                      WayOutCase{"IntoMenu", 1, true, -1}),
    test_support::byCaseName);

}  // namespace
}  // namespace addrlist::e2e
