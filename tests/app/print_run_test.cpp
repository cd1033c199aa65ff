// A listing from the command line prints what the dialogs print with the
// same answers, byte for byte: every option, format, width, suppression and
// starting entry, in both encodings. Then its faults: the printer's one
// chance told on the standard error, files that are missing or cannot be
// read, and a starting entry that the prompt refuses.
#include "app/print_run.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <nlohmann/json.hpp>

#include "app/command_line.h"
#include "app/context_document.h"
#include "support/index_files.h"
#include "support/master_records.h"
#include "support/test_run.h"

namespace addrlist {
namespace {

using test_support::Buffering;
using test_support::indexRecords;
using test_support::joinedRecords;
using test_support::personRecord;
using test_support::plainRecord;
using test_support::ProgramRun;
using test_support::TemporaryFolder;
using test_support::TestPlatform;

// One step of the program's delay counting, in the platform's clock. The printer-fault test
// multiplies it by 10000 to get its five seconds.
constexpr std::chrono::microseconds kDelayStep{500};
const std::string kTitle = "ADDRESSES OF THE EAST OFFICE" + std::string(51, ' ');  // 79 characters
// Other numbers in the tests follow from this one: 61 is the highest starting entry the prompt
// accepts, and the ten blank records among the 61 (2, 8, and so on to 56) leave the 51 entries
// that the listing counts at its end.
constexpr int kMasterRecords = 61;
// The header text in writeDataFiles and the refusal of --start=31 repeat this number as literals,
// so they have to change with it.
constexpr int kIndexEntries = 30;

// Entries of every kind, with fields of every sort filled, and records that
// are no entries: more than a page of each format.
std::string masterFile() {
  // The record number goes into the text of several kinds, so that two records of the same kind
  // still print differently and a skipped or repeated record shows in the comparison.
  std::vector<RecordBuilder> records;
  for (int i = 1; i <= kMasterRecords; ++i) {
    const std::string n = std::to_string(i);
    switch (i % 6) {
      case 0:
        // The literal is split before the A because a hex escape takes every hex digit that
        // follows: unsplit, \xa8A would be read as one escape too large for a char. The same
        // reason splits the literals before BO and before 7 in the default case below. No split is
        // needed before JOH or JAN, as J is not a hex digit.
        records.push_back(personRecord("SMIT\x09JOH\xa8" "A")
                              .put(StandardView::street, n + " MAIN STREET")
                              .put(StandardView::city, "SPRINGFIELD")
                              .put(StandardView::state, "IL")
                              .put(StandardView::zipCode, "627011234")
                              .put(StandardView::areaCode, "217")
                              .put(StandardView::phoneNumber, "5551234")
                              .put(StandardView::userField1, "NOTE " + n)
                              .put(StandardView::userField7, "AC" + n)
                              .put(StandardView::entryDate, "122226"));
        break;
      case 1:
        records.push_back(plainRecord('F', "ACME HARDWARE " + n)
                              .put(StandardView::street, "400 FACTORY ROAD")
                              .put(StandardView::city, "DAYTON")
                              .put(StandardView::zipCode, "45402")
                              .put(StandardView::phoneNumber, "5559876"));
        break;
      case 2:
        // A blank record takes up a record number but is not counted as an entry. That is why a
        // starting entry may go up to 61 while the count printed at the end is 51.
        records.push_back(plainRecord(' ', ""));
        break;
      case 3:
        // The one kind that is filled through both views of a record: the free lines through
        // FiveLineView, the marker and the remaining fields through StandardView. It is also the
        // only kind here that sets layoutMarker.
        records.push_back(plainRecord('F', "")
                              .put(FiveLineView::freeLine1, "FIVE LINE ENTRY " + n)
                              .put(FiveLineView::freeLine4, "77 SUNSET BOULEVARD")
                              .put(FiveLineView::freeLine5, "LOS ANGELES CA 90028")
                              .put(StandardView::layoutMarker, '\x1c')
                              .put(StandardView::userField1, "FIVE \x81 LINES")
                              .put(StandardView::entryDate, "050607"));
        break;
      case 4:
        records.push_back(personRecord("DO\x06JAN\x06", 'D').put(StandardView::state, "NY").put(StandardView::areaCode, "518"));
        break;
      default:
        // The zip code has a blank and letters among its nine characters, so the comparison also
        // covers a field that is not all digits.
        records.push_back(personRecord("RO\x02" "BO\x02").put(StandardView::zipCode, "1 345ABCD").put(StandardView::userField7, "\x9b" "7"));
        break;
    }
  }
  return joinedRecords(records);
}

// Builds the single record of the label file with seven labels that differ from the program's
// defaults, so a listing shows which set it used.
std::string labelFile() {
  std::string record(kLabelRecordLength, ' ');
  for (std::size_t i = 1; i <= 7; ++i) {
    std::string label = "Label \x84 " + std::to_string(i) + "...........";
    label.resize(kLabelLength, '.');
    // The labels start 23 bytes apart after one leading blank: label 1 at offset 1, label 2 at 24,
    // label 7 at 139. Each was first cut or filled with dots to exactly kLabelLength, so the
    // replacement does not shift the labels after it.
    record.replace(23 * i - 22, kLabelLength, label);
  }
  return record;
}

std::vector<std::string> indexKeys() {
  std::vector<std::string> keys;
  for (int i = 1; i <= kIndexEntries; ++i) keys.push_back("NAME \x8e " + std::to_string(i));
  return keys;
}

// The file names here are the ones contextFor puts in the context, so a file renamed in one place
// must be renamed in the other.
void writeDataFiles(const TemporaryFolder& folder) {
  folder.write("master.dat", masterFile());
  folder.write("labels.dat", labelFile());
  // Key length 25 and 30 entries. Both have to agree with the records written next, which are 25
  // wide and number kIndexEntries, followed by one record of asterisks that the header's count
  // leaves out.
  folder.write("index.hdr", " 25    30   \r\n");
  folder.write("index.dat", indexRecords(indexKeys(), 25) + indexRecords({std::string(25, '*')}, 25));
}

// The context as the menu program hands it over; suppressedFields holds
// numbers from an earlier run, which the end of format 1 reads.
std::string contextFor(const TemporaryFolder& folder, Option option) {
  // One context serves both listings, since it names the master, label and index files together;
  // only optionNumber depends on the option passed in.
  return nlohmann::json({{"contextPresent", 1},
                         {"optionNumber", static_cast<int>(option)},
                         {"headingText", kTitle},
                         {"masterFileName", folder.path("master.dat")},
                         {"labelFileName", folder.path("labels.dat")},
                         {"indexHeaderFileName", folder.path("index.hdr")},
                         {"indexFileName", folder.path("index.dat")},
                         {"suppressCount", 2},
                         {"suppressedFields", {5, 5, 3, 0, 0, 0, 0, 0, 0}}})
      .dump();
}

// A listing as the command line asks for it; the dialogs are given the same
// answers.
struct Listing {
  // The same request is written twice in a Listing, here as options and in the other members as
  // keystrokes. Nothing derives one from the other, so a row whose halves disagree shows up as a
  // difference in the printed bytes.
  std::vector<std::string> options;  // before the context file
  std::string width;                 // "80" or "132"
  char format;                       // option 11; 0 for option 12
  std::string suppression;           // typed at the suppression question: "N", or "Y", numbers, "E"
  // Always filled, even for a row without --start, because the dialog asks in any case. Such rows
  // type "0" or, in one case, "1", so the command line's default has to print the same as both.
  std::string start;                 // typed at the starting-entry prompt
};

// Turns a listing into the keys of a dialog run. Width and starting entry are ended by a return,
// while the format and the suppression answers are single keys without one. Width 80, format 1,
// "Y1245E" and start 7 give 80, return, 1Y1245E7, return and a final space.
std::string keysOf(const Listing& listing) {
  // The index listing is not asked for a format or suppression. Leaving early also keeps the zero
  // that marks it from being typed as a NUL character.
  if (listing.format == 0) return listing.width + "\r" + listing.start + "\r ";
  return listing.width + "\r" + listing.format + listing.suppression + listing.start + "\r ";
}

std::string nameOf(const Listing& listing) {
  std::string name;
  for (const std::string& option : listing.options) name += option + " ";
  return name;
}

// Produces the expected bytes by running the real dialogs on a platform of their own. The keys are
// queued before the program starts, and the bytes are returned as a copy because the platform ends
// with this function. Its checks are EXPECT, as the ASSERT macros cannot be used in a function
// that returns a value.
std::string printedByTheDialogs(const Listing& listing, PrinterEncoding encoding) {
  TestPlatform p(kDelayStep, Buffering::AsInTheProgram, encoding);
  writeDataFiles(p.folder);
  p.terminal.type(keysOf(listing));
  ProgramRun program(p);
  program.start(contextFor(p.folder, listing.format == 0 ? Option::indexListing : Option::masterListing));
  EXPECT_EQ(p.transfer.program, "MENU") << nameOf(listing);
  // A key left over would mean that the dialogs asked fewer questions than keysOf answered, so the
  // run would not be the one the listing describes.
  EXPECT_TRUE(p.terminal.allKeysTaken()) << nameOf(listing);
  return p.printerPort.bytes();
}

// A listing from the command line over the in-memory platform, with the
// data files and the context of the dialogs' run.
class CommandLinePrint {
 public:
  explicit CommandLinePrint(PrinterEncoding encoding = PrinterEncoding::Utf8,
                            Buffering buffering = Buffering::AsInTheProgram)
      : p(kDelayStep, buffering, encoding) {
    writeDataFiles(p.folder);
  }

