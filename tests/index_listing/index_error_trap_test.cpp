// The error-trap tests run over a printed index listing: a printer fault
// at any step, once or lasting, and a failed read of either index file.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "support/fault_injection.h"
#include "support/index_files.h"
#include "support/test_run.h"

namespace addrlist {
namespace {

using test_support::ErrorTrapTest;
using test_support::indexRecords;
using test_support::ListingOutcome;
using test_support::PrintedListing;
using test_support::TestPlatform;

// 52 entries of 25-byte keys and the asterisk record that ends them.
PrintedListing indexListing() {
  return {"Option12",
          [](TestPlatform& p) {
            std::vector<std::string> keys;
            for (int i = 1; i <= 52; ++i) keys.push_back("NAME " + std::to_string(i));
            keys.push_back(std::string(25, '*'));
            p.folder.write("index.hdr", " 25     52\n");
            p.folder.write("index.dat", indexRecords(keys, 25));
            // The answers after the device come as their prompts wait, so
            // that a report shown before them waits as well.
            p.terminal.type("80\r");
            for (const char key : std::string("0\r ")) p.terminal.typeLater(Key::ofByte(static_cast<unsigned char>(key)), std::chrono::seconds(1));
            return nlohmann::json({{"contextPresent", 1},
                                   {"optionNumber", 12},
                                   {"headingText", "TITLE"},
                                   {"indexKeyLength", 99},
                                   {"indexHeaderFileName", p.folder.path("index.hdr")},
                                   {"indexFileName", p.folder.path("index.dat")}})
                .dump();
          },
          "NAME 52" + std::string(27, ' ') + " 52 \n"};
}

INSTANTIATE_TEST_SUITE_P(IndexListing, ErrorTrapTest, ::testing::Values(indexListing()), test_support::listingName);

TEST(IndexListingErrorTrapTest, AFailedReadOfTheHeaderFileReportsTheMasterFile) {
  // The header line is the first read of the run.
  const ListingOutcome outcome = test_support::printedListing(indexListing().setUp, [](TestPlatform& p) { p.store.failReadAt(1, false); });
  EXPECT_TRUE(outcome.missingFileReported);
  EXPECT_EQ(outcome.handedBack["fileMissing"], 1);
  // The header was never read, and nothing reached the paper.
  EXPECT_EQ(outcome.handedBack["indexKeyLength"], 99);
  EXPECT_EQ(outcome.printed, "");
  EXPECT_EQ(outcome.program, "MENU");
}

}  // namespace
}  // namespace addrlist
