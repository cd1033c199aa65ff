// addrlist runs only on a terminal of at least 80 x 25. Anything else is
// refused before the screen is touched, and the menu program is not started.
#include <fcntl.h>
#include <stdlib.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include "addrlist_fixture.h"
#include "support/case_name.h"

namespace addrlist::e2e {
namespace {

using Json = nlohmann::ordered_json;

const std::string kContext = Json{{"contextPresent", 1}, {"optionNumber", 11}}.dump(2);

class TerminalSizeTest : public AddrlistTest, public ::testing::WithParamInterface<PaneSize> {};

TEST_P(TerminalSizeTest, BelowEightyByTwentyFiveIsRefused) {
  const PaneSize size = GetParam();
  installMenu();
  writeFile("work/ctx.json", kContext);

  const auto session = startInTmux(
      "printf 'line one\\nline two\\n'; " + thenMarkTheEnd("\"$PROGRAM\" ctx.json 2>\"$OUT/stderr\""), size);
  ASSERT_TRUE(waitForTheEndMark(*session));

  EXPECT_EQ(markedExitStatus(*session), 2);
  const std::string stderrText = readFile("output/stderr").value_or("");
  EXPECT_TRUE(isOneLine(stderrText)) << stderrText;
  EXPECT_TRUE(stderrText.starts_with("addrlist: ")) << stderrText;
  EXPECT_NE(stderrText.find("80"), std::string::npos) << "the message names the size needed: " << stderrText;
  EXPECT_NE(stderrText.find("25"), std::string::npos) << "the message names the size needed: " << stderrText;

  Screen untouched = blankScreen(size.rows);
  untouched[0] = "line one";
  untouched[1] = "line two";
  EXPECT_EQ(describeScreen(session->screen()), describeScreen(untouched));
  EXPECT_FALSE(session->alternateScreenOn());
  EXPECT_FALSE(menuStarted());
  EXPECT_EQ(readFile("work/ctx.json"), kContext);
}

INSTANTIATE_TEST_SUITE_P(Sizes, TerminalSizeTest,
                         ::testing::Values(PaneSize{79, 25}, PaneSize{80, 24}),
                         [](const ::testing::TestParamInfo<PaneSize>& paramInfo) {
                           return std::to_string(paramInfo.param.columns) + "x" + std::to_string(paramInfo.param.rows);
                         });

// A pseudo-terminal of 80 x 25 that nobody reads, so that a test can give
// the program a proper terminal on one side and something else on the other.
class PseudoTerminal {
 public:
  PseudoTerminal() {
    controller_ = ::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (controller_ < 0 || ::grantpt(controller_) != 0 || ::unlockpt(controller_) != 0) {
      throw std::runtime_error("cannot open a pseudo-terminal");
    }
    terminal_ = ::open(::ptsname(controller_), O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (terminal_ < 0) throw std::runtime_error("cannot open the pseudo-terminal's terminal side");
    struct winsize size {};
    size.ws_col = 80;
    size.ws_row = 25;
    ::ioctl(terminal_, TIOCSWINSZ, &size);
  }
  ~PseudoTerminal() {
    ::close(terminal_);
    ::close(controller_);
  }
  PseudoTerminal(const PseudoTerminal&) = delete;
  PseudoTerminal& operator=(const PseudoTerminal&) = delete;

  int terminal() const { return terminal_; }

  // Everything written to the terminal side so far.
  std::string written() const {
    ::fcntl(controller_, F_SETFL, ::fcntl(controller_, F_GETFL) | O_NONBLOCK);
    std::string bytes;
    char buffer[4096];
    for (ssize_t n; (n = ::read(controller_, buffer, sizeof buffer)) > 0;) {
      bytes.append(buffer, static_cast<std::size_t>(n));
    }
    return bytes;
  }

 private:
  int controller_ = -1;
  int terminal_ = -1;
};

struct NotATerminalCase {
  const char* name;
  bool stdinIsTerminal;
  bool stdoutIsTerminal;
};

// Test names and failure messages show a case by its name.
void PrintTo(const NotATerminalCase& testCase, std::ostream* out) { *out << testCase.name; }

class NotATerminalTest : public AddrlistTest, public ::testing::WithParamInterface<NotATerminalCase> {};

TEST_P(NotATerminalTest, IsRefused) {
  const NotATerminalCase& param = GetParam();
  installMenu();
  writeFile("work/ctx.json", kContext);
  PseudoTerminal terminal;

  ChildOptions options;
  options.environment = environment();
  options.workingFolder = pathOf("work").string();
  options.stdinFd = param.stdinIsTerminal ? terminal.terminal() : -1;  // else /dev/null
  options.stdoutFd = param.stdoutIsTerminal ? terminal.terminal() : -1;  // else captured
  const ChildResult result = runChild({kAddrlist, "ctx.json"}, options);

  ASSERT_FALSE(result.timedOut);
  EXPECT_EQ(result.status, 2);
  EXPECT_TRUE(isOneLine(result.err)) << result.err;
  EXPECT_TRUE(result.err.starts_with("addrlist: ")) << result.err;
  EXPECT_EQ(result.out, "");
  EXPECT_EQ(terminal.written(), "");
  EXPECT_FALSE(menuStarted());
  EXPECT_EQ(readFile("work/ctx.json"), kContext);
}

INSTANTIATE_TEST_SUITE_P(Sides, NotATerminalTest,
                         ::testing::Values(NotATerminalCase{"StdinFromDevNull", false, true},
                                           NotATerminalCase{"StdoutToAPipe", true, false}),
                         test_support::byCaseName);

}  // namespace
}  // namespace addrlist::e2e
