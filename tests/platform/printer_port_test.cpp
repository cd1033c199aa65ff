#include "platform/printer_port.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <regex>
#include <string>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/platform_error.h"
#include "support/test_run.h"

namespace addrlist {
namespace {

using namespace std::chrono_literals;
using test_support::TemporaryFolder;

struct HookThrew {};

// A wait that does not end by itself must end when the hook throws (a key
// that ends the run), or as a device fault after the stall time-out.
constexpr auto kShortStall = 300ms;

std::string aPipeFull() { return std::string(256 * 1024, 'x'); }

// Writes all of bytes; the first fault's code, or 0.
int codeOfWriting(PrinterPort& port, const std::string& bytes) {
  try {
    port.open();
    for (std::size_t sent = 0; sent < bytes.size();) sent += port.write(std::string_view(bytes).substr(sent));
    port.close();
  } catch (const PlatformError& error) {
    return error.code();
  }
  return 0;
}

bool processGone(const std::string& pidFile, const TemporaryFolder& folder) {
  const std::string text = folder.read(pidFile).value_or("");
  if (text.empty()) return false;
  return ::kill(static_cast<pid_t>(std::stol(text)), 0) != 0 && errno == ESRCH;
}

// Whether the process whose number the command wrote into pidFile has
// ended. A process the command left behind is reaped by init, which in some
// containers never reaps: ended but not reaped counts as ended.
bool processEnded(const std::string& pidFile, const TemporaryFolder& folder) {
  const std::string text = folder.read(pidFile).value_or("");
  if (text.empty()) return false;
  const auto pid = static_cast<pid_t>(std::stol(text));
  if (::kill(pid, 0) != 0 && errno == ESRCH) return true;
  std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
  std::string stat;
  std::getline(in, stat);
  const std::size_t afterName = stat.rfind(") ");
  return afterName != std::string::npos && afterName + 2 < stat.size() && stat[afterName + 2] == 'Z';
}

// Waits until the command has written its process numbers into pidFile.
bool pidWritten(const std::string& pidFile, const TemporaryFolder& folder) {
  for (int i = 0; i < 200; ++i) {
    if (folder.read(pidFile).value_or("").ends_with('\n')) return true;
    ::usleep(10000);
  }
  return false;
}

// The print command is part of the run: however the port is done with it
// (the command ended well, it is given up, or the program ends without
// closing it), every process of its group is ended, those that ignore
// SIGTERM too, and those its shell started in the background. One that
// ignores SIGTERM gets SIGKILL after the grace.
TEST(CommandPrinterPort, EveryProcessOfTheCommandsGroupIsEndedHoweverThePortIsDoneWithIt) {
  TemporaryFolder folder;
  const std::string pidFile = "'" + folder.path("pid") + "'";
  const std::string inBackground = "sleep 100 & echo $! > " + pidFile + "; cat > /dev/null";
  const std::string ignoringTerm = "(trap '' TERM; exec sleep 100) & echo $! > " + pidFile + "; cat > /dev/null";
  enum class End { close, abandon, destroy };
  const struct {
    const char* name;
    std::string command;
    End end;
  } cases[] = {
      {"ended well, a child in the background", inBackground, End::close},
      {"ended well, a child in the background that ignores SIGTERM", ignoringTerm, End::close},
      {"given up, a command that ignores SIGTERM", "trap '' TERM; echo $$ > " + pidFile + "; exec sleep 1000",
       End::abandon},
      {"given up, a child in the background", inBackground, End::abandon},
      {"not closed, a child in the background", inBackground, End::destroy},
  };
  for (const auto& c : cases) {
    std::filesystem::remove(folder.path("pid"));
    {
      CommandPrinterPort port(c.command);
      port.open();
      port.write("a line\n");
      ASSERT_TRUE(pidWritten("pid", folder)) << c.name;
      if (c.end == End::close) {
        EXPECT_NO_THROW(port.close()) << c.name;
      } else if (c.end == End::abandon) {
        port.abandon();
      }
    }
    EXPECT_TRUE(processEnded("pid", folder)) << c.name;
  }
}

// A print command that fails, or ends with output that it did not read, is
// a device fault at the step that closes it (or at the write that finds
// its pipe broken), whatever it printed and whenever it ended.
TEST(CommandPrinterPort, ACommandThatFailsOrLeavesOutputUnreadIsADeviceFault) {
  TemporaryFolder folder;
  const std::string paper = folder.path("paper");
  const struct {
    const char* command;
    int code;
  } cases[] = {
      {"cat > /dev/full", errorCode::deviceFault},
      {"cat > '@'; exit 3", errorCode::deviceFault},
      {"cat > '@'; kill -9 $$", errorCode::deviceFault},
      {":", errorCode::deviceFault},
      {"sleep 0.2", errorCode::deviceFault},
      {"head -c 3 > '@'", errorCode::deviceFault},
      {"cat > '@'", 0},
      {"sleep 0.2; cat > '@'", 0},
  };
  for (const auto& c : cases) {
    std::string command = c.command;
    if (const auto at = command.find('@'); at != std::string::npos) command.replace(at, 1, paper);
    CommandPrinterPort port(command);
    EXPECT_EQ(codeOfWriting(port, "eight records\n"), c.code) << c.command;
    port.abandon();
  }
}

// The close performed again (the error trap's retry) gives a new command
// all the output, so that what it prints is what a fault-free run prints:
// after a command that failed having read everything, and after one that
// ended well having read a part.
TEST(CommandPrinterPort, TheCloseDoneAgainGivesANewCommandTheWholeOutput) {
  TemporaryFolder folder;
  const std::string paper = "'" + folder.path("paper") + "'";
  const std::string failed = "'" + folder.path("failed") + "'";
  const std::string firstTimes[] = {"cat > " + paper + "; exit 3", "head -c 10 > " + paper + "; exit 0"};
  for (const std::string& firstTime : firstTimes) {
    CommandPrinterPort port("if [ -e " + failed + " ]; then cat > " + paper + "; else touch " + failed + "; " +
                            firstTime + "; fi");
    // A listing as large as the pipe holds, or larger.
    for (const std::size_t length : {std::size_t{2000}, std::size_t{100000}}) {
      std::filesystem::remove(folder.path("failed"));
      const std::string output = "page one\f" + std::string(length, 'y') + "page two\f";
      int faults = 0;
      port.open();
      for (std::size_t sent = 0; sent < output.size();) {
        try {
          sent += port.write(std::string_view(output).substr(sent));
        } catch (const PlatformError&) {
          ++faults;
        }
      }
      try {
        port.close();
      } catch (const PlatformError&) {
        ++faults;
        EXPECT_NO_THROW(port.close()) << firstTime;
      }
      EXPECT_EQ(faults, 1) << firstTime << ", " << output.size() << " bytes";
      EXPECT_EQ(folder.read("paper"), output) << firstTime << ", " << output.size() << " bytes";
    }
  }
}

// The same for a command that breaks its pipe during the output: the write
// performed again starts a new command and gives it what the first had.
TEST(CommandPrinterPort, TheWriteDoneAgainAfterABrokenPipeGivesANewCommandTheWholeOutput) {
  TemporaryFolder folder;
  const std::string command = "if [ -e '" + folder.path("failed") + "' ]; then cat > '" + folder.path("paper") +
                              "'; else touch '" + folder.path("failed") + "'; head -c 10 > /dev/null; exit 3; fi";
  CommandPrinterPort port(command);
  const std::string first = "0123456789abcdef";
  port.open();
  for (std::size_t sent = 0; sent < first.size();) sent += port.write(std::string_view(first).substr(sent));
  const std::string more = aPipeFull();
  std::size_t sent = 0;
  bool faulted = false;
  while (sent < more.size()) {
    try {
      sent += port.write(std::string_view(more).substr(sent));
    } catch (const PlatformError& error) {
      EXPECT_EQ(error.code(), errorCode::deviceFault);
      ASSERT_FALSE(faulted) << "a second fault";
      faulted = true;
    }
  }
  port.close();
  EXPECT_TRUE(faulted);
  EXPECT_EQ(folder.read("paper"), first + more);
}

// A command that never reads: the writes wait with the hook live, and end
// as a device fault after the stall time-out, or at once when the hook
// throws; abandon then ends the command with its process group.
TEST(CommandPrinterPort, ACommandThatNeverReadsIsWaitedForWithTheHookLiveThenADeviceFault) {
  TemporaryFolder folder;
  for (const bool hookThrows : {false, true}) {
    CommandPrinterPort port("echo $$ > '" + folder.path("pid") + "'; exec sleep 1000", kShortStall);
    int hookCalls = 0;
    port.setWaitHook([&] {
      ++hookCalls;
      if (hookThrows) throw HookThrew{};
    });
    if (hookThrows) {
      EXPECT_THROW(codeOfWriting(port, aPipeFull()), HookThrew);
    } else {
      EXPECT_EQ(codeOfWriting(port, aPipeFull()), errorCode::deviceFault);
    }
    EXPECT_GE(hookCalls, 1);
    port.abandon();
    EXPECT_TRUE(processGone("pid", folder)) << "the command is ended";
  }
}

// A command that reads everything but does not end: the close waits with
// the hook live and is a device fault after the stall time-out.
TEST(CommandPrinterPort, ACommandThatDoesNotEndIsADeviceFaultAtTheCloseAfterTheTimeOut) {
  TemporaryFolder folder;
  CommandPrinterPort port("echo $$ > '" + folder.path("pid") + "'; cat > /dev/null; exec sleep 1000", kShortStall);
  int hookCalls = 0;
  port.setWaitHook([&] { ++hookCalls; });
  EXPECT_EQ(codeOfWriting(port, "short"), errorCode::deviceFault);
  EXPECT_GE(hookCalls, 1);
  port.abandon();
  EXPECT_TRUE(processGone("pid", folder));
}

// A named pipe's reader that goes with output unread has not printed it: a
// device fault at the close, which says how much is left. The pipe stays
// open, so that a reader that comes back gets the rest when the close is
// performed again. A reader that took everything has printed it, whether
// it has gone or not.
TEST(FilePrinterPort, ANamedPipeWhoseReaderLeavesWithOutputUnreadIsADeviceFaultAtTheClose) {
  TemporaryFolder folder;
  const std::string path = folder.path("printer.fifo");
  ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
  std::string output;
  for (int i = 0; output.size() < 3000; ++i) output += std::to_string(i) + "\n";
  output.resize(3000);
  const struct {
    std::size_t read;
    bool readerStays;
    std::size_t unread;
  } cases[] = {{1000, false, 2000}, {3000, false, 0}, {3000, true, 0}};
  for (const auto& c : cases) {
    int reader = ::open(path.c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    FilePrinterPort port(path, kShortStall);
    port.open();
    for (std::size_t sent = 0; sent < output.size();) sent += port.write(std::string_view(output).substr(sent));
    std::string paper(c.read, '\0');
    ASSERT_EQ(::read(reader, paper.data(), c.read), static_cast<ssize_t>(c.read));
    if (!c.readerStays) ::close(reader);
    if (c.unread == 0) {
      EXPECT_NO_THROW(port.close());
      if (c.readerStays) ::close(reader);
      continue;
    }
    try {
      port.close();
      ADD_FAILURE() << "no fault";
    } catch (const PlatformError& error) {
      EXPECT_EQ(error.code(), errorCode::deviceFault);
      EXPECT_EQ(std::string(error.what()), "the reader of the printer named pipe " + path + " left without reading " +
                                               std::to_string(c.unread) + " bytes");
    }
    // The reader comes back, and reads while the close waits.
    reader = ::open(path.c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    port.setWaitHook([&] {
      char buffer[512];
      for (ssize_t n; (n = ::read(reader, buffer, sizeof buffer)) > 0;) paper.append(buffer, static_cast<std::size_t>(n));
    });
    EXPECT_NO_THROW(port.close());
    ::close(reader);
    EXPECT_EQ(paper, output);
  }
}

void ignoreAlarm(int) {}

// A named pipe as the printer: with no reader, the open waits (the hook
// live) and is a device fault after the time-out; with a reader that never
// reads, so are the writes. The alarm ends a blocking open or write, so
// that a fault fails the test and hangs nothing.
TEST(FilePrinterPort, ANamedPipeWithNoReaderOrAReaderThatNeverReadsIsADeviceFaultAfterTheTimeOut) {
  TemporaryFolder folder;
  const std::string path = folder.path("printer.fifo");
  ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
  struct sigaction action {};
  action.sa_handler = ignoreAlarm;
  struct sigaction before {};
  ::sigaction(SIGALRM, &action, &before);
  for (const bool reader : {false, true}) {
    const int readEnd = reader ? ::open(path.c_str(), O_RDONLY | O_NONBLOCK) : -1;
    FilePrinterPort port(path, kShortStall);
    int hookCalls = 0;
    port.setWaitHook([&] { ++hookCalls; });
    ::alarm(3);
    try {
      port.open();
      for (int i = 0; i < 64; ++i) port.write(std::string(64 * 1024, 'x'));
      ADD_FAILURE() << "wrote everything";
    } catch (const PlatformError& error) {
      EXPECT_EQ(error.code(), errorCode::deviceFault) << error.what();
      EXPECT_NE(std::string(error.what()).find(reader ? "has taken no byte" : "has had no reader"), std::string::npos)
          << error.what();
    }
    ::alarm(0);
    EXPECT_GE(hookCalls, 1) << (reader ? "a reader that never reads" : "no reader");
    // The bytes never read are lost: the port is given up, not closed.
    port.abandon();
    if (readEnd >= 0) ::close(readEnd);
  }
  ::sigaction(SIGALRM, &before, nullptr);
}

// What a failed print command says, the line width it is given, and which
// printer moves paper.

// The program ignores SIGPIPE so that a command that stops reading is a
// printer fault; the command itself gets the signal's default action, as
// from a shell.
TEST(PrintCommand, TheCommandIsStartedWithSigpipesDefaultAction) {
  TemporaryFolder folder;
  ::signal(SIGPIPE, SIG_IGN);
  CommandPrinterPort port("awk '/^SigIgn/ { print $2 }' /proc/$$/status > '" + folder.path("ignored") + "'; cat >/dev/null");
  port.open();
  port.write("a line\n");
  port.close();
  const std::optional<std::string> ignored = folder.read("ignored");
  ASSERT_TRUE(ignored.has_value());
  EXPECT_EQ(std::stoul(*ignored, nullptr, 16) & (1UL << (SIGPIPE - 1)), 0UL) << *ignored;
}
// Writes to the port until it fails; the failure's message, or nothing.
std::string firstWriteFailure(PrinterPort& port) {
  const std::string block(64 * 1024, 'x');
  try {
    port.open();
    // A pipe takes some output before its reader is gone for good.
    for (int i = 0; i < 1000; ++i) port.write(block);
  } catch (const PlatformError& error) {
    EXPECT_EQ(error.code(), errorCode::deviceFault);
    return error.what();
  }
  return {};
}

// The end of a command that was given `output` (small enough for its
// pipe): the fault's message, or nothing when it ended well.
std::string closeFailure(PrinterPort& port, const std::string& output = "a line\n") {
  port.open();
  for (std::size_t sent = 0; sent < output.size();) sent += port.write(std::string_view(output).substr(sent));
  try {
    port.close();
  } catch (const PlatformError& error) {
    EXPECT_EQ(error.code(), errorCode::deviceFault);
    return error.what();
  }
  return {};
}

// A command that stops reading has ended, and said why, when its input
// breaks.
TEST(PrintCommand, AFailedWriteSaysWhatTheCommandSaid) {
  CommandPrinterPort port("echo 'lp: first' >&2; echo 'lp: The printer or class does not exist.' >&2; exit 3");
  const std::string cause = firstWriteFailure(port);
  EXPECT_NE(cause.find("Broken pipe"), std::string::npos) << cause;
  EXPECT_NE(cause.find("the print command ended with exit status 3"), std::string::npos) << cause;
  EXPECT_NE(cause.find("its last error output: lp: first | lp: The printer or class does not exist."),
            std::string::npos)
      << cause;
  port.abandon();
}

// A command that took everything and then failed is a fault at its end,
// which says how it ended and the last three lines it said.
TEST(PrintCommand, ACommandThatFailsAfterTakingEverythingSaysHowAtItsEnd) {
  const struct {
    std::string command;
    std::string fault;  // empty: none
  } cases[] = {
      {"cat >/dev/null; echo 'no queue' >&2; exit 1", "the print command ended with exit status 1; its last error output: no queue"},
      {"cat >/dev/null; exit 2", "the print command ended with exit status 2"},
      {"cat >/dev/null; seq 1 5000 >&2; kill -TERM $$",
       "the print command was ended by signal 15; its last error output: 4998 | 4999 | 5000"},
      {"cat >/dev/null; echo 'a warning' >&2", ""},
  };
  for (const auto& c : cases) {
    CommandPrinterPort port(c.command);
    EXPECT_EQ(closeFailure(port), c.fault) << c.command;
    port.abandon();
  }
}

// Output that the command never read has not been printed, whatever the
// command's status: the fault says how much it left.
TEST(PrintCommand, ACommandThatEndsWithOutputUnreadSaysHowMuchAtItsEnd) {
  TemporaryFolder folder;
  folder.write("somefile", "another document\n");
  const std::string output(3000, 'x');
  const struct {
    std::string command;
    std::string fault;
  } cases[] = {
      {"sleep 0.2", "the print command ended without reading 3000 bytes"},
      {"head -c 100 > /dev/null", "the print command ended without reading 2900 bytes"},
      // lp given a file name prints that file and ignores its input.
      {"cat '" + folder.path("somefile") + "' > /dev/null; exit 0", "the print command ended without reading 3000 bytes"},
      {"head -c 1000 > /dev/null; exit 4",
       "the print command did not read 2000 bytes; the print command ended with exit status 4"},
      {"exec 0<&-; sleep 0.2", "the print command ended without reading 3000 bytes"},
  };
  for (const auto& c : cases) {
    CommandPrinterPort port(c.command);
    EXPECT_EQ(closeFailure(port, output), c.fault) << c.command;
    port.abandon();
  }
}

// The job's title says what is printed, when the job started and in which
// process, so that a spooler that names its output after the title keeps
// every job.
TEST(PrintCommand, TheCommandIsGivenTheLineWidthAndTheJobsTitleInItsEnvironmentOnly) {
  TemporaryFolder folder;
  for (const int width : {80, 132}) {
    CommandPrinterPort port("echo \"$ADDRLIST_LINE_WIDTH\" > '" + folder.path("width") + "'; echo \"$ADDRLIST_TITLE\" > '" +
                            folder.path("title") + "'; cat >/dev/null");
    port.setLineWidth(width);
    port.open();
    port.setJobTitle("addrlist option 11 format " + std::to_string(width / 40));
    port.write("a line\n");
    port.close();
    EXPECT_EQ(folder.read("width"), std::to_string(width) + "\n");
    const std::string title = folder.read("title").value_or("");
    EXPECT_TRUE(std::regex_match(title, std::regex("addrlist option 11 format " + std::to_string(width / 40) +
                                                   " \\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d pid " +
                                                   std::to_string(::getpid()) + "\n")))
        << title;
  }
  EXPECT_EQ(std::getenv("ADDRLIST_LINE_WIDTH"), nullptr);
  EXPECT_EQ(std::getenv("ADDRLIST_TITLE"), nullptr);
}

// The command is started with the first output, when what is printed is
// known (the format is chosen after the printer is opened); a run that
// prints nothing, whether it closes the printer or gives it up, starts no
// command and so sends no empty job.
TEST(PrintCommand, TheCommandStartsWithTheFirstOutputAndNotAtAllForNone) {
  TemporaryFolder folder;
  const std::string command = "echo started >> '" + folder.path("starts") + "'; cat > /dev/null";
  for (const bool givenUp : {false, true}) {
    CommandPrinterPort port(command);
    port.open();
    if (givenUp) {
      port.abandon();
    } else {
      EXPECT_NO_THROW(port.close());
    }
  }
  EXPECT_FALSE(folder.exists("starts"));
  CommandPrinterPort port(command);
  port.open();
  EXPECT_FALSE(folder.exists("starts"));
  port.write("a line\n");
  port.close();
  EXPECT_EQ(folder.read("starts"), "started\n");
}

// What is handed to a printer that prints as it takes (a device, a named
// pipe, a print command) stays within about a page ahead of the paper: it
// is handed a small batch at a time, and a pipe holds no more than one
// batch. A file takes large writes.
TEST(PrinterPorts, APrinterThatPrintsAsItTakesIsHandedAboutAPageAheadAndAFileMuchMore) {
  TemporaryFolder folder;
  FilePrinterPort file(folder.path("printer.txt"));
  file.open();
  EXPECT_EQ(file.batchBytes(), PrinterPort::kLargeBatchBytes);
  FilePrinterPort device("/dev/null");
  device.open();
  EXPECT_EQ(device.batchBytes(), PrinterPort::kPacedBatchBytes);

  const std::string path = folder.path("printer.fifo");
  ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
  const int idleReader = ::open(path.c_str(), O_RDONLY | O_NONBLOCK);
  ASSERT_GE(idleReader, 0);
  FilePrinterPort namedPipe(path, kShortStall);
  CommandPrinterPort command("exec sleep 1000", kShortStall);
  for (PrinterPort* port : std::initializer_list<PrinterPort*>{&namedPipe, &command}) {
    port->open();
    EXPECT_EQ(port->batchBytes(), PrinterPort::kPacedBatchBytes);
    // A reader that takes nothing: the pipe holds what it was handed.
    std::size_t handed = 0;
    try {
      for (;;) handed += port->write(aPipeFull());
    } catch (const PlatformError& error) {
      EXPECT_EQ(error.code(), errorCode::deviceFault);
    }
    EXPECT_LE(handed, PrinterPort::kPacedBatchBytes);
    EXPECT_GT(handed, 0u);
    port->abandon();
  }
  ::close(idleReader);
}

TEST(PrinterPath, OnlyACharacterDeviceMovesPaper) {
  TemporaryFolder folder;
  FilePrinterPort device("/dev/null");
  device.open();
  EXPECT_TRUE(device.movesPaper());
  FilePrinterPort file(folder.path("printer.txt"));
  file.open();
  EXPECT_FALSE(file.movesPaper());
  EXPECT_FALSE(CommandPrinterPort("cat").movesPaper());
}

}  // namespace
}  // namespace addrlist
