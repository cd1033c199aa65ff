#include "device/printer_device.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <fcntl.h>
#include <fstream>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

#include "device/cp437.h"
#include "support/memory_printer_port.h"
#include "support/memory_terminal.h"
#include "support/test_run.h"
#include "support/virtual_clock.h"

namespace addrlist {
namespace {

using test_support::MemoryPrinterPort;
using test_support::MemoryTerminal;
using test_support::TemporaryFolder;
using test_support::VirtualClock;

struct PrinterFixture {
  explicit PrinterFixture(PrinterEncoding encoding = PrinterEncoding::Utf8, std::size_t bufferBytes = PrinterDevice::kBufferBytes)
      : printer(port, encoding, clock, trap, keyboard, bufferBytes) {}
  std::string sent() {
    printer.flush();
    return port.bytes();
  }
  VirtualClock clock;
  MemoryTerminal terminal{clock};
  ScreenModel screen;
  Keyboard keyboard{terminal, clock, screen};
  TrapSlot trap;
  MemoryPrinterPort port;
  PrinterDevice printer;
};

// Retries every failed step, as the error trap does after its warning.
class RetryingTrap final : public ErrorTrap {
 public:
  void handle(const PlatformError& error) override { codes.push_back(error.code()); }
  std::vector<int> codes;
};

TEST(PrinterDevice, PlacesTextsByTheScreenRulesAtItsLineWidth) {
  const struct {
    int width;
    std::string expected;
  } cases[] = {
      {80, std::string(70, 'a') + "\n" + std::string(20, 'b') + "\n" + "c\n"},
      {132, std::string(70, 'a') + std::string(20, 'b') + "\nc\n"},
  };
  for (const auto& c : cases) {
    PrinterFixture f;
    f.printer.setLineWidth(c.width);
    f.printer.write(std::string(70, 'a'));
    f.printer.write(std::string(20, 'b'));  // does not fit in 10 columns left on 80
    f.printer.lineEnd();
    f.printer.writeLine("c");
    EXPECT_EQ(f.sent(), c.expected) << c.width;
  }
}

TEST(PrinterDevice, ALineThatReachesTheWidthEndsThere) {
  PrinterFixture f;
  f.printer.setLineWidth(132);
  f.printer.write(std::string(80, 'x'));
  f.printer.writeBlanks(1);
  f.printer.lineEnd();
  f.printer.moveToColumn(130);
  f.printer.write("123");
  EXPECT_EQ(f.sent(), std::string(80, 'x') + " \n" + std::string(129, ' ') + "123\n");
}

TEST(PrinterDevice, Utf8WritesGlyphsAndLinefeeds) {
  PrinterFixture f;
  f.printer.writeLine(std::string("A\x1b\x01\xcd", 4));
  f.printer.writeNumber(42);
  f.printer.formFeed();
  EXPECT_EQ(f.sent(), "A\u2190\u263A\u2550\n 42 \f");
}

// Plain ASCII is tested in blocks; a byte that is not plain must become
// its glyph wherever it stands in a text: in a block, in the bytes after
// the last whole block, or alone. The bytes next to the plain ones (31 and
// 127, 32 and 126) and those from 128 up are where a block test can slip.
TEST(PrinterDevice, Utf8WritesEveryByteAsItsGlyphWhereverItStands) {
  PrinterFixture f;
  f.printer.setLineWidth(132);
  std::string expected;
  for (std::size_t length = 1; length <= 100; ++length) {
    std::string plain(length, 'a');
    plain.front() = ' ';
    plain.back() = '~';
    f.printer.writeLine(plain);
    expected += plain + "\n";
    for (std::size_t at = 0; at < length; ++at) {
      for (const char odd : {'\x00', '\x0a', '\x1f', '\x7f', '\x80', '\xc4', '\xff'}) {
        std::string text = plain;
        text[at] = odd;
        f.printer.writeLine(text);
        for (const char ch : text) expected += cp437::glyphUtf8(static_cast<unsigned char>(ch));
        expected += "\n";
      }
    }
  }
  EXPECT_EQ(f.sent(), expected);
}

TEST(PrinterDevice, Cp437WritesTheBytesAsTheyAreWithCrLf) {
  PrinterFixture f(PrinterEncoding::Cp437);
  f.printer.writeLine(std::string("A\x1b\xcd", 3));
  f.printer.formFeed();
  EXPECT_EQ(f.sent(), std::string("A\x1b\xcd\r\n\f", 6));
}

TEST(PrinterDevice, FormFeedIsTheOneByteTwelve) {
  PrinterFixture f;
  f.printer.formFeed();
  EXPECT_EQ(f.sent(), "\f");
  EXPECT_EQ(f.printer.column(), 1);
}

TEST(PrinterDevice, BuffersUntilFlushedOrFiftyMillisecondsHavePassed) {
  PrinterFixture f;
  f.printer.write("held");
  EXPECT_EQ(f.port.bytes(), "");
  f.clock.advance(std::chrono::milliseconds(60));
  for (int i = 0; i < 40 && f.port.bytes().empty(); ++i) f.printer.write(".");
  EXPECT_TRUE(f.port.bytes().starts_with("held."));
}

TEST(PrinterDevice, AFailedFlushKeepsItsBytesAndTheRetrySendsExactlyThose) {
  PrinterFixture f(PrinterEncoding::Utf8, 1);  // every output sent on its own
  RetryingTrap trap;
  f.trap.install(trap);
  f.port.failAt(3, errorCode::outOfPaper, false);  // open, "one", then "two" fails
  f.printer.write("one");
  f.printer.write("two");
  f.printer.write("three");
  EXPECT_EQ(f.port.bytes(), "onetwothree");
  EXPECT_EQ(trap.codes, std::vector<int>{errorCode::outOfPaper});
}

// A long listing's buffers reach the port whole and in order, and after
// the retry of a fault in one of them the paper is that of a run without
// the fault.
TEST(PrinterDevice, AFaultInALongListingIsRetriedAndThePaperIsWhole) {
  for (const int failing : {0, 2, 3, 5}) {
    PrinterFixture f;
    RetryingTrap trap;
    f.trap.install(trap);
    if (failing != 0) f.port.failAt(failing, errorCode::outOfPaper, false);  // operation 1 is the open
    std::string expected;
    for (int i = 0; i < 40000; ++i) {
      const std::string line = "entry " + std::to_string(i) + std::string(static_cast<std::size_t>(i % 50), '.');
      f.printer.writeLine(line);
      expected += line + "\n";
    }
    EXPECT_EQ(f.sent(), expected) << "failing at " << failing;
    EXPECT_GT(f.port.operations(), 5) << "the output took more than a few buffers";
    EXPECT_EQ(trap.codes.size(), failing == 0 ? 0u : 1u) << "failing at " << failing;
  }
}

TEST(PrinterDevice, WithoutATrapAFaultReachesTheCaller) {
  PrinterFixture f;
  f.port.failAt(1, errorCode::deviceFault, true);
  try {
    f.printer.write("x");
    FAIL() << "no fault";
  } catch (const PlatformError& error) {
    EXPECT_EQ(error.code(), errorCode::deviceFault);
  }
}

// A printer that prints as it takes is handed its batch at a time: never
// much more than that waits in the buffer, so that little is ahead of the
// paper when the listing stops. A file gets the whole buffer at a time.
TEST(PrinterDevice, APrinterThatPrintsAsItTakesIsHandedItsBatchAtATime) {
  for (const std::size_t batch : {PrinterPort::kPacedBatchBytes, PrinterPort::kLargeBatchBytes}) {
    PrinterFixture f;
    f.port.setBatchBytes(batch);
    const std::string line(70, 'x');
    std::size_t written = 0;
    std::size_t mostHeld = 0;
    for (int i = 0; i < 1000; ++i) {
      f.printer.write(line);
      f.printer.lineEnd();
      written += line.size() + 1;
      mostHeld = std::max(mostHeld, written - f.port.bytes().size());
    }
    EXPECT_LT(mostHeld, batch + line.size() + 1) << batch;
    EXPECT_GE(mostHeld, std::min(batch, written) - line.size() - 1) << batch;
    EXPECT_EQ(f.sent().size(), written) << batch;
  }
}

TEST(PrinterDevice, AbandonDropsWhatIsBuffered) {
  PrinterFixture f;
  f.printer.write("lost");
  f.printer.abandon();
  EXPECT_EQ(f.port.bytes(), "");
  EXPECT_FALSE(f.port.isOpen());
}

// The real ports: faults come from real OS errors.
int codeOfFirstFault(PrinterPort& port) {
  try {
    port.open();
    // Enough to fill a pipe whose reader has gone.
    for (int i = 0; i < 256; ++i) port.write(std::string(4096, 'x'));
  } catch (const PlatformError& error) {
    return error.code();
  }
  return 0;
}

TEST(PrinterPorts, OutOfSpaceIsOutOfPaperAndOtherFailuresAreDeviceFaults) {
  FilePrinterPort full("/dev/full");
  EXPECT_EQ(codeOfFirstFault(full), errorCode::outOfPaper);
  TemporaryFolder folder;
  FilePrinterPort missingFolder(folder.path("no/such/folder/printer.txt"));
  EXPECT_EQ(codeOfFirstFault(missingFolder), errorCode::deviceFault);
  CommandPrinterPort gone("exit 0");
  EXPECT_EQ(codeOfFirstFault(gone), errorCode::deviceFault);  // the pipe breaks
}

// A printer path may be a named pipe. When its reader has gone, a write
// fails as a device and the program lives on to say so: the port takes
// EPIPE, not the signal, whatever the signal's handling was before.
TEST(PrinterPorts, ANamedPipeWhoseReaderHasGoneIsADeviceFault) {
  TemporaryFolder folder;
  const std::string path = folder.path("printer.fifo");
  ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
  const int reader = ::open(path.c_str(), O_RDONLY | O_NONBLOCK);
  ASSERT_GE(reader, 0);
  struct sigaction byDefault {};
  struct sigaction before {};
  byDefault.sa_handler = SIG_DFL;
  ::sigaction(SIGPIPE, &byDefault, &before);
  FilePrinterPort port(path);
  port.open();
  ::close(reader);
  int code = 0;
  try {
    port.write("lost");
  } catch (const PlatformError& error) {
    code = error.code();
  }
  port.close();
  ::sigaction(SIGPIPE, &before, nullptr);
  EXPECT_EQ(code, errorCode::deviceFault);
}

// A print command that never reads: while the printer waits for it, the
// keyboard stays live, and a watched key ends the wait, reported as having
// come while the printer was waited for.
TEST(PrinterDevice, AWatchedKeyEndsTheWaitForAPrinterThatTakesNothing) {
  for (const Key key : {Key::functionKey1(), Key::ofByte('r')}) {
    CommandPrinterPort port("exec sleep 1000", std::chrono::seconds(30));
    VirtualClock clock;
    MemoryTerminal terminal{clock};
    ScreenModel screen;
    Keyboard keyboard{terminal, clock, screen};
    TrapSlot trap;
    PrinterDevice printer(port, PrinterEncoding::Utf8, clock, trap, keyboard, 1);
    keyboard.watch({.letterWhileThePrinterWaits = 'R'});
    printer.open();
    // After the look that the write begins with: during the wait.
    terminal.typeAfterPolls(key, 1);
    std::optional<KeyEvent> reported;
    try {
      printer.write(std::string(256 * 1024, 'x'));
    } catch (const KeyEvent& event) {
      reported = event;
    }
    printer.abandon();
    ASSERT_TRUE(reported.has_value()) << (key.kind == Key::Kind::FunctionKey1 ? "F1" : "r");
    EXPECT_EQ(reported->key, key);
    EXPECT_EQ(reported->waitingFor, WaitingFor::ThePrinter);
  }
}

TEST(PrinterPorts, AFileIsAppendedToAndACommandReadsTheOutput) {
  TemporaryFolder folder;
  folder.write("printer.txt", "before\n");
  {
    auto port = makePrinterPort(folder.path("printer.txt"));
    port->open();
    port->write("after\n");
    port->close();
  }
  EXPECT_EQ(folder.read("printer.txt"), "before\nafter\n");
  {
    auto port = makePrinterPort("|cat > '" + folder.path("spool.txt") + "'");
    port->open();
    port->write("to the spooler\f");
    port->close();  // waits for the command
  }
  EXPECT_EQ(folder.read("spool.txt"), "to the spooler\f");
}

}  // namespace
}  // namespace addrlist
