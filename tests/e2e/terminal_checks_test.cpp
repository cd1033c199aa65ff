// addrlist needs a terminal of at least 80 x 25. One that is smaller at the
// start gets the request to enlarge it, as a window made smaller during a
// run does, and the run goes on once it is large enough; function key 1
// and Ctrl-C leave from the request as from the first dialog. Standard
// input or output that is not a terminal is refused before the screen is
// touched, and the menu program is not started.
#include <fcntl.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include "addrlist_fixture.h"
#include "listing_support.h"
#include "support/case_name.h"

namespace addrlist::e2e {
namespace {

using Json = nlohmann::ordered_json;

const std::string kContext = Json{{"contextPresent", 1}, {"optionNumber", 11}}.dump(2);
const std::string kTooSmall = "Please make this window at least 80 x 25.";

// A run of option 11 over a master file of one blank record, started in a
// pane of `size` below two lines of the shell's.
class SmallTerminalTest : public AddrlistTest {
 protected:
  void SetUp() override {
    AddrlistTest::SetUp();
    installMenu();
    writeFile("work/ctx.json", original_.dump(2));
    writeFile("work/MASTER.DAT", std::string(255, ' '));
    setVariable("ADDRLIST_PRINTER", pathOf("output/printer.txt").string());
  }

  std::unique_ptr<TmuxSession> startSmall(PaneSize size) const {
    return startInTmux("printf 'line one\\nline two\\n'; " +
                           thenMarkTheEnd("\"$PROGRAM\" ctx.json 2>\"$OUT/stderr\""), size);
  }

  // The request alone, on a pane of `rows` rows.
  static Screen requestScreen(int rows) {
    Screen screen = blankScreen(rows);
    screen[0] = kTooSmall;
    return screen;
  }

  const Json original_ = menuContext(11);
};

class TerminalSizeTest : public SmallTerminalTest, public ::testing::WithParamInterface<PaneSize> {};

TEST_P(TerminalSizeTest, BelowEightyByTwentyFiveAsksForMoreAndGoesOnOnceLargeEnough) {
  const PaneSize size = GetParam();
  const auto session = startSmall(size);
  ASSERT_TRUE(session->waitForScreen(requestScreen(size.rows))) << "the request in place of the screen";
  EXPECT_FALSE(session->alternateScreenOn());

  session->resize({80, 25});
  ASSERT_TRUE(session->waitForScreen(outputDeviceScreen())) << "the first dialog, drawn whole";
  session->sendText("80\r");
  ASSERT_TRUE(session->waitUntil([&] { return session->screen()[0] == kFormatQuestion; }, "the format question"));

  session->sendKeys({"F1"});
  ASSERT_TRUE(session->waitUntil([&] { return menuStarted(); }, "MENU to start"));
  EXPECT_EQ(readFile("output/stderr"), "");
  expectHandedBack(menuReceivedFile(), original_, Json{{"lineWidth", 80}, {"entryCount", 1}});
}

INSTANTIATE_TEST_SUITE_P(Sizes, TerminalSizeTest, ::testing::Values(PaneSize{79, 25}, PaneSize{80, 24}),
                         [](const ::testing::TestParamInfo<PaneSize>& paramInfo) {
                           return std::to_string(paramInfo.param.columns) + "x" + std::to_string(paramInfo.param.rows);
                         });

// The ways out while the request shows, before anything of the run was
// seen: function key 1 returns to MENU, as it does at the first dialog,
// with the context as it came; Ctrl-C ends the program as the signal does.
TEST_F(SmallTerminalTest, FunctionKey1AtTheRequestReturnsToMenuAsAtTheFirstDialog) {
  const auto session = startSmall({80, 24});
  ASSERT_TRUE(session->waitForScreen(requestScreen(24)));

  session->sendKeys({"F1"});
  ASSERT_TRUE(session->waitUntil([&] { return menuStarted(); }, "MENU to start"));
  EXPECT_EQ(readFile("output/stderr"), "");
  expectHandedBack(menuReceivedFile(), original_, Json::object());
}

TEST_F(SmallTerminalTest, CtrlCAtTheRequestEndsTheProgramAndLeavesTheContextAsItWas) {
  const std::string context = original_.dump(2);
  // Ctrl-C reaches the whole foreground group, so the program is the pane's
  // command itself; the signal tests check the terminal modes after it.
  const auto session = startInTmux("exec \"$PROGRAM\" ctx.json 2>\"$OUT/stderr\"", {79, 25});
  ASSERT_TRUE(session->waitForScreen(requestScreen(25)));

  session->sendKeys({"C-c"});
  ASSERT_TRUE(session->waitUntilExited());
  EXPECT_EQ(session->exitStatus(), 128 + SIGINT);
  EXPECT_EQ(readFile("output/stderr"), "");
  EXPECT_FALSE(menuStarted());
  EXPECT_EQ(readFile("work/ctx.json"), context);
}

// A pseudo-terminal of `size` that nobody reads, so that a test can give
// the program a proper terminal on one side and something else on the
// other, or a terminal that says it has no size.
class PseudoTerminal {
 public:
  explicit PseudoTerminal(PaneSize paneSize) {
    controller_ = ::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (controller_ < 0 || ::grantpt(controller_) != 0 || ::unlockpt(controller_) != 0) {
      throw std::runtime_error("cannot open a pseudo-terminal");
    }
    terminal_ = ::open(::ptsname(controller_), O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (terminal_ < 0) throw std::runtime_error("cannot open the pseudo-terminal's terminal side");
    struct winsize size {};
    size.ws_col = static_cast<unsigned short>(paneSize.columns);
    size.ws_row = static_cast<unsigned short>(paneSize.rows);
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

struct RefusedTerminalCase {
  const char* name;
  bool stdinIsTerminal;
  bool stdoutIsTerminal;
  PaneSize size;
};

// Test names and failure messages show a case by its name.
void PrintTo(const RefusedTerminalCase& testCase, std::ostream* out) { *out << testCase.name; }

// Standard input or output that is not a terminal, and a terminal of size
// 0 x 0 (one that does not know its size, where no resize can ever come),
// are refused with one line before anything is written to the terminal.
class RefusedTerminalTest : public AddrlistTest, public ::testing::WithParamInterface<RefusedTerminalCase> {};

TEST_P(RefusedTerminalTest, IsRefused) {
  const RefusedTerminalCase& param = GetParam();
  installMenu();
  writeFile("work/ctx.json", kContext);
  PseudoTerminal terminal(param.size);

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

INSTANTIATE_TEST_SUITE_P(Sides, RefusedTerminalTest,
                         ::testing::Values(RefusedTerminalCase{"StdinFromDevNull", false, true, {80, 25}},
                                           RefusedTerminalCase{"StdoutToAPipe", true, false, {80, 25}},
                                           RefusedTerminalCase{"TerminalOfNoSize", true, true, {0, 0}}),
                         test_support::byCaseName);

}  // namespace
}  // namespace addrlist::e2e
