#include "device/keyboard.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "support/memory_terminal.h"
#include "support/virtual_clock.h"

namespace addrlist {
namespace {

struct KeyboardFixture {
  test_support::VirtualClock clock;
  test_support::MemoryTerminal terminal{clock};
  ScreenModel screen;
  Keyboard keyboard{terminal, clock, screen};

  // What a look of the printer's wait reports, if anything.
  std::optional<KeyEvent> reportWhileThePrinterWaits() {
    try {
      keyboard.lookWhileThePrinterWaits();
    } catch (const KeyEvent& event) {
      return event;
    }
    return std::nullopt;
  }
  std::string typedAhead() {
    std::string keys;
    while (keyboard.hasTypedKey()) keys += static_cast<char>(keyboard.takeTypedKey().byte);
    return keys;
  }
};

// While the printer is waited for, function key 1 and the watched letter
// (in either case, typed before the wait or during it) are reported as
// having come then; the letter is taken, every other key stays typed ahead
// in order.
TEST(Keyboard, WhileThePrinterWaitsReportsFunctionKey1AndTheWatchedLetter) {
  const struct {
    const char* name;
    std::string typed;
    bool functionKey1;
    std::optional<Key> reported;
    std::string left;
  } cases[] = {
      {"the letter", "abRc", false, Key::ofByte('R'), "abc"},
      {"the letter in lower case", "r", false, Key::ofByte('r'), ""},
      {"function key 1", "ab", true, Key::functionKey1(), "ab"},
      {"other keys only", "abS", false, std::nullopt, "abS"},
  };
  for (const auto& c : cases) {
    KeyboardFixture f;
    f.keyboard.watch({.letterWhileThePrinterWaits = 'R'});
    f.terminal.type(c.typed);
    if (c.functionKey1) f.terminal.type(Key::functionKey1());
    const auto event = f.reportWhileThePrinterWaits();
    ASSERT_EQ(event.has_value(), c.reported.has_value()) << c.name;
    if (event) {
      EXPECT_EQ(event->key, *c.reported) << c.name;
      EXPECT_EQ(event->waitingFor, WaitingFor::ThePrinter) << c.name;
    }
    EXPECT_EQ(f.typedAhead(), c.left) << c.name;
  }
}

// Unwatched, function key 1 is dropped and the letter is a key like any
// other; a report ends the watch, so the same keys then report nothing.
TEST(Keyboard, ReportsOnlyWhileItWatchesAndTheFirstReportEndsTheWatch) {
  KeyboardFixture f;
  f.terminal.type(Key::functionKey1());
  f.terminal.type("R");
  EXPECT_FALSE(f.reportWhileThePrinterWaits().has_value());
  EXPECT_EQ(f.typedAhead(), "R");

  f.keyboard.watch({.letterWhileThePrinterWaits = 'R'});
  f.terminal.type("R");
  ASSERT_TRUE(f.reportWhileThePrinterWaits().has_value());
  f.terminal.type(Key::functionKey1());
  f.terminal.type("R");
  EXPECT_FALSE(f.reportWhileThePrinterWaits().has_value());
  EXPECT_EQ(f.typedAhead(), "R");
}

// Outside the printer's waits the letter is not watched: it waits for
// whoever reads the keys, as any other typed key does.
TEST(Keyboard, TheLetterIsATypedKeyOutsideThePrintersWaits) {
  KeyboardFixture f;
  f.keyboard.watch({.letterWhileThePrinterWaits = 'R'});
  f.terminal.type("R");
  EXPECT_TRUE(f.keyboard.keyTyped());
  EXPECT_EQ(f.keyboard.takeTypedKey(), Key::ofByte('R'));
}

}  // namespace
}  // namespace addrlist
