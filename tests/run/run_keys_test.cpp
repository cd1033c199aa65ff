#include "run/run_keys.h"

#include <gtest/gtest.h>

#include <string>

#include "support/test_run.h"

namespace addrlist {
namespace {

using test_support::RunFixture;

// Every key the run can meet, at every moment: what it means there.
TEST(RunKeys, EachKeyMeansWhatItsMomentSays) {
  using M = KeyMeaning;
  const struct {
    const char* name;
    Key key;
    M working;
    M printerWait;
    M listingRunning;
    M listingStopped;
  } cases[] = {
      {"F1", Key::functionKey1(), M::ReturnToMenu, M::GiveThePrinterUp, M::ReturnToMenu, M::ReturnToMenu},
      {"R", Key::ofByte('R'), M::Nothing, M::GiveThePrinterUp, M::ReturnToMenu, M::ReturnToMenu},
      {"r", Key::ofByte('r'), M::Nothing, M::GiveThePrinterUp, M::ReturnToMenu, M::ReturnToMenu},
      {"S", Key::ofByte('S'), M::Nothing, M::Nothing, M::StopListing, M::Nothing},
      {"s", Key::ofByte('s'), M::Nothing, M::Nothing, M::StopListing, M::Nothing},
      {"P", Key::ofByte('P'), M::Nothing, M::Nothing, M::Nothing, M::ResumeListing},
      {"p", Key::ofByte('p'), M::Nothing, M::Nothing, M::Nothing, M::ResumeListing},
      {"Enter", Key::ofByte(kEnter), M::Nothing, M::Nothing, M::Nothing, M::Nothing},
      {"Esc", Key::ofByte(kEscape), M::Nothing, M::Nothing, M::Nothing, M::Nothing},
      {"x", Key::ofByte('x'), M::Nothing, M::Nothing, M::Nothing, M::Nothing},
      {"an arrow", Key::other(), M::Nothing, M::Nothing, M::Nothing, M::Nothing},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(meaningOf(c.key, KeyMoment::Working), c.working) << c.name;
    EXPECT_EQ(meaningOf(c.key, KeyMoment::PrinterWait), c.printerWait) << c.name;
    EXPECT_EQ(meaningOf(c.key, KeyMoment::ListingRunning), c.listingRunning) << c.name;
    EXPECT_EQ(meaningOf(c.key, KeyMoment::ListingStopped), c.listingStopped) << c.name;
  }
}

// A key that the keyboard reports ends the run by what it means where it
// came: function key 1 at work returns with a page eject; a key that came
// while the printer was waited for gives the printer up, without one.
TEST(RunKeys, AReportedKeyEndsTheRunAsItMeansWhereItCame) {
  const struct {
    const char* name;
    KeyEvent event;
    bool ejectPage;
    bool printerGivenUp;
  } cases[] = {
      {"F1 at an operation", {Key::functionKey1(), WaitingFor::Nothing}, true, false},
      {"F1 in a wait for the user", {Key::functionKey1(), WaitingFor::TheUser}, true, false},
      {"F1 while the printer waits", {Key::functionKey1(), WaitingFor::ThePrinter}, false, true},
      {"R while the printer waits", {Key::ofByte('R'), WaitingFor::ThePrinter}, false, true},
  };
  for (const auto& c : cases) {
    RunFixture f;
    EXPECT_EQ(f.leaveOf([&] { throw c.event; }), c.ejectPage) << c.name;
    EXPECT_EQ(f.run.printerGivenUp, c.printerGivenUp) << c.name;
  }
}

// From start-up on, the keyboard reports the keys that end the run; once
// the run stops watching, function key 1 is ignored.
TEST(RunKeys, WatchingTheRunKeysMakesTheKeyboardReportThem) {
  RunFixture f;
  watchRunKeys(f.run);
  f.p.terminal.type(Key::functionKey1());
  EXPECT_EQ(f.leaveOf([&] { f.p.console.clear(); }), true);
  watchRunKeys(f.run);
  stopWatchingRunKeys(f.run);
  f.p.terminal.type(Key::functionKey1());
  EXPECT_EQ(f.leaveOf([&] { f.p.console.clear(); }), std::nullopt);
}

}  // namespace
}  // namespace addrlist
