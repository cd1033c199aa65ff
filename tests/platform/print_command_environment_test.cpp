#include "platform/print_command_environment.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace addrlist {
namespace {

TEST(PrintCommand, AnEarlierLineWidthInTheEnvironmentIsReplaced) {
  char first[] = "HOME=/h";
  char old[] = "ADDRLIST_LINE_WIDTH=7";
  char* environment[] = {first, old, nullptr};
  EXPECT_EQ(printCommandEnvironment(environment, 132),
            (std::vector<std::string>{"HOME=/h", "ADDRLIST_LINE_WIDTH=132"}));
}

}  // namespace
}  // namespace addrlist
