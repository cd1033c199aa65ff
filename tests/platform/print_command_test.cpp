// The print command and the printer path as the program meets them: what a
// failed command says, the line width it is given, and which printer moves
// paper.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "platform/platform_error.h"
#include "platform/print_command_environment.h"
#include "platform/printer_port.h"
#include "support/test_run.h"

namespace addrlist {
namespace {

using testing::TemporaryFolder;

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

// The end of a command that took a line: the fault's message, or nothing
// when it ended well.
std::string closeFailure(PrinterPort& port) {
  port.open();
  port.write("a line\n");
  try {
    port.close();
  } catch (const PlatformError& error) {
    EXPECT_EQ(error.code(), errorCode::deviceFault);
    return error.what();
  }
  return {};
}

// A command that stops reading has said why before its input broke.
TEST(PrintCommand, AFailedWriteSaysWhatTheCommandSaid) {
  CommandPrinterPort port("echo 'lp: first' >&2; echo 'lp: The printer or class does not exist.' >&2; exit 3");
  const std::string cause = firstWriteFailure(port);
  EXPECT_NE(cause.find("Broken pipe"), std::string::npos) << cause;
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

TEST(PrintCommand, TheCommandIsGivenTheLineWidthInItsEnvironmentOnly) {
  TemporaryFolder folder;
  for (const int width : {80, 132}) {
    PrintCommandHooks hooks;
    hooks.lineWidth = [width] { return width; };
    CommandPrinterPort port("echo \"$ADDRLIST_LINE_WIDTH\" > '" + folder.path("width") + "'; cat >/dev/null", hooks);
    port.open();
    port.close();
    EXPECT_EQ(folder.read("width"), std::to_string(width) + "\n");
  }
  EXPECT_EQ(std::getenv("ADDRLIST_LINE_WIDTH"), nullptr);
}

TEST(PrintCommand, AnEarlierLineWidthInTheEnvironmentIsReplaced) {
  char first[] = "HOME=/h";
  char old[] = "ADDRLIST_LINE_WIDTH=7";
  char* environment[] = {first, old, nullptr};
  EXPECT_EQ(printCommandEnvironment(environment, 132),
            (std::vector<std::string>{"HOME=/h", "ADDRLIST_LINE_WIDTH=132"}));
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
