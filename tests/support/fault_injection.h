#pragma once
// Fault injection over a whole printed listing: every printer output is
// sent on its own and every record read made on its own, so that a fault
// can be put at any single step; what the run did is gathered for
// comparison with the same run without a fault.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "support/test_run.h"

namespace addrlist::test_support {

struct ListingOutcome {
  std::string printed;
  int printerOperations = 0;
  int reads = 0;
  int warnings = 0;
  bool missingFileReported = false;
  std::optional<std::string> program;
  // Without the file names, which name a folder of its own each time.
  nlohmann::json handedBack;
  // The length of printed once each printer operation was done.
  std::vector<std::size_t> bytesAfterOperation;
};

// True when some row of the screen holds text.
bool screenShows(const TestPlatform& p, const std::string& text);

// What a listing needs before it runs: its files written to the platform's
// folder and the user's answers typed; gives the context that the menu
// hands over.
using ListingSetUp = std::function<std::string(TestPlatform&)>;

// Runs the whole program over a new platform: the listing set up, then the
// fault arranged by the caller. The key for a missing-file report comes
// only when something waits for far longer than any pause of a listing.
ListingOutcome printedListing(const ListingSetUp& setUp, const std::function<void(TestPlatform&)>& arrangeFault);

// A printed listing for the error-trap tests, which fail it in turn at
// every step.
struct PrintedListing {
  std::string name;
  ListingSetUp setUp;
  // Text that only the whole fault-free listing prints.
  std::string wholeListingMark;
};

// The error-trap tests, instantiated once for each listing.
class ErrorTrapTest : public ::testing::TestWithParam<PrintedListing> {
 protected:
  void SetUp() override { faultFree = printedListing(GetParam().setUp, [](TestPlatform&) {}); }
  ListingOutcome run(const std::function<void(TestPlatform&)>& arrangeFault) const {
    return printedListing(GetParam().setUp, arrangeFault);
  }
  ListingOutcome faultFree;
};

// Failures name the listing rather than dump its bytes.
inline void PrintTo(const PrintedListing& listing, std::ostream* out) { *out << listing.name; }

inline std::string listingName(const ::testing::TestParamInfo<PrintedListing>& listing) { return listing.param.name; }

}  // namespace addrlist::test_support
