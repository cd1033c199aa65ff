// Listings from the command line (--print) and a run without the menu
// program (--no-menu), as the real program does them: no terminal needed
// or touched, the standard output piped into a print command, a printer
// that fails and gets its one chance, files that are missing, and signals.
// (The commands that the documents show are run by tests/doc.)
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <map>

#include "addrlist_fixture.h"
#include "index_support.h"
#include "listing_support.h"
#include "watched_run.h"

namespace addrlist::e2e {
namespace {

const std::string kIndexListing = "--print=index --width=80";

// The fixture's index and labels with a master file beside them, the
// context of option 12 (which --print does not look at), the printer at
// output/printer.txt.
class PrintTest : public WatchedRunTest {
 protected:
  void SetUp() override {
    WatchedRunTest::SetUp();
    writeFile("work/MASTER.DAT", entriesOfEachKind());
    context_ = readFile("work/ctx.json").value_or("");
    workFiles_ = filesIn("work");
  }

  ChildResult runScript(const std::string& script, std::chrono::milliseconds timeout = std::chrono::seconds(20)) const {
    ChildOptions options;
    options.workingFolder = pathOf("work").string();
    options.timeout = timeout;
    return runChild(shellCommand(script), options);
  }

  // The listing as --output writes it into output/NAME, from work/.
  std::string listedInto(const std::string& name, const std::string& options) const {
    const ChildResult result = runScript("\"$PROGRAM\" " + options + " --output=\"$OUT/" + name + "\" ctx.json");
    EXPECT_EQ(result.status, 0) << result.err;
    return readFile("output/" + name).value_or("");
  }

  // A listing leaves the context as it was and starts nothing.
  void expectNothingElseChanged() const {
    EXPECT_EQ(readFile("work/ctx.json"), context_) << "the context file is not written back";
    EXPECT_EQ(filesIn("work"), workFiles_) << "no file is created or deleted";
    EXPECT_FALSE(menuStarted());
  }

  void installStandInLp() const {
    writeFile("bin/lp", "#!/bin/sh\ncat >> \"$OUT/lp-paper\"\n");
    std::filesystem::permissions(pathOf("bin/lp"), std::filesystem::perms::owner_all);
  }

