// The error trap, proven by failing every single step of a printed listing
// in turn: once (the warning, then the same step again) and from then on
// (the warning, then back to the menu), and every record read (the
// missing-file report, then back to the menu).
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "support/master_records.h"
#include "support/test_run.h"

namespace addrlist {
namespace {

using testing::joinedRecords;
using testing::personRecord;
using testing::plainRecord;
using testing::ProgramRun;
using testing::TestPlatform;

const std::string kWarning = "TURN ON PRINTER. YOU HAVE APPROXIMATELY 5 SECONDS.";
const std::string kMissingMaster = " THE MASTER-FILE TO BE PRINTED IS NOT ON DISK.";

struct Outcome {
  std::string printed;
  int printerOperations = 0;
  int reads = 0;
  int warnings = 0;
  bool missingFileReported = false;
  std::optional<std::string> program;
  nlohmann::json handedBack;
  std::vector<std::size_t> bytesAfterOperation;
};

bool screenShows(const TestPlatform& p, const std::string& text) {
  for (int r = 1; r <= 25; ++r) {
    if (p.row(r).find(text) != std::string::npos) return true;
  }
  return false;
}

// A printed listing of a small file in a format (with a page break in
// each: 52 entries, or 103 records for format 3), every printer output sent
// on its own and every record read on its own, with a fault arranged by
// the caller.
Outcome printedListing(char format, const std::function<void(TestPlatform&)>& arrangeFault) {
  TestPlatform p;
  p.printer.setFlushEveryOperation(true);
  p.files.setReadAheadBytes(1);
  std::vector<RecordBuilder> records;
  for (int i = 1; i <= (format == '3' ? 103 : 52); ++i) {
    records.push_back(i % 2 ? personRecord("DO\x06JAN\x06").put(StandardView::phoneNumber, "5551234")
                            : plainRecord('F', "FIRM " + std::to_string(i)));
  }
  records.push_back(plainRecord(' ', ""));
  p.folder.write("master.dat", joinedRecords(records));
  arrangeFault(p);
  Outcome outcome;
  bool warningShown = false;
  p.terminal.onWait([&] {
    const bool shown = screenShows(p, kWarning);
    if (shown && !warningShown) ++outcome.warnings;
    warningShown = shown;
    if (screenShows(p, kMissingMaster)) outcome.missingFileReported = true;
  });
  p.terminal.type(std::string("80\r") + format + "N0\r ");
  // The key for a missing-file report; it comes only when something waits
  // for far longer than any pause of the listing.
  p.terminal.typeLater(Key::ofByte('x'), std::chrono::hours(1));
  ProgramRun run(p);
  run.start(nlohmann::json({{"contextPresent", 1}, {"optionNumber", 11}, {"headingText", "TITLE"},
                            {"masterFileName", p.folder.path("master.dat")}})
                .dump());
  outcome.printed = p.printerPort.bytes();
  outcome.printerOperations = p.printerPort.operations();
  outcome.reads = p.store.reads();
  outcome.program = p.transfer.program;
  outcome.handedBack = nlohmann::json::parse(p.transfer.contextHandedOver);
  outcome.handedBack.erase("masterFileName");  // a folder of its own each time
  for (int n = 1; n <= outcome.printerOperations; ++n) outcome.bytesAfterOperation.push_back(p.printerPort.bytesAfterOperation(n));
  return outcome;
}

// Each format's printed listing, failing in turn at every step.
class ErrorTrapTest : public ::testing::TestWithParam<char> {
 protected:
  void SetUp() override { faultFree = printedListing(GetParam(), [](TestPlatform&) {}); }
  Outcome faultFree;
};

TEST_P(ErrorTrapTest, TheFaultFreeListingIsWhole) {
  EXPECT_EQ(faultFree.warnings, 0);
  EXPECT_NE(faultFree.printed.find("PAGE-  2"), std::string::npos);
  EXPECT_TRUE(faultFree.printed.ends_with("\f"));
  EXPECT_EQ(faultFree.program, "MENU");
  EXPECT_GT(faultFree.printerOperations, 50);
}

TEST_P(ErrorTrapTest, OneFaultAtAnyStepIsOvercomeAndThePaperHoldsTheWholeListing) {
  for (int step = 1; step <= faultFree.printerOperations; ++step) {
    const int code = step % 2 ? errorCode::outOfPaper : errorCode::deviceFault;
    const Outcome outcome = printedListing(GetParam(), [&](TestPlatform& p) { p.printerPort.failAt(step, code, false); });
    ASSERT_EQ(outcome.printed, faultFree.printed) << "fault at step " << step;
    ASSERT_EQ(outcome.warnings, 1) << "fault at step " << step;
    ASSERT_EQ(outcome.program, "MENU") << "fault at step " << step;
    ASSERT_EQ(outcome.handedBack, faultFree.handedBack) << "fault at step " << step;
  }
}

TEST_P(ErrorTrapTest, ALastingFaultReturnsToTheMenuWithNothingPrintedAfterTheFailedStep) {
  for (int step = 1; step <= faultFree.printerOperations; ++step) {
    const Outcome outcome =
        printedListing(GetParam(), [&](TestPlatform& p) { p.printerPort.failAt(step, errorCode::deviceFault, true); });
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
    const Outcome outcome = printedListing(GetParam(), [&](TestPlatform& p) { p.store.failReadAt(read, false); });
    ASSERT_TRUE(outcome.missingFileReported) << "fault at read " << read;
    ASSERT_EQ(outcome.handedBack["fileMissing"], 1) << "fault at read " << read;
    ASSERT_EQ(outcome.program, "MENU");
    ASSERT_TRUE(faultFree.printed.starts_with(outcome.printed)) << "fault at read " << read;
    // No page eject on the way back: what is printed ends as the failed
    // read left it.
    ASSERT_LT(outcome.printed.size(), faultFree.printed.size()) << "fault at read " << read;
  }
}

INSTANTIATE_TEST_SUITE_P(Formats, ErrorTrapTest, ::testing::Values('1', '2', '3'),
                         [](const ::testing::TestParamInfo<char>& format) { return std::string("Format") + format.param; });

}  // namespace
}  // namespace addrlist
