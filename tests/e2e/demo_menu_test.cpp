// The demo menu as a user drives it: it starts addrlist for an option and
// is started by it again. A master file that was missing and is put back
// is listed at the next try, because the menu clears fileMissing before
// each start, as a real menu does. A run that ends with an error, what a
// run said and logged, and the menu's own notes show below the menu, which
// stays within the 25 rows of the screen.
#include <filesystem>
#include <fstream>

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

// The menu with `notes` (three at most) below the choices and the prompt
// below them: 24 rows at most.
Screen demoMenuScreen(const HandedBack& values, const std::vector<std::string>& notes = {}) {
  const auto shown = [](const std::string& key, const std::string& value) {
    return "    " + padded(key, 20) + " " + value;
  };
  Screen screen = screenWith({{1, "MAIN-MENU (demo)"},
                              {2, "Files:"},
                              {3, shown("masterFileName", "\"master.dat\"")},
                              {4, shown("labelFileName", "\"labels.dat\"")},
                              {5, shown("indexHeaderFileName", "\"index.hdr\"")},
                              {6, shown("indexFileName", "\"index.dat\"")},
                              {7, "Handed back by addrlist:"},
                              {8, shown("masterEntryCount", values.masterEntryCount)},
                              {9, shown("entryCount", values.entryCount)},
                              {10, shown("startEntry", values.startEntry)},
                              {11, shown("fileMissing", values.fileMissing)},
                              {12, shown("lineWidth", values.lineWidth)},
                              {13, shown("suppressCount", values.suppressCount)},
                              {14, shown("answerKey", values.answerKey)},
                              {16, "    11  List the master file"},
                              {17, "    12  List the sorted-name index"},
                              {18, "    E   Export the master file to addresses.csv and addresses.vcf"},
                              {19, "    Q   Quit"}});
  for (std::size_t i = 0; i < notes.size(); ++i) screen[20 + i] = notes[i];
  screen[20 + notes.size()] = "Your choice:";
  return screen;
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

  std::unique_ptr<TmuxSession> startMenu(PaneSize size = {}) const {
    const std::string tools = std::filesystem::path(DEMO_MENU).parent_path().string();
    return startInTmux("PATH=" + shellQuoted(tools) + ":\"$PATH\" exec MENU context.json 2>\"$OUT/stderr\"", size);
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

// `screen` on a window of `rows` rows.
Screen onRows(Screen screen, int rows) {
  screen.resize(static_cast<std::size_t>(rows));
  return screen;
}

// The usual window of 80 x 24: the menu fits it; the listing asks for a
// larger window and goes on once it has one.
TEST_F(DemoMenuTest, InAWindowOf80By24TheListingWaitsForMoreRowsAndGoesOn) {
  const auto session = startMenu({80, 24});
  ASSERT_TRUE(session->waitForScreen(onRows(demoMenuScreen({}), 24)));

  session->sendText("11\r");
  Screen request = blankScreen(24);
  request[0] = "Please make this window at least 80 x 25.";
  ASSERT_TRUE(session->waitForScreen(request));
  session->resize({80, 25});
  ASSERT_TRUE(session->waitForScreen(outputDeviceScreen())) << "the listing's first dialog";

  session->sendKeys({"F1"});
  HandedBack cleared;
  cleared.fileMissing = "0";
  EXPECT_TRUE(session->waitForScreen(demoMenuScreen(cleared)));
  EXPECT_EQ(readFile("output/stderr"), "");
}

TEST_F(DemoMenuTest, ARunThatEndsWithAnErrorIsShownAndTheMenuStays) {
  setVariable("ADDRLIST_PRINTER_ENCODING", "bogus");
  const auto session = startMenu();
  ASSERT_TRUE(session->waitForScreen(demoMenuScreen({})));

  session->sendText("11\r");
  HandedBack cleared;
  cleared.fileMissing = "0";
  ASSERT_TRUE(session->waitForScreen(demoMenuScreen(
      cleared, {"addrlist ended with status 2:",
                "    addrlist: ADDRLIST_PRINTER_ENCODING must be utf8 or cp437, not 'bogus'"})));

  session->sendText("q\r");
  ASSERT_TRUE(session->waitUntilExited());
  EXPECT_EQ(session->exitStatus(), 0) << "the menu itself ends well";
  EXPECT_EQ(readFile("output/stderr"), "");
}

// Ctrl-C reaches the menu's whole process group: it ends addrlist alone.
TEST_F(DemoMenuTest, CtrlCEndsTheListingAndTheMenuStays) {
  const auto session = startMenu();
  ASSERT_TRUE(session->waitForScreen(demoMenuScreen({})));
  session->sendText("11\r");
  ASSERT_TRUE(session->waitForScreen(outputDeviceScreen()));

  session->sendKeys({"C-c"});
  HandedBack cleared;
  cleared.fileMissing = "0";
  EXPECT_TRUE(session->waitForScreen(demoMenuScreen(cleared, {"addrlist was ended by signal 2 (Interrupt)."})));
  EXPECT_TRUE(session->cursorVisible()) << "the terminal as the menu had it";
  EXPECT_EQ(readFile("output/stderr"), "");
}

// A printer that is out of paper twice: the run logs both faults, and the
// menu shows them below itself, each line cut to the screen's width.
TEST_F(DemoMenuTest, TheLinesThatARunLoggedShowBelowTheMenuWithinTheScreen) {
  setVariable("ADDRLIST_PRINTER", "/dev/full");
  setVariable("ADDRLIST_DELAY_STEP_US", "1");
  setVariable("ADDRLIST_LOG", "addrlist.log");
  const auto session = startMenu();
  ASSERT_TRUE(session->waitForScreen(demoMenuScreen({})));

  session->sendText("11\r");
  ASSERT_TRUE(answerWhenShown(*session, 7, "or AN `S' FOR OUTPUT TO THE SCREEN:", "80\r"));
  ASSERT_TRUE(answerTheSetUp(*session, '1', "N", " "));
  ASSERT_TRUE(session->waitUntil([&] { return session->screen()[0] == "MAIN-MENU (demo)"; }, "the menu again"));

  std::vector<std::string> logged;
  std::ifstream log(pathOf("work/addrlist.log"));
  for (std::string line; std::getline(log, line);) logged.push_back(line);
  ASSERT_EQ(logged.size(), 2u) << "two printer faults";
  // What a run that gave the printer up hands back of the sample data.
  HandedBack values;
  values.entryCount = "300";
  values.fileMissing = "0";
  values.lineWidth = "80";
  values.answerKey = "\"N\"";
  const auto cut = [](const std::string& line) { return ("    " + line).substr(0, 79); };
  EXPECT_TRUE(session->waitForScreen(demoMenuScreen(
      values, {"The last run logged 2 lines in addrlist.log:", cut(logged[0]), cut(logged[1])})));

  // The menu's own note takes the place of the run's.
  session->sendText("x\r");
  EXPECT_TRUE(session->waitForScreen(demoMenuScreen(values, {"Please answer 11, 12, E or Q."})));
  EXPECT_EQ(readFile("output/stderr"), "");
}

TEST_F(DemoMenuTest, TheExportSaysWhatItWroteBelowTheMenu) {
  const auto session = startMenu();
  ASSERT_TRUE(session->waitForScreen(demoMenuScreen({})));

  session->sendText("E\r");
  EXPECT_TRUE(session->waitForScreen(demoMenuScreen(
      {}, {"Exported the master file to addresses.csv", "Exported the master file to addresses.vcf"})));
  EXPECT_TRUE(readFile("work/addresses.csv").value_or("").starts_with("Record,Kind,Name,"));
  EXPECT_TRUE(readFile("work/addresses.vcf").value_or("").starts_with("BEGIN:VCARD\r\n"));
  EXPECT_EQ(readFile("output/stderr"), "");
}

}  // namespace
}  // namespace addrlist::e2e
