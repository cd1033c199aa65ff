/*
 * Checks that trimmedField drops the run of blanks and NUL bytes at a field's end, in any mixture,
 * and keeps those before or inside the text. Lengths such as 8, 17 and 31 cover whole blocks of
 * eight with and without a rest.
 */
#include "export/trimmed_field.h"

#include <gtest/gtest.h>

#include <string>

namespace addrlist {
namespace {

TEST(TrimmedField, LeavesOutTheBlanksAndNulBytesAtTheEndOnly) {
  // Built by count, because a string made from the literal "\0" would stop at the NUL and be
  // empty.
  const std::string nul(1, '\0');
  const struct {
    const char* what;
    std::string field;
    std::string text;
  } cases[] = {
      {"empty", "", ""},
      {"all blanks, one block", "        ", ""},
      {"all blanks, blocks and a rest", std::string(31, ' '), ""},
      {"all NUL bytes", std::string(17, '\0'), ""},
      {"no padding", "3069 PINE LANE", "3069 PINE LANE"},
      {"a short rest", "RALEIGH  ", "RALEIGH"},
      {"blocks and a rest", "3069 PINE LANE" + std::string(17, ' '), "3069 PINE LANE"},
      {"text of exactly one block before the padding", "ABCDEFGH" + std::string(8, ' '), "ABCDEFGH"},
      {"a blank inside a text is kept", "A    " + std::string(12, ' ') + "B" + std::string(9, ' '),
       "A    " + std::string(12, ' ') + "B"},
      {"leading blanks are kept", "   X   ", "   X"},
      {"NUL bytes among the blanks", "OLD FRIEND" + nul + "   " + nul + "      " + nul, "OLD FRIEND"},
      {"a NUL byte inside a text is kept", "A" + nul + "B        ", "A" + nul + "B"},
  };
  for (const auto& c : cases) EXPECT_EQ(trimmedField(c.field), c.text) << c.what;
}

}  // namespace
}  // namespace addrlist
