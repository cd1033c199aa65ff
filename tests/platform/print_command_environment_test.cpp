#include "platform/print_command_environment.h"

#include <gtest/gtest.h>

#include <ctime>
#include <string>
#include <vector>

namespace addrlist {
namespace {

TEST(PrintCommand, AnEarlierLineWidthOrTitleInTheEnvironmentIsReplaced) {
  char first[] = "HOME=/h";
  char old[] = "ADDRLIST_LINE_WIDTH=7";
  char oldTitle[] = "ADDRLIST_TITLE=an earlier job";
  char* environment[] = {first, old, oldTitle, nullptr};
  EXPECT_EQ(printCommandEnvironment(environment, 132, "addrlist option 12"),
            (std::vector<std::string>{"HOME=/h", "ADDRLIST_LINE_WIDTH=132", "ADDRLIST_TITLE=addrlist option 12"}));
}

// A spooler that names its output after the title keeps every job: the
// title says when the job started, to the second, and in which process.
TEST(PrintCommand, AJobsTitleSaysWhatWhenAndInWhichProcess) {
  struct tm moment {};
  moment.tm_year = 2026 - 1900;
  moment.tm_mon = 11;
  moment.tm_mday = 22;
  moment.tm_hour = 14;
  moment.tm_min = 3;
  moment.tm_sec = 7;
  moment.tm_isdst = -1;
  const std::time_t start = std::mktime(&moment);
  EXPECT_EQ(uniqueJobTitle("addrlist option 11 format 2", start, 4711),
            "addrlist option 11 format 2 2026-12-22 14:03:07 pid 4711");
  EXPECT_NE(uniqueJobTitle("addrlist option 12", start, 4711), uniqueJobTitle("addrlist option 12", start + 1, 4711));
  EXPECT_NE(uniqueJobTitle("addrlist option 12", start, 4711), uniqueJobTitle("addrlist option 12", start, 4712));
}

}  // namespace
}  // namespace addrlist
