// The command line and the context file: what addrlist says when it is
// started wrongly, and that a context it cannot use is refused without a
// change to the file or the screen.
#include <fcntl.h>
#include <unistd.h>

#include <optional>
#include <regex>

#include "addrlist_fixture.h"
#include "support/case_name.h"

namespace addrlist::e2e {
namespace {

// A shell fragment that runs before the program in the same terminal. It puts known text on the
// screen, so that a program that clears or draws anything is found out.
const std::string kPreviousScreen = "printf 'line one\\nline two\\n'; ";

// The screen that kPreviousScreen leaves when nothing else writes to it: two lines of text and the
// rest blank.
Screen previousScreen() {
  Screen screen = blankScreen();
  screen[0] = "line one";
  screen[1] = "line two";
  return screen;
}

TEST_F(AddrlistTest, WithoutArgumentPrintsUsageAndLeavesTheScreen) {
  installMenu();
  // Standard error goes to a file, so the message itself does not alter the screen that is
  // compared below. The shell in the terminal expands $PROGRAM and $OUT.
  const auto session = startInTmux(kPreviousScreen + thenMarkTheEnd("\"$PROGRAM\" 2>\"$OUT/stderr\""));
  ASSERT_TRUE(waitForTheEndMark(*session));

  EXPECT_EQ(markedExitStatus(*session), 2);
  // A missing file reads as empty text and so fails the comparison instead of throwing. Only the
  // beginning is fixed; more usage lines may follow.
  const std::string stderrText = readFile("output/stderr").value_or("");
  EXPECT_TRUE(stderrText.starts_with("addrlist: no context file was given\nusage: addrlist CONTEXT_FILE\n")) << stderrText;
  EXPECT_EQ(describeScreen(session->screen()), describeScreen(previousScreen()));
  EXPECT_FALSE(menuStarted());
}

// The generator normally takes a folder name as its argument. It runs inside the work folder, so
// an option mistaken for a relative folder name would leave its trace there, where the last check
// looks.
TEST_F(AddrlistTest, TheSampleDataGeneratorTakesHelpAsHelpNotAsAFolder) {
  for (const char* option : {"--help", "-h"}) {
    ChildOptions options;
    options.workingFolder = pathOf("work").string();
    const ChildResult result = runChild({MAKE_SAMPLE_DATA, option}, options);
    EXPECT_EQ(result.status, 0) << option;
    EXPECT_TRUE(result.out.starts_with("usage: make-sample-data DIR\n")) << result.out;
  }
  // An unknown option gets the same usage text as help, but on standard error and with status 2
  // instead of 0.
  ChildOptions options;
  options.workingFolder = pathOf("work").string();
  const ChildResult wrong = runChild({MAKE_SAMPLE_DATA, "--output"}, options);
  EXPECT_EQ(wrong.status, 2);
  EXPECT_TRUE(wrong.err.starts_with("usage: make-sample-data DIR\n")) << wrong.err;
  EXPECT_EQ(filesIn("work"), std::vector<std::string>{}) << "no folder named after an option";
}

TEST(CommandLine, HelpNamesTheFormsTheKeysTheEnvironmentAndTheExitCodes) {
  const ChildResult result = runChild({kAddrlist, "--help"});
  ASSERT_FALSE(result.timedOut);
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(result.err, "");
  EXPECT_TRUE(result.out.starts_with("usage: addrlist CONTEXT_FILE\n")) << result.out;
  for (const char* text : {"--export=csv|vcard", "S stops", "P goes on", "R returns", "F1 returns", "man addrlist"}) {
    EXPECT_NE(result.out.find(text), std::string::npos) << text;
  }
  for (const char* variable : {"ADDRLIST_PRINTER", "ADDRLIST_PRINTER_ENCODING", "ADDRLIST_DELAY_STEP_US", "ADDRLIST_LOG"}) {
    // The word boundaries keep one name from passing for another: an underscore is a word
    // character, so ADDRLIST_PRINTER_ENCODING alone does not satisfy the search for
    // ADDRLIST_PRINTER.
    EXPECT_TRUE(std::regex_search(result.out, std::regex(std::string("\\b") + variable + "\\b"))) << variable;
  }
  // The codes are searched for only from this heading on, because a digit elsewhere in the help
  // would prove nothing.
  const std::size_t exitAt = result.out.find("Exit status");
  ASSERT_NE(exitAt, std::string::npos) << result.out;
  const std::string exitText = result.out.substr(exitAt);
  for (const char* code : {"0", "1", "2", "128\\+N"}) {
    // A code must stand between blanks or line ends: the 1 and the 2 in 128+N do not count as the
    // codes 1 and 2. The plus sign is escaped in the list because it is a regex operator.
    EXPECT_TRUE(std::regex_search(exitText, std::regex(std::string("(^|\\s)") + code + "\\s"))) << "exit code " << code;
  }
}

TEST(CommandLine, HelpOrVersionThatCannotBeWrittenIsAnError) {
  for (const char* option : {"--help", "--version"}) {
    ChildOptions options;
    // /dev/full can be opened for writing, but each write to it fails with "no space left on
    // device". The program must therefore notice a failed write or flush before it exits.
    const int full = ::open("/dev/full", O_WRONLY | O_CLOEXEC);
    ASSERT_GE(full, 0);
    options.stdoutFd = full;
    const ChildResult result = runChild({kAddrlist, option}, options);
    ::close(full);
    EXPECT_EQ(result.status, 1) << option;
    EXPECT_EQ(result.err, "addrlist: cannot write to the standard output: No space left on device\n") << option;
  }
}

TEST(CommandLine, VersionPrintsTheVersion) {
  const ChildResult result = runChild({kAddrlist, "--version"});
  ASSERT_FALSE(result.timedOut);
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(result.err, "");
  // regex_match covers the whole output, so an extra line or a missing line end fails. Both
  // "addrlist 1.2" and "addrlist 1.2.3" would pass.
  EXPECT_TRUE(std::regex_match(result.out, std::regex("addrlist [0-9]+\\.[0-9]+(\\.[0-9]+)?\n"))) << result.out;
}

// Empty content and no content are different cases: "" makes a file of zero bytes, while nullopt
// makes none.
struct MalformedCase {
  const char* name;
  // The file's content, or nothing when there is no file.
  std::optional<std::string> content;
};

// Test names and failure messages show a case by its name.
void PrintTo(const MalformedCase& testCase, std::ostream* out) { *out << testCase.name; }

class MalformedContextTest : public AddrlistTest, public ::testing::WithParamInterface<MalformedCase> {};

// Each case expects status 2, one line that names the file, an untouched screen and no start of
// MENU, whether the file is unreadable as JSON, has a value of the wrong type or is missing.
TEST_P(MalformedContextTest, IsRefusedAndLeftAsItWas) {
  const MalformedCase& param = GetParam();
  installMenu();
  if (param.content) writeFile("work/ctx.json", *param.content);

  const auto session =
      startInTmux(kPreviousScreen + thenMarkTheEnd("\"$PROGRAM\" ctx.json 2>\"$OUT/stderr\""));
  ASSERT_TRUE(waitForTheEndMark(*session));

  EXPECT_EQ(markedExitStatus(*session), 2);
  const std::string stderrText = readFile("output/stderr").value_or("");
  EXPECT_TRUE(isOneLine(stderrText)) << stderrText;
  EXPECT_TRUE(stderrText.starts_with("addrlist: ")) << stderrText;
  EXPECT_NE(stderrText.find("ctx.json"), std::string::npos) << "the message names the file: " << stderrText;
  // Both sides are optionals, so for the missing file this checks that none was made.
  EXPECT_EQ(readFile("work/ctx.json"), param.content);
  // Also catches a temporary file left beside the context.
  EXPECT_EQ(filesIn("work"), param.content ? std::vector<std::string>{"ctx.json"} : std::vector<std::string>{});
  EXPECT_EQ(describeScreen(session->screen()), describeScreen(previousScreen()));
  EXPECT_FALSE(menuStarted());
}

// The cases go from text that is not JSON to valid JSON of the wrong shape. In the nested one, 300
// brackets inside the outer object make 301 levels; they are balanced, so only the depth can be
// the reason to refuse it.
INSTANTIATE_TEST_SUITE_P(
    Contexts, MalformedContextTest,
    ::testing::Values(MalformedCase{"NotJson", "contextPresent: 1\noptionNumber: 11\n"},
                      MalformedCase{"Empty", ""},
                      MalformedCase{"AnArray", "[{\"contextPresent\": 1, \"optionNumber\": 11}]\n"},
                      MalformedCase{"OptionNumberAString", "{\"contextPresent\": 1, \"optionNumber\": \"11\"}\n"},
                      MalformedCase{"HeadingTextANumber", "{\"contextPresent\": 1, \"headingText\": 7}\n"},
                      MalformedCase{"SuppressedFieldsNotAList", "{\"contextPresent\": 1, \"suppressedFields\": 3}\n"},
                      MalformedCase{"SuppressedFieldsHoldingAText",
                                    "{\"contextPresent\": 1, \"suppressedFields\": [1, \"2\"]}\n"},
                      MalformedCase{"NestedDeeperThan256",
                                    "{\"contextPresent\": 1, \"menuState\": " + std::string(300, '[') +
                                        std::string(300, ']') + "}\n"},
                      MalformedCase{"Missing", std::nullopt}),
    test_support::byCaseName);

// A NUL would cut a file name short: the name that the system gets would
// not be the one written.
INSTANTIATE_TEST_SUITE_P(
    FileNames, MalformedContextTest,
    ::testing::Values(MalformedCase{"MasterFileNameHoldingANul",
                                    "{\"contextPresent\": 1, \"optionNumber\": 11, "
                                    "\"masterFileName\": \"MASTER.DAT\\u0000junk\"}\n"},
                      MalformedCase{"IndexFileNameHoldingANul",
                                    "{\"contextPresent\": 1, \"optionNumber\": 12, "
                                    "\"indexFileName\": \"INDEX.DAT\\u0000\"}\n"}),
    test_support::byCaseName);

// A message names files as the context gives them, but shows their control
// bytes escaped: an ESC in a name must not clear the screen or retitle the
// window. Before the terminal is taken (a missing context) and after it is
// given back (a label file in a folder that does not exist: error 53).
TEST_F(AddrlistTest, MessagesShowTheControlBytesOfNamesEscaped) {
  installMenu();
  const std::string hostile = "\x1b[2J\x1b]0;pwned\x07";
  writeFile("work/ctx.json", "{\"contextPresent\": 1, \"optionNumber\": 11, \"labelFileName\": \"\\u001b[2J"
                             "\\u001b]0;pwned\\u0007/x\"}\n");
  const struct {
    const char* name;
    std::string argument;
    int status;
  } cases[] = {{"a missing context", hostile + ".json", 2}, {"a label file that cannot be made", "ctx.json", 1}};
  for (const auto& c : cases) {
    // Quoting is needed because the name holds a semicolon, which would otherwise end the shell
    // command. Each run's redirection empties the stderr file, so the second case does not see the
    // first one's message.
    const auto session = startInTmux(thenMarkTheEnd("\"$PROGRAM\" " + shellQuoted(c.argument) + " 2>\"$OUT/stderr\""));
    ASSERT_TRUE(waitForTheEndMark(*session)) << c.name;
    EXPECT_EQ(markedExitStatus(*session), c.status) << c.name;
    const std::string stderrText = readFile("output/stderr").value_or("");
    EXPECT_TRUE(isOneLine(stderrText)) << c.name << ": " << stderrText;
    // The expected text has real backslashes: the single ESC byte must appear as the four
    // characters \x1b.
    EXPECT_NE(stderrText.find("\\x1b[2J\\x1b]0;pwned\\x07"), std::string::npos) << c.name << ": " << stderrText;
    // The parameter is unsigned so that bytes from 128 up are not taken as negative and counted as
    // below 32.
    EXPECT_EQ(std::count_if(stderrText.begin(), stderrText.end(), [](unsigned char ch) { return ch < 32 || ch == 127; }),
              1)
        << c.name << ": only the line end is a control byte";
  }
}

}  // namespace
}  // namespace addrlist::e2e
