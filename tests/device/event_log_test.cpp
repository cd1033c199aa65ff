/*
 * Pins down which bytes of an event are escaped, where the environment puts the log, and what one
 * record adds to it. A location is a path and whether its folder is to be made; an EventLog built
 * from one takes an option number and a text per call. The tests that write to disk do so in a
 * temporary folder and read the file back.
 */
#include "device/event_log.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <map>
#include <regex>
#include <string>

#include "device/escaped_text.h"
#include "support/test_run.h"

namespace addrlist {
namespace {

using test_support::TemporaryFolder;

TEST(EscapedText, ControlBytesAndBrokenUtf8BecomeEscapes) {
  struct Case {
    std::string text;
    std::string escaped;
  };
  // The C1 case is split into two literals because a hex escape takes in the hex digits after it:
  // joined, \x9b1 would be read as one character.
  const Case cases[] = {
      {"plain text", "plain text"},
      {"a\x1b[2Jb", "a\\x1b[2Jb"},
      {"line\nnext\r", "line\\x0anext\\x0d"},
      {"\x7f", "\\x7f"},
      {"caf\xc3\xa9", "caf\xc3\xa9"},    // printable UTF-8 stays
      {"\xc2\x9b" "1m", "\\xc2\\x9b1m"},  // a C1 control in UTF-8
      {"\xe9t\xe9", "\\xe9t\\xe9"},       // Latin-1, not UTF-8
      {"\xe2\x82", "\\xe2\\x82"},         // a sequence cut short
  };
  for (const Case& c : cases) EXPECT_EQ(escapedText(c.text), c.escaped) << c.text;
}

TEST(EventLog, TheLocationComesFromTheEnvironment) {
  struct Case {
    std::map<std::string, std::string> variables;
    std::string path;
    bool createFolder;
  };
  // An empty variable counts as unset, and a relative XDG_STATE_HOME is passed over in favour of
  // HOME. Only the folder under a state directory is to be made, not that of a path given in
  // ADDRLIST_LOG.
  const Case cases[] = {
      {{{"ADDRLIST_LOG", "/x/my.log"}, {"XDG_STATE_HOME", "/s"}, {"HOME", "/h"}}, "/x/my.log", false},
      {{{"ADDRLIST_LOG", ""}, {"XDG_STATE_HOME", "/s"}, {"HOME", "/h"}}, "/s/addrlist/addrlist.log", true},
      {{{"XDG_STATE_HOME", ""}, {"HOME", "/h"}}, "/h/.local/state/addrlist/addrlist.log", true},
      {{{"XDG_STATE_HOME", "relative"}, {"HOME", "/h"}}, "/h/.local/state/addrlist/addrlist.log", true},
      {{}, "", false},
  };
  for (const Case& c : cases) {
    const LogLocation location = logLocation([&](const char* name) -> const char* {
      const auto it = c.variables.find(name);
      return it == c.variables.end() ? nullptr : it->second.c_str();
    });
    EXPECT_EQ(location.path, c.path);
    EXPECT_EQ(location.createFolder, c.createFolder) << c.path;
  }
}

TEST(EventLog, AppendsOneEscapedLineAnEventAndMakesTheDefaultFolder) {
  TemporaryFolder folder;
  const EventLog log({folder.path("state/addrlist/addrlist.log"), true});
  log.record(11, "printer fault 25: cannot open\x1b[31m");
  log.record(12, "error 53: cannot start MENU");
  const auto text = folder.read("state/addrlist/addrlist.log");
  ASSERT_TRUE(text);
  // The match has to cover the whole file, so a third line or a raw escape byte fails it.
  const std::regex expected(
      "\\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\d[+-]\\d{4} option 11: printer fault 25: cannot open\\\\x1b\\[31m\n"
      "\\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\d[+-]\\d{4} option 12: error 53: cannot start MENU\n");
  EXPECT_TRUE(std::regex_match(*text, expected)) << *text;
}

TEST(EventLog, ALogThatCannotBeWrittenIsLeftAlone) {
  TemporaryFolder folder;
  folder.write("file", "x");
  ASSERT_EQ(::mkfifo(folder.path("fifo").c_str(), 0600), 0);
  // A folder in place of the file, a path through a file, a named pipe
  // that nobody reads (which must not hold the run up), no log at all.
  for (const LogLocation& location : {LogLocation{folder.path(""), false}, LogLocation{folder.path("file/log"), true},
                                      LogLocation{folder.path("fifo"), false}, LogLocation{}}) {
    // There is no result to check: a case passes when record returns without throwing or blocking.
    EventLog(location).record(11, "printer fault 25");
  }
  EXPECT_EQ(folder.read("file"), "x");
}

}  // namespace
}  // namespace addrlist
