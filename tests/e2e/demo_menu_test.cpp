// The demo menu as a user drives it: it starts addrlist for an option and
// is started by it again. A master file that was missing and is put back
// is listed at the next try, because the menu clears fileMissing before
// each start, as a real menu does.
#include <filesystem>

#include "addrlist_fixture.h"
#include "listing_support.h"

namespace addrlist::e2e {
namespace {

const std::string kMasterMissing = " THE MASTER-FILE TO BE PRINTED IS NOT ON DISK.";

// The menu over the sample data's context, with the values that addrlist
// handed back in the order the menu shows them ("-" for a key that is not
// in the context).
struct HandedBack {
  std::string masterEntryCount = "-";
  std::string entryCount = "-";
  std::string startEntry = "-";
  std::string fileMissing = "-";
  std::string lineWidth = "0";
  std::string suppressCount = "-";
  std::string answerKey = "-";
};

Screen demoMenuScreen(const HandedBack& values) {
  const auto shown = [](const std::string& key, const std::string& value) {
    return "    " + padded(key, 20) + " " + value;
  };
  return screenWith({{1, "MAIN-MENU (demo)"},
                     {3, "Files:"},
                     {4, shown("masterFileName", "\"master.dat\"")},
                     {5, shown("labelFileName", "\"labels.dat\"")},
                     {6, shown("indexHeaderFileName", "\"index.hdr\"")},
                     {7, shown("indexFileName", "\"index.dat\"")},
                     {9, "Handed back by addrlist:"},
                     {10, shown("masterEntryCount", values.masterEntryCount)},
                     {11, shown("entryCount", values.entryCount)},
                     {12, shown("startEntry", values.startEntry)},
                     {13, shown("fileMissing", values.fileMissing)},
                     {14, shown("lineWidth", values.lineWidth)},
                     {15, shown("suppressCount", values.suppressCount)},
                     {16, shown("answerKey", values.answerKey)},
                     {18, "    11  List the master file"},
                     {19, "    12  List the sorted-name index"},
                     {20, "    E   Export the master file to addresses.csv and addresses.vcf"},
                     {21, "    Q   Quit"},
                     {23, "Your choice:"}});
}

// The sample data in the working folder, and the demo menu started there
// as scripts/demo starts it: MENU found on PATH in the folder of the demo
// tools, addrlist found beside that folder.
class DemoMenuTest : public AddrlistTest {
 protected:
  void SetUp() override {
    AddrlistTest::SetUp();
    const ChildResult made = runChild({MAKE_SAMPLE_DATA, pathOf("work").string()});
    ASSERT_EQ(made.status, 0) << made.err;
  }

  std::unique_ptr<TmuxSession> startMenu() const {
    const std::string tools = std::filesystem::path(DEMO_MENU).parent_path().string();
    return startInTmux("PATH=" + shellQuoted(tools) + ":\"$PATH\" exec MENU context.json 2>\"$OUT/stderr\"");
  }
};

TEST_F(DemoMenuTest, AMasterFilePutBackAfterItWasMissingIsListedAtTheNextTry) {
  std::filesystem::rename(pathOf("work/master.dat"), pathOf("output/master.dat"));
  const auto session = startMenu();
  ASSERT_TRUE(session->waitForScreen(demoMenuScreen({})));

  session->sendText("11\r");
  ASSERT_TRUE(session->waitForScreen(screenWith({{1, kOption11Title}, {6, kMasterMissing}, {9, kReturnPrompt}})));
  session->sendText("k");
  HandedBack missing;
  missing.fileMissing = "1";
  ASSERT_TRUE(session->waitForScreen(demoMenuScreen(missing))) << "the menu shows the fileMissing it got back";

  std::filesystem::rename(pathOf("output/master.dat"), pathOf("work/master.dat"));
  session->sendText("11\r");
  ASSERT_TRUE(session->waitForScreen(outputDeviceScreen())) << "the listing's first dialog, not the menu again";

  // Back to the menu at once: fileMissing went over cleared and comes back so.
  session->sendKeys({"F1"});
  HandedBack cleared;
  cleared.fileMissing = "0";
  EXPECT_TRUE(session->waitForScreen(demoMenuScreen(cleared)));
  EXPECT_EQ(readFile("output/stderr"), "");
}

}  // namespace
}  // namespace addrlist::e2e