  std::string context_;
  std::vector<std::string> workFiles_;
};

TEST_F(PrintTest, TheStandardOutputPipedIntoLpGetsTheListingThePrinterGets) {
  installStandInLp();
  for (const std::string options :
       {"--print=master --format=1 --width=80", "--print=master --format=2 --width=132 --suppress=6,7 --start=2",
        "--print=11 --format=3 --width=80", "--print=index --width=132 --start=3"}) {
    std::filesystem::remove(pathOf("output/lp-paper"));
    std::filesystem::remove(pathOf("output/printer.txt"));
    const std::string inFile = listedInto("listing.txt", options);
    std::filesystem::remove(pathOf("output/listing.txt"));
    ASSERT_TRUE(inFile.ends_with("\f")) << options << ":\n" << inFile;

    const ChildResult piped = runScript("\"$PROGRAM\" " + options + " --output=- ctx.json | lp");
    EXPECT_EQ(piped.status, 0) << options;
    EXPECT_EQ(piped.err, "") << options;
    EXPECT_EQ(readFile("output/lp-paper"), inFile) << options;
    const ChildResult printed = runScript("\"$PROGRAM\" " + options + " ctx.json");
    EXPECT_EQ(printed.status, 0) << options;
    EXPECT_EQ(printed.out, "") << options;
    EXPECT_EQ(readFile("output/printer.txt"), inFile) << options << ": ADDRLIST_PRINTER";
  }
  expectNothingElseChanged();
}

TEST_F(PrintTest, NeedsNoTerminalAndLeavesTheOneItHasAlone) {
  // Standard input and output are no terminal here.
  const ChildResult alone = runScript("exec \"$PROGRAM\" " + kIndexListing + " ctx.json </dev/null");
  EXPECT_EQ(alone.status, 0) << alone.err;
  EXPECT_NE(readFile("output/printer.txt").value_or("").find("ADAMS PETER"), std::string::npos);

  // In a terminal nothing is drawn and its modes stay as they are; keys
  // typed meanwhile are not read.
  setVariable("ADDRLIST_PRINTER", "|sleep 1; cat >> \"$OUT/paper\"");
  const auto session = startInTmux(thenMarkTheEnd(
      "printf 'line one\\nline two\\n'; stty -g > \"$OUT/before\"; \"$PROGRAM\" " + kIndexListing + " ctx.json",
      "stty -g > \"$OUT/after\""));
  ASSERT_TRUE(session->waitUntil([&] { return readFile("output/before").has_value(); }, "the program to start"));
  session->sendKeys({"F1", "R", "S"});
  ASSERT_TRUE(waitForTheEndMark(*session));
  EXPECT_EQ(markedExitStatus(*session), 0);
  // Only the shell's lines, and on the row below them the keys as the
  // terminal echoes them to nobody.
  const Screen shown = session->screen();
  EXPECT_EQ(shown[0], "line one") << describeScreen(shown);
  EXPECT_EQ(shown[1], "line two") << describeScreen(shown);
  EXPECT_EQ(std::count_if(shown.begin() + 3, shown.end(), [](const std::string& row) { return !row.empty(); }), 0)
      << describeScreen(shown);
  EXPECT_EQ(readFile("output/after"), readFile("output/before"));
  EXPECT_NE(readFile("output/paper").value_or("").find("WHITTAKER-SMYTHE JONATHAN"), std::string::npos)
      << "the keys ended nothing";
  expectNothingElseChanged();
}

TEST_F(PrintTest, APrinterFaultGetsOneChanceThenTheRunEndsWithItsCause) {
  // Every write to /dev/full fails with "no space": out of paper. Delay
  // steps of 200 microseconds make the pause two seconds.
  setVariable("ADDRLIST_PRINTER", "/dev/full");
  setVariable("ADDRLIST_DELAY_STEP_US", "200");
  setVariable("ADDRLIST_LOG", pathOf("output/log").string());
  const auto before = std::chrono::steady_clock::now();
  const ChildResult result = runScript("exec \"$PROGRAM\" " + kIndexListing + " ctx.json");
  EXPECT_GE(std::chrono::steady_clock::now() - before, std::chrono::seconds(2)) << "the pause before the retry";
  EXPECT_EQ(result.status, 1);
  const std::string cause = "cannot write to the printer /dev/full: No space left on device";
  EXPECT_EQ(result.err, "addrlist: printer fault 27: " + cause + "; trying again in about 5 seconds\n"
                        "addrlist: error 27: " + cause + "\n");
  const std::string log = readFile("output/log").value_or("");
  EXPECT_EQ(occurrences(log, "option 12: printer fault 27: " + cause + "\n"), 2u) << log;
  expectNothingElseChanged();
}

TEST_F(PrintTest, APrinterThatComesDuringThePauseGetsTheWholeListing) {
  const std::string listing = listedInto("reference.txt", "--print=master --format=1 --width=80");
  // The printer's folder is made during the two seconds of the pause.
  setVariable("ADDRLIST_PRINTER", pathOf("output/later/printer.txt").string());
  setVariable("ADDRLIST_DELAY_STEP_US", "200");
  const ChildResult result = runScript("\"$PROGRAM\" --print=master --format=1 --width=80 ctx.json & "
                                       "sleep 0.5; mkdir \"$OUT/later\"; wait $!");
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(result.err, "addrlist: printer fault 25: cannot open the printer " +
                            pathOf("output/later/printer.txt").string() +
                            ": No such file or directory; trying again in about 5 seconds\n");
  EXPECT_EQ(readFile("output/later/printer.txt"), listing);
}

TEST_F(PrintTest, AMissingOrRefusedFileIsOneLineAndNothingIsCreatedOrDeleted) {
  const struct {
    const char* name;
    std::map<std::string, std::string> files;  // written before (empty: removed)
    std::string options;
    int status;
    std::string said;
  } cases[] = {
      {"no master file", {{"MASTER.DAT", ""}}, "--print=master --format=1 --width=80", 2,
       "addrlist: MASTER.DAT: the master file is missing\n"},
      {"an empty master file", {{"MASTER.DAT", "\x01"}}, "--print=master --format=3 --width=80", 2,
       "addrlist: MASTER.DAT: the master file is empty\n"},
      {"no index header", {{"NAMES.HDR", ""}}, kIndexListing, 2, "addrlist: NAMES.HDR: the index header file is missing\n"},
      {"no index file", {{"NAMES.NDX", ""}}, kIndexListing, 2, "addrlist: NAMES.NDX: the index file is missing\n"},
      {"a start the prompt refuses", {}, kIndexListing + " --start=6", 2,
       "addrlist: --start=6: ENTRY-NUMBER NOT BETWEEN `0' AND `5'.\n"},
      {"the context as the output", {}, kIndexListing + " --output=./ctx.json", 2,
       "addrlist: refused: the output './ctx.json' is the context file 'ctx.json'\n"},
      {"no label file: the default labels", {{"LABELS.DAT", ""}}, "--print=master --format=1 --width=80", 0, ""},
  };
  for (const auto& c : cases) {
    for (const auto& [name, content] : c.files) {
      // "\x01" stands for an empty file.
      if (content.empty()) {
        std::filesystem::remove(pathOf("work/" + name));
      } else {
        writeFile("work/" + name, "");
      }
    }
    const std::vector<std::string> before = filesIn("work");
    std::filesystem::remove(pathOf("output/printer.txt"));
    const ChildResult result = runScript("exec \"$PROGRAM\" " + c.options + " ctx.json");
    EXPECT_EQ(result.status, c.status) << c.name;
    EXPECT_EQ(result.err, c.said) << c.name;
    EXPECT_EQ(filesIn("work"), before) << c.name;
    EXPECT_EQ(std::filesystem::exists(pathOf("output/printer.txt")), c.status == 0) << c.name;
    EXPECT_EQ(readFile("work/ctx.json"), context_) << c.name;
    // Back to the fixture's files.
    writeFile("work/MASTER.DAT", entriesOfEachKind());
    writeFile("work/NAMES.HDR", indexHeaderLine(kIndexKeyLength, kIndexEntries));
    writeFile("work/NAMES.NDX", indexEntryFile(kIndexKeys, kIndexKeyLength));
    writeFile("work/LABELS.DAT", labelFile({"Remarks.........(17)"}));
  }
}

TEST_F(PrintTest, AWrongCommandLineNamesTheOption) {
  const ChildResult result = runScript("exec \"$PROGRAM\" --print=index --format=2 --width=80 ctx.json");
  EXPECT_EQ(result.status, 2);
  EXPECT_TRUE(result.err.starts_with("addrlist: --format goes with --print=master only\nusage: addrlist CONTEXT_FILE\n"))
      << result.err;
  EXPECT_FALSE(std::filesystem::exists(pathOf("output/printer.txt")));
}

TEST_F(PrintTest, SigtermAndSigintEndTheRunWithThePrintCommand) {
  for (const int signalNumber : {SIGTERM, SIGINT}) {
    // A print command that takes the listing into its pipe but never ends.
    setVariable("ADDRLIST_PRINTER", "|echo $$ > \"$OUT/command-pid\"; exec sleep 300");
    std::filesystem::remove(pathOf("output/command-pid"));
    std::filesystem::remove(pathOf("output/pid"));
    const auto session = startWatched("", kIndexListing + " ctx.json");
    const pid_t pid = programPid();
    ASSERT_GT(pid, 0);
    ASSERT_TRUE(session->waitUntil([&] { return readFile("output/command-pid").value_or("").ends_with("\n"); },
                                   "the print command to start"));
    const auto command = static_cast<pid_t>(std::stol(*readFile("output/command-pid")));
    ASSERT_TRUE(processRuns(command));
    ASSERT_EQ(::kill(pid, signalNumber), 0);
    ASSERT_TRUE(waitForTheEndMark(*session));
    EXPECT_EQ(markedExitStatus(*session), 128 + signalNumber);
    EXPECT_TRUE(session->waitUntil([&] { return !processRuns(command); }, "the print command to end",
                                   std::chrono::seconds(3)));
    EXPECT_TRUE(session->waitUntil([&] { return testProcesses().empty(); }, "every process of the run to end",
                                   std::chrono::seconds(3)))
        << describeProcesses(testProcesses());
    EXPECT_EQ(readFile("output/stderr"), "");
    EXPECT_EQ(readFile("output/modes-after"), readFile("output/modes-before"));
    expectNothingElseChanged();
  }
}

TEST_F(PrintTest, WithoutTheMenuProgramTheDialogsRunTheContextIsWrittenBackAndTheRunEnds) {
  const auto session = startInTmux(thenMarkTheEnd("\"$PROGRAM\" --no-menu ctx.json 2>\"$OUT/stderr\""));
  ASSERT_TRUE(answerWhenShown(*session, 7, "or AN `S' FOR OUTPUT TO THE SCREEN:", "80\r"));
  ASSERT_TRUE(answerWhenShown(*session, 1, "ENTER THE NUMBER OF THE ENTRY", "2\r"));
  ASSERT_TRUE(answerWhenShown(*session, 12, " OUTPUT WILL BE TO THE PRINTER.", " "));
  ASSERT_TRUE(waitForTheEndMark(*session));
  EXPECT_EQ(markedExitStatus(*session), 0);
  // The banner stays in view; the shell's prompt would come below it.
  Screen banner = bannerScreen();
  EXPECT_EQ(describeScreen(session->screen()), describeScreen(banner));
  EXPECT_EQ(readFile("output/stderr"), "");
  EXPECT_FALSE(menuStarted());
  expectHandedBack(readFile("work/ctx.json"), original_,
                   Json{{"indexKeyLength", kIndexKeyLength},
                        {"entryCount", kIndexEntries},
                        {"startEntry", kIndexEntries + 1},
                        {"lineWidth", 80}});
  // The listing from entry 2, as with --print from entry 2.
  const std::string printed = readFile("output/printer.txt").value_or("");
  std::filesystem::remove(pathOf("output/printer.txt"));
  EXPECT_EQ(printed, listedInto("again.txt", kIndexListing + " --start=2"));
  EXPECT_EQ(printed.find("ADAMS PETER"), std::string::npos);
}

}  // namespace
}  // namespace addrlist::e2e