  // Runs the command line; the context file is the last argument.
  int run(std::vector<std::string> arguments, const std::string& contextJson = "") {
    // The first argument has to be the --print option, for its text chooses the option number in
    // the default context. That number is only what the context holds: the listing asked for
    // reaches runPrintRequest through line.print.
    const Option option = arguments.front().find("index") != std::string::npos ? Option::indexListing : Option::masterListing;
    // An empty contextJson stands for the default context, so a test that wants its own must pass
    // JSON text, not an empty string.
    p.folder.write("context.json", contextJson.empty() ? contextFor(p.folder, option) : contextJson);
    arguments.push_back(p.folder.path("context.json"));
    const CommandLine line = parseCommandLine(arguments);
    EXPECT_EQ(line.action, CommandLine::Action::Print) << line.problem;
    auto loaded = ContextDocument::load(line.contextPath);
    const auto* document = std::get_if<ContextDocument>(&loaded);
    // A context that does not load is a mistake in the test itself. The exception ends the test at
    // once, where a returned status could be mistaken for one of the program's.
    if (document == nullptr) throw std::runtime_error("bad test context");
    Run run(p.console, p.printer, p.files, p.trap);
    run.context = document->context();
    run.log = &log;
    // Only the print request is timed, by the platform's clock, so parsing and loading do not
    // count towards the pause that the fault test measures.
    const auto before = p.clock.now();
    const int status = runPrintRequest(run, line.print, line.contextPath, [this](const std::string& m) { said.push_back(m); });
    waited = p.clock.now() - before;
    return status;
  }
  const std::string& printed() const { return p.printerPort.bytes(); }
  // A log that was never written reads as empty, so a test can ask for "nothing logged" without
  // caring whether the file exists.
  std::string logged() const { return p.folder.read("addrlist.log").value_or(""); }

