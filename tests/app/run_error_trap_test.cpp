// The error trap, proven by failing every single step of a printed listing
// in turn: once (the warning, then the same step again) and from then on
// (the warning, then back to the menu), and every record read (the
// missing-file report, then back to the menu). Each listing instantiates
// these tests with its own files and answers.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "support/fault_injection.h"
#include "support/master_records.h"
#include "support/test_run.h"

namespace addrlist {
namespace {

using test_support::ErrorTrapTest;
using test_support::joinedRecords;
using test_support::ListingOutcome;
using test_support::personRecord;
using test_support::plainRecord;
using test_support::PrintedListing;
using test_support::TestPlatform;

// A printed listing of a small file in a format of option 11 (with a page
// break in each: 52 entries, or 103 records for format 3).
PrintedListing formatListing(char format) {
  return {std::string("Format") + format,
          [format](TestPlatform& p) {
            std::vector<RecordBuilder> records;
            for (int i = 1; i <= (format == '3' ? 103 : 52); ++i) {
              records.push_back(i % 2 ? personRecord("DO\x06JAN\x06").put(StandardView::phoneNumber, "5551234")
                                      : plainRecord('F', "FIRM " + std::to_string(i)));
            }
            records.push_back(plainRecord(' ', ""));
            p.folder.write("master.dat", joinedRecords(records));
            p.terminal.type(std::string("80\r") + format + "N0\r ");
            return nlohmann::json({{"contextPresent", 1}, {"optionNumber", 11}, {"headingText", "TITLE"},
                                   {"masterFileName", p.folder.path("master.dat")}})
                .dump();
          },
          "PAGE-  2"};
}

TEST_P(ErrorTrapTest, TheFaultFreeListingIsWhole) {
  EXPECT_EQ(faultFree.warnings, 0);
  EXPECT_NE(faultFree.printed.find(GetParam().wholeListingMark), std::string::npos);
  EXPECT_TRUE(faultFree.printed.ends_with("\f"));
  EXPECT_EQ(faultFree.program, "MENU");
  EXPECT_GT(faultFree.printerOperations, 50);
}

TEST_P(ErrorTrapTest, OneFaultAtAnyStepIsOvercomeAndThePaperHoldsTheWholeListing) {
  for (int step = 1; step <= faultFree.printerOperations; ++step) {
    const int code = step % 2 ? errorCode::outOfPaper : errorCode::deviceFault;
    const ListingOutcome outcome = run([&](TestPlatform& p) { p.printerPort.failAt(step, code, false); });
    ASSERT_EQ(outcome.printed, faultFree.printed) << "fault at step " << step;
    ASSERT_EQ(outcome.warnings, 1) << "fault at step " << step;
    ASSERT_EQ(outcome.program, "MENU") << "fault at step " << step;
    ASSERT_EQ(outcome.handedBack, faultFree.handedBack) << "fault at step " << step;
  }
}

TEST_P(ErrorTrapTest, ALastingFaultReturnsToTheMenuWithNothingPrintedAfterTheFailedStep) {
  for (int step = 1; step <= faultFree.printerOperations; ++step) {
    const ListingOutcome outcome = run([&](TestPlatform& p) { p.printerPort.failAt(step, errorCode::deviceFault, true); });
    const std::size_t before = step == 1 ? 0 : faultFree.bytesAfterOperation[static_cast<std::size_t>(step - 2)];
    ASSERT_EQ(outcome.printed, faultFree.printed.substr(0, before)) << "fault from step " << step;
    ASSERT_EQ(outcome.warnings, 1) << "fault from step " << step;
    ASSERT_EQ(outcome.program, "MENU") << "fault from step " << step;
    ASSERT_EQ(outcome.handedBack["lineWidth"], 80) << "fault from step " << step;
    ASSERT_FALSE(outcome.missingFileReported);
  }
}

TEST_P(ErrorTrapTest, AReadThatFailsAtAnyRecordReportsTheMasterFileAndReturns) {
  ASSERT_GT(faultFree.reads, 50);
  for (int read = 1; read <= faultFree.reads; ++read) {
    const ListingOutcome outcome = run([&](TestPlatform& p) { p.store.failReadAt(read, false); });
    ASSERT_TRUE(outcome.missingFileReported) << "fault at read " << read;
    ASSERT_EQ(outcome.handedBack["fileMissing"], 1) << "fault at read " << read;
    ASSERT_EQ(outcome.program, "MENU");
    ASSERT_TRUE(faultFree.printed.starts_with(outcome.printed)) << "fault at read " << read;
    // No page eject on the way back: what is printed ends as the failed
    // read left it.
    ASSERT_LT(outcome.printed.size(), faultFree.printed.size()) << "fault at read " << read;
  }
}

INSTANTIATE_TEST_SUITE_P(Formats, ErrorTrapTest, ::testing::Values(formatListing('1'), formatListing('2'), formatListing('3')),
                         test_support::listingName);

}  // namespace
}  // namespace addrlist
