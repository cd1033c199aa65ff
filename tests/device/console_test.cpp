#include "device/console.h"

#include <gtest/gtest.h>

#include "support/memory_printer_port.h"
#include "support/test_run.h"
#include "support/virtual_clock.h"

namespace addrlist {
namespace {

using test_support::pollKey;
using test_support::TestPlatform;

std::string padded(const std::string& text) { return text + std::string(80 - text.size(), ' '); }

TEST(Console, LineInputEchoesAndEditsWithBackspace) {
  TestPlatform p;
  p.console.locate(7, 40, true);
  p.terminal.type("13x\x7f" "2\r");
  const std::string line = p.console.inputLine("  ");
  EXPECT_EQ(line, "132");
  EXPECT_EQ(p.row(7), padded(std::string(41, ' ') + "132"));
  EXPECT_EQ(p.screen.row(), 8);
  EXPECT_EQ(p.screen.column(), 1);
}

TEST(Console, LineInputIgnoresKeysThatAreNotCharacters) {
  TestPlatform p;
  p.terminal.type("\x1b[A8\x1b[B0\r");
  EXPECT_EQ(p.console.inputLine(""), "80");
}

TEST(Console, BackspaceOnAnEmptyLineChangesNothing) {
  TestPlatform p;
  p.console.write("X");
  p.terminal.type("\x7f\x7fS\r");
  EXPECT_EQ(p.console.inputLine(""), "S");
  EXPECT_EQ(p.row(1), padded("XS"));
}

TEST(Console, KeysTypedAheadArePolledInOrderOneAtATime) {
  TestPlatform p;
  p.terminal.type("ab");
  EXPECT_EQ(pollKey(p.console), Key::ofByte('a'));
  EXPECT_EQ(pollKey(p.console), Key::ofByte('b'));
  EXPECT_EQ(pollKey(p.console), std::nullopt);
}

TEST(Console, WaitKeyWaitsUntilAKeyComes) {
  TestPlatform p;
  const auto before = p.clock.now();
  p.terminal.typeLater(Key::ofByte('q'), std::chrono::seconds(3));
  EXPECT_EQ(p.console.waitKey(), Key::ofByte('q'));
  EXPECT_GE(p.clock.now() - before, std::chrono::seconds(3));
}

TEST(Console, PauseLastsItsDelayStepsAndKeepsTypedKeys) {
  TestPlatform p;  // 500 microseconds a step
  p.terminal.typeLater(Key::ofByte('k'), std::chrono::seconds(1));
  const auto before = p.clock.now();
  p.console.pause(10000);
  EXPECT_EQ(p.clock.now() - before, std::chrono::seconds(5));
  EXPECT_EQ(pollKey(p.console), Key::ofByte('k'));
}

TEST(Console, PauseOfZeroLengthStepsDoesNotWait) {
  TestPlatform p(std::chrono::microseconds{0});
  const auto before = p.clock.now();
  p.console.pause(10000);
  EXPECT_EQ(p.clock.now(), before);
}

// A pause is a wait, so the printer's buffer goes out before it; a pause of
// no length waits for nobody, and a fast listing would otherwise send its
// output a page at a time.
TEST(Console, OnlyAPauseOfSomeLengthSendsThePrinterOutputFirst) {
  for (const int microseconds : {0, 1, 500}) {
    TestPlatform p(std::chrono::microseconds{microseconds});
    p.printer.write("on paper?");
    p.console.pause(4200);
    EXPECT_EQ(p.printerPort.bytes(), microseconds == 0 ? "" : "on paper?") << microseconds << " microseconds a step";
  }
}

TEST(Console, TodayIsMonthDayYear) {
  TestPlatform p;
  p.clock.setToday({2027, 3, 9});
  EXPECT_EQ(p.console.todayText(), "03-09-2027");
}

TEST(Console, BeepReachesTheTerminal) {
  TestPlatform p;
  p.console.beep();
  p.console.beep();
  EXPECT_EQ(p.terminal.beeps(), 2);
}

// The key trap: function key 1, watched, is noticed at the next operation
// or during a wait and reported, which leaves the activity.
class KeyTrapTest : public ::testing::Test {
 protected:
  void SetUp() override { p.keyboard.watch({}); }
  // Runs an operation and keeps what it reports, which then goes on.
  template <class Operation>
  void perform(Operation&& operation) {
    try {
      operation();
    } catch (const KeyEvent& event) {
      reported.push_back(event.waitingFor);
      throw;
    }
  }
  TestPlatform p;
  std::vector<WaitingFor> reported;
};

TEST_F(KeyTrapTest, PressedBeforeAnOperationLeavesAtThatOperation) {
  p.terminal.type(Key::functionKey1());
  EXPECT_THROW(perform([&] { p.console.write("never"); }), KeyEvent);
  EXPECT_EQ(p.row(1), padded(""));
  EXPECT_EQ(reported, std::vector<WaitingFor>{WaitingFor::Nothing});
}

TEST_F(KeyTrapTest, PressedDuringAWaitLeavesAtOnce) {
  const auto before = p.clock.now();
  p.terminal.typeLater(Key::functionKey1(), std::chrono::milliseconds(200));
  EXPECT_THROW(perform([&] { p.console.pause(10000); }), KeyEvent);
  EXPECT_LT(p.clock.now() - before, std::chrono::milliseconds(300));
  p.keyboard.watch({});
  p.terminal.typeLater(Key::functionKey1(), std::chrono::milliseconds(200));
  EXPECT_THROW(perform([&] { p.console.waitKey(); }), KeyEvent);
  EXPECT_EQ(reported, (std::vector<WaitingFor>{WaitingFor::TheUser, WaitingFor::TheUser}));
}

TEST_F(KeyTrapTest, IsNoticedAheadOfKeysTypedBeforeIt) {
  p.terminal.type("xy");
  p.terminal.type(Key::functionKey1());
  EXPECT_THROW(pollKey(p.console), KeyEvent);
}

TEST_F(KeyTrapTest, IsSwitchedOffByTheFirstPressAndLaterPressesAreIgnored) {
  p.terminal.type(Key::functionKey1());
  EXPECT_THROW(perform([&] { p.console.clear(); }), KeyEvent);
  p.terminal.type(Key::functionKey1());
  p.terminal.type("z");
  EXPECT_NO_THROW(perform([&] { p.console.clear(); }));
  EXPECT_EQ(pollKey(p.console), Key::ofByte('z'));
  EXPECT_EQ(reported.size(), 1u);
}

TEST_F(KeyTrapTest, PrinterOperationsNoticeItToo) {
  p.terminal.typeAfterPolls(Key::functionKey1(), 1);
  p.printer.write("first");
  EXPECT_THROW(p.printer.write("second"), KeyEvent);
  p.printer.flush();
  EXPECT_EQ(p.printerPort.bytes(), "first");
}

// A console over a terminal of the test's own, the rest as in the program.
struct ConsoleOver {
  explicit ConsoleOver(Terminal& terminal)
      : keyboard(terminal, clock, screen),
        printer(port, PrinterEncoding::Utf8, clock, trap, keyboard),
        console(screen, keyboard, printer, terminal, clock, std::chrono::microseconds{0}) {}
  test_support::VirtualClock clock;
  ScreenModel screen;
  Keyboard keyboard;
  TrapSlot trap;
  test_support::MemoryPrinterPort port;
  PrinterDevice printer;
  Console console;
};

// A terminal that asks to be polled at every fourth operation only.
struct EveryFourthOperation final : Terminal {
  void poll(ScreenModel&, std::vector<Key>& keys) override {
    ++polls;
    keys.insert(keys.end(), typed.begin(), typed.end());
    typed.clear();
  }
  void wait(ScreenModel&, std::chrono::milliseconds, std::vector<Key>& keys) override {
    ++waits;
    keys.insert(keys.end(), typedDuringWait.begin(), typedDuringWait.end());
    typedDuringWait.clear();
  }
  void beep() override {}
  void present(ScreenModel&) override {}
  PollSpacing pollSpacing() const override { return {4, std::chrono::milliseconds{0}}; }
  int polls = 0;
  int waits = 0;
  std::vector<Key> typed;
  std::vector<Key> typedDuringWait;
};

// Polled at every fourth operation, the terminal's keys arrive at the
// fourth; function key 1 that comes during a wait still leaves at once.
TEST(ConsoleWithASlowTerminal, IsPolledAtTheOperationsItAsksFor) {
  EveryFourthOperation terminal;
  ConsoleOver over(terminal);
  Console& console = over.console;
  terminal.typed = {Key::ofByte('a')};
  console.write("1");
  console.write("2");
  console.lineEnd();
  EXPECT_EQ(terminal.polls, 0);
  EXPECT_TRUE(console.keyTyped());
  EXPECT_EQ(terminal.polls, 1);
  EXPECT_EQ(console.takeTypedKey(), Key::ofByte('a'));
  over.keyboard.watch({});
  terminal.typedDuringWait = {Key::functionKey1()};
  EXPECT_THROW(console.waitKey(), KeyEvent);
  EXPECT_EQ(terminal.waits, 1);
}

// Spaced by time as well, the terminal is polled once an interval has
// passed since the last poll or wait, however many operations come between.
TEST(ConsoleWithASlowTerminal, IsPolledOnlyOnceItsIntervalHasPassed) {
  struct TenMillisecondsApart final : Terminal {
    void poll(ScreenModel&, std::vector<Key>&) override { ++polls; }
    void wait(ScreenModel&, std::chrono::milliseconds, std::vector<Key>& keys) override { keys.push_back(Key::ofByte('k')); }
    void beep() override {}
    void present(ScreenModel&) override {}
    PollSpacing pollSpacing() const override { return {2, std::chrono::milliseconds{10}}; }
    int polls = 0;
  } terminal;
  ConsoleOver over(terminal);
  Console& console = over.console;
  test_support::VirtualClock& clock = over.clock;
  const auto operations = [&](int count) {
    for (int i = 0; i < count; ++i) console.write("x");
  };
  clock.advance(std::chrono::milliseconds{10});
  operations(10);
  EXPECT_EQ(terminal.polls, 1) << "the first poll, then none within the interval";
  clock.advance(std::chrono::milliseconds{9});
  operations(10);
  EXPECT_EQ(terminal.polls, 1);
  clock.advance(std::chrono::milliseconds{1});
  operations(10);
  EXPECT_EQ(terminal.polls, 2);
  clock.advance(std::chrono::milliseconds{10});
  EXPECT_EQ(console.waitKey(), Key::ofByte('k'));
  operations(10);
  EXPECT_EQ(terminal.polls, 2) << "a wait counts as a poll";
}

// A page heading asks for today's date while it is composed; the key
// noticed there leaves with nothing of the heading on the paper.
TEST_F(KeyTrapTest, LeavesACompositionWithNothingOfItPrinted) {
  p.printer.write("before");
  p.terminal.typeAfterPolls(Key::functionKey1(), 1);
  LineComposer line;
  bool titleComposed = false;
  EXPECT_THROW(p.printer.writeComposed(line,
                                       [&](LineComposer& heading) {
                                         heading.writeLine("TITLE");
                                         titleComposed = true;
                                         heading.write(p.console.todayText());
                                       }),
               KeyEvent);
  EXPECT_TRUE(titleComposed) << "the key is noticed while composing";
  p.printer.write(" after");
  p.printer.flush();
  EXPECT_EQ(p.printerPort.bytes(), "before after");
}

TEST(ConsoleWithoutTrap, FunctionKey1IsIgnoredWhenNotArmed) {
  TestPlatform p;
  p.terminal.type(Key::functionKey1());
  p.terminal.type("a");
  EXPECT_NO_THROW(p.console.write("ok"));
  EXPECT_EQ(pollKey(p.console), Key::ofByte('a'));
}

}  // namespace
}  // namespace addrlist