  // Must stay declared before log, whose initializer asks this platform's folder for a path;
  // members are initialized in the order of their declaration.
  TestPlatform p;
  EventLog log{LogLocation{p.folder.path("addrlist.log")}};
  // Messages in the order they were given. They are added to and not cleared between runs, which
  // is why the tests make a new object for each run.
  std::vector<std::string> said;
  Clock::TimePoint::duration waited{};
};

// Besides the plain cases, the rows hold the odd answers that both ways must treat alike: a field
// suppressed twice (3,3), an empty suppression list, a fractional start (2.5), a start with blanks
// around it, the last entry as start (61 and 30), and options given by number (11 and 12).
const Listing kListings[] = {
    {{"--print=master", "--format=1", "--width=80"}, "80", '1', "N", "0"},
    {{"--print=11", "--format=1", "--width=132", "--suppress=3,3"}, "132", '1', "Y33E", "0"},
    {{"--print=master", "--format=1", "--width=80", "--suppress=1,2,4,5", "--start=7"}, "80", '1', "Y1245E", "7"},
    {{"--print=master", "--format=1", "--width=80", "--suppress="}, "80", '1', "YE", "1"},
    {{"--print=master", "--format=1", "--width=132", "--start=61"}, "132", '1', "N", "61"},
    {{"--print=master", "--format=2", "--width=80"}, "80", '2', "N", "0"},
    {{"--print=master", "--format=2", "--width=132", "--suppress=6,7,8", "--start=2.5"}, "132", '2', "Y678E", "2.5"},
    {{"--print=master", "--format=2", "--width=80", "--suppress=1,2,3,4,5", "--start=30"}, "80", '2', "Y12345E", "30"},
    {{"--print=master", "--format=3", "--width=80"}, "80", '3', "N", "0"},
    {{"--print=master", "--format=3", "--width=132", "--suppress=6", "--start=40"}, "132", '3', "Y6E", "40"},
    {{"--print=master", "--format=3", "--width=80", "--suppress=1,6,8", "--start= 1 "}, "80", '3', "Y168E", " 1 "},
    {{"--print=index", "--width=80"}, "80", 0, "", "0"},
    {{"--print=12", "--width=132", "--start=5"}, "132", 0, "", "5"},
    {{"--print=index", "--width=80", "--start=30"}, "80", 0, "", "30"},
};

TEST(PrintRun, PrintsWhatTheDialogsPrintWithTheSameAnswers) {
  for (const PrinterEncoding encoding : {PrinterEncoding::Utf8, PrinterEncoding::Cp437}) {
    for (const Listing& listing : kListings) {
      const std::string what = nameOf(listing) + (encoding == PrinterEncoding::Utf8 ? "(utf8)" : "(cp437)");
      const std::string fromTheDialogs = printedByTheDialogs(listing, encoding);
      CommandLinePrint print(encoding);
      EXPECT_EQ(print.run(listing.options), 0) << what;
      EXPECT_EQ(print.said, std::vector<std::string>{}) << what;
      // Equality alone would also hold for two empty outputs, so the checks after it ask for the
      // heading's date and the closing form feed.
      EXPECT_EQ(print.printed(), fromTheDialogs) << what;
      // Both are listings with their heading, ended by the page eject.
      EXPECT_NE(print.printed().find("DATE/12-22-2026"), std::string::npos) << what;
      EXPECT_TRUE(print.printed().ends_with("\f")) << what;
      EXPECT_FALSE(print.p.printerPort.isOpen()) << what << ": the printer is closed at the end";
    }
  }
}

TEST(PrintRun, TheListingStartsAtTheEntryGivenAndEndsAsTheDialogRunEndsIt) {
  CommandLinePrint whole;
  ASSERT_EQ(whole.run({"--print=master", "--format=1", "--width=80"}), 0);
  // A complete format-1 listing from the first entry ends with the count.
  EXPECT_NE(whole.printed().find("THE NUMBER OF ENTRIES IN MASTER-DATA-FILE = 51 "), std::string::npos);
  CommandLinePrint fromEntry7;
  ASSERT_EQ(fromEntry7.run({"--print=master", "--format=1", "--width=80", "--start=7"}), 0);
  EXPECT_EQ(fromEntry7.printed().find("THE NUMBER OF ENTRIES"), std::string::npos);
  // Record 7 is a firm because 7 % 6 is 1. The line break and the padded number tie the match to
  // the start of an entry's line, so a 7 elsewhere on the page cannot satisfy it.
  EXPECT_NE(fromEntry7.printed().find("\n    7  ACME HARDWARE 7"), std::string::npos) << fromEntry7.printed();
  EXPECT_EQ(fromEntry7.printed().find("\n    1  "), std::string::npos);
}

TEST(PrintRun, NoFileIsCreatedOrDeleted) {
  CommandLinePrint print;
  // This context leaves out contextPresent and optionNumber, so the run also shows that the
  // command line can do without them.
  const std::string context = nlohmann::json({{"headingText", kTitle},
                                              {"masterFileName", print.p.folder.path("master.dat")},
                                              {"labelFileName", print.p.folder.path("no-labels.dat")}})
                                  .dump();
  // A missing label file gives the default labels, as in a dialog run,
  // which creates it; here it is not created.
  ASSERT_EQ(print.run({"--print=master", "--format=1", "--width=80"}, context), 0);
  EXPECT_FALSE(print.p.folder.exists("no-labels.dat"));
  // The label file of writeDataFiles has no such text and neither do the records, so finding it
  // means the defaults were used.
  EXPECT_NE(print.printed().find("Account-"), std::string::npos) << "label 7 of the defaults heads its column";

  CommandLinePrint empty;
  empty.p.folder.write("empty.dat", "");
  EXPECT_EQ(empty.run({"--print=master", "--format=2", "--width=80"},
                      nlohmann::json({{"masterFileName", empty.p.folder.path("empty.dat")}}).dump()),
            2);
  EXPECT_EQ(empty.said, std::vector<std::string>{empty.p.folder.path("empty.dat") + ": the master file is empty"});
  EXPECT_TRUE(empty.p.folder.exists("empty.dat")) << "an empty master file is reported, not deleted";
  CommandLinePrint missing;
  EXPECT_EQ(missing.run({"--print=master", "--format=2", "--width=80"},
                        nlohmann::json({{"masterFileName", missing.p.folder.path("gone.dat")}}).dump()),
            2);
  EXPECT_EQ(missing.said, std::vector<std::string>{missing.p.folder.path("gone.dat") + ": the master file is missing"});
  EXPECT_FALSE(missing.p.folder.exists("gone.dat"));
  // The master file is checked before the printer is opened, so a refused request leaves the
  // printer untouched.
  EXPECT_EQ(missing.p.printerPort.opens(), 0) << "nothing is printed";
}

TEST(PrintRun, AFileThatCannotBeListedIsOneLineNamingIt) {
  const struct {
    const char* name;
    std::vector<std::string> options;
    nlohmann::json context;  // file names relative to the folder
    // The folder differs from run to run, so the text holds a placeholder. Each text must contain
    // it, as the replacement below throws when it is not found.
    std::string said;        // with FOLDER/ for the folder
  } cases[] = {
      {"no master file named", {"--print=master", "--format=1", "--width=80"}, {{"labelFileName", "labels.dat"}},
       "FOLDER/context.json: the context names no master file (masterFileName)"},
      {"a master file that is a named pipe", {"--print=master", "--format=1", "--width=80"}, {{"masterFileName", "fifo"}},
       "FOLDER/fifo: the master file is not a regular file"},
      {"a master file that is a folder", {"--print=master", "--format=1", "--width=80"}, {{"masterFileName", "sub"}},
       "cannot use 'FOLDER/sub': Is a directory"},
      {"a label file that is a named pipe", {"--print=master", "--format=1", "--width=80"},
       {{"masterFileName", "master.dat"}, {"labelFileName", "fifo"}},
       "cannot open 'FOLDER/fifo': not a regular file"},
      {"no index header", {"--print=index", "--width=80"}, {{"indexHeaderFileName", "gone.hdr"}, {"indexFileName", "index.dat"}},
       "FOLDER/gone.hdr: the index header file is missing"},
      {"no index file", {"--print=index", "--width=80"}, {{"indexHeaderFileName", "index.hdr"}, {"indexFileName", "gone.dat"}},
       "FOLDER/gone.dat: the index file is missing"},
      {"an empty index file", {"--print=index", "--width=80"}, {{"indexHeaderFileName", "index.hdr"}, {"indexFileName", "empty.dat"}},
       "FOLDER/empty.dat: the index file is empty"},
      {"a key length no index has", {"--print=index", "--width=80"},
       {{"indexHeaderFileName", "bad.hdr"}, {"indexFileName", "index.dat"}},
       "FOLDER/bad.hdr: the index key length 0 is not from 1 to 255"},
  };
  for (const auto& c : cases) {
    CommandLinePrint print;
    print.p.folder.write("empty.dat", "");
    print.p.folder.write("bad.hdr", "  0    30\n");
    std::filesystem::create_directory(print.p.folder.path("sub"));
    // Opening a named pipe for reading normally blocks until something opens it for writing. The
    // program has to notice the kind of file first, or this test would hang instead of failing.
    ASSERT_EQ(::mkfifo(print.p.folder.path("fifo").c_str(), 0600), 0);
    nlohmann::json context = c.context;
    // The table's short names become full paths here, which requires every value in a case's
    // context to be a string.
    for (auto& item : context.items()) item.value() = print.p.folder.path(item.value().get<std::string>());
    EXPECT_EQ(print.run(c.options, context.dump()), 2) << c.name;
    const std::string folder = print.p.folder.path("");
    std::string expected = c.said;
    // The 7 covers the placeholder with its slash, so path("") has to give the folder with a slash
    // at its end.
    expected.replace(expected.find("FOLDER/"), 7, folder);
    EXPECT_EQ(print.said, std::vector<std::string>{expected}) << c.name;
    EXPECT_EQ(print.p.printerPort.opens(), 0) << c.name;
    EXPECT_TRUE(print.p.folder.exists("empty.dat")) << c.name;
    EXPECT_FALSE(print.p.folder.exists("gone.dat") || print.p.folder.exists("gone.hdr")) << c.name;
  }
}

TEST(PrintRun, AStartingEntryThePromptRefusesIsRefusedWithItsMessage) {
  const struct {
    std::vector<std::string> options;
    std::string said;
  } cases[] = {
      {{"--print=master", "--format=1", "--width=80", "--start=62"}, "--start=62: ENTRY-NUMBER NOT BETWEEN `0' AND `61'."},
      {{"--print=master", "--format=3", "--width=80", "--start=-1"}, "--start=-1: ENTRY-NUMBER NOT BETWEEN `0' AND `61'."},
      {{"--print=master", "--format=2", "--width=80", "--start=61.5"}, "--start=61.5: ENTRY-NUMBER NOT BETWEEN `0' AND `61'."},
      {{"--print=index", "--width=80", "--start=31"}, "--start=31: ENTRY-NUMBER NOT BETWEEN `0' AND `30'."},
  };
  for (const auto& c : cases) {
    CommandLinePrint print;
    EXPECT_EQ(print.run(c.options), 2) << c.said;
    EXPECT_EQ(print.said, std::vector<std::string>{c.said});
    EXPECT_EQ(print.p.printerPort.opens(), 0) << c.said;
  }
}

// Every printer step of a listing is failed in turn, once: the line on the
// standard error, the pause of 10000 delay steps, the step again, and the
// paper holds the whole listing. Failed from then on: exit 1 with the cause,
// and nothing more is printed.
TEST(PrintRun, APrinterFaultGetsOneChanceAtEveryStep) {
  const std::vector<std::string> options = {"--print=master", "--format=1", "--width=132"};
  // With EveryStep the outputs are not gathered into larger writes, so a fault can be placed at
  // each one. The runs with faults must use the same buffering, or their step numbers would not
  // match this count.
  CommandLinePrint faultFree(PrinterEncoding::Utf8, Buffering::EveryStep);
  ASSERT_EQ(faultFree.run(options), 0);
  const int steps = faultFree.p.printerPort.operations();
  // Guards the loop below, which would pass without testing anything if the listing had no steps.
  ASSERT_GT(steps, 60);
  EXPECT_EQ(faultFree.logged(), "");
  for (int step = 1; step <= steps; ++step) {
    // Odd steps run out of paper and even steps report a device fault, so both codes are tried
    // across the listing without doubling the runs.
    const int code = step % 2 ? errorCode::outOfPaper : errorCode::deviceFault;
    const std::string fault = "printer fault " + std::to_string(code) + ": printer fault injected at operation ";
    CommandLinePrint once(PrinterEncoding::Utf8, Buffering::EveryStep);
    once.p.printerPort.failAt(step, code, false);
    ASSERT_EQ(once.run(options), 0) << "step " << step;
    ASSERT_EQ(once.printed(), faultFree.printed()) << "step " << step;
    ASSERT_EQ(once.said, std::vector<std::string>{fault + std::to_string(step) + "; trying again in about 5 seconds"});
    ASSERT_GE(once.waited, 10000 * kDelayStep) << "step " << step;
    // The line break after the number makes the match exact: without it, operation 5 would also be
    // found in a line about operation 57.
    ASSERT_NE(once.logged().find(fault + std::to_string(step) + "\n"), std::string::npos) << once.logged();

    CommandLinePrint lasting(PrinterEncoding::Utf8, Buffering::EveryStep);
    lasting.p.printerPort.failAt(step, code, true);
    ASSERT_EQ(lasting.run(options), 1) << "step " << step;
    ASSERT_EQ(lasting.said.size(), 2u) << "step " << step;
    // The retry is an operation of its own. With a lasting fault from step 5, operation 5 fails
    // and gives the first message, then operation 6 fails and is the one named here.
    EXPECT_EQ(lasting.said[1], "error " + std::to_string(code) + ": printer fault injected at operation " +
                                   std::to_string(step + 1));
    // What was printed before the fault must be a beginning of the whole listing: no line twice,
    // and nothing added after the failure.
    ASSERT_TRUE(faultFree.printed().starts_with(lasting.printed())) << "step " << step;
    ASSERT_EQ(lasting.p.printerPort.operations(), step + 1) << "one retry, then nothing more";
    // Both faults are in the log, each as a run from the menu logs it.
    const std::string log = lasting.logged();
    ASSERT_NE(log.find("option 11: " + fault + std::to_string(step) + "\n"), std::string::npos) << log;
    ASSERT_NE(log.find("option 11: " + fault + std::to_string(step + 1) + "\n"), std::string::npos) << log;
  }
}

TEST(PrintRun, ARecordThatCannotBeReadEndsTheListingNamingTheFile) {
  for (const std::vector<std::string>& options :
       {std::vector<std::string>{"--print=master", "--format=2", "--width=80"},
        std::vector<std::string>{"--print=index", "--width=132"}}) {
    // The last reads are those of the listing's file.
    CommandLinePrint faultFree(PrinterEncoding::Utf8, Buffering::EveryStep);
    ASSERT_EQ(faultFree.run(options), 0);
    CommandLinePrint print(PrinterEncoding::Utf8, Buffering::EveryStep);
    // The fault-free run gives the number of reads. With 100 of them the fault is set at read 98,
    // near the end, when the context, labels or header have long been read and the printer is in
    // use.
    print.p.store.failReadAt(faultFree.p.store.reads() - 2, true);
    // A file that cannot be read gives status 2, unlike the lasting printer fault above, which
    // gives 1.
    EXPECT_EQ(print.run(options), 2) << options[0];
    const std::string file = options[0] == "--print=index" ? "index.dat" : "master.dat";
    EXPECT_EQ(print.said, std::vector<std::string>{print.p.folder.path(file) + ": cannot read: Input/output error"});
    EXPECT_FALSE(print.p.printerPort.isOpen()) << "the printer is given up";
  }
}

}  // namespace
}  // namespace addrlist
