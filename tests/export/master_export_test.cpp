/*
 * Runs exportMasterFile on real files in a temporary folder and checks its status, its messages
 * and what is left in the folder. Status 0 goes with a written output, even when a message tells
 * of a partial record; 2 with input or an output that is refused; 1 with a write that fails. The
 * failure tests also check that an earlier output keeps its bytes or that no new one appears.
 * Listing the folder before and after shows whether a temporary file was left behind.
 */
#include "export/master_export.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <vector>

#include "export/entry_uid.h"
#include "support/master_records.h"
#include "support/test_run.h"

namespace addrlist {
namespace {

// A master file and a label file in a folder of their own, exported with
// the real file store.
struct ExportFixture {
  // The output name is taken inside the folder, except "-", which is passed on as it stands.
  ExportOutcome run(ExportFormat format, const std::string& output = "out") {
    // Without a label name the path must stay empty, because folder.path("") names the folder
    // itself.
    const ExportRequest request{format, folder.path(masterName), labelName.empty() ? "" : folder.path(labelName),
                                output == "-" ? output : folder.path(output)};
    return exportMasterFile(request, store);
  }
  std::vector<std::string> folderEntries() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder.path(""))) {
      names.push_back(entry.path().filename().string());
    }
    // A directory iterator gives the names in no fixed order; sorted lists can be compared.
    std::sort(names.begin(), names.end());
    return names;
  }
  test_support::TemporaryFolder folder;
  PosixFileStore store;
  std::string masterName = "master.dat";
  std::string labelName;
};

std::string csvHeader() {
  return "Record,Kind,Name,Family name,Given name,Middle initial,Line 2,Line 3,Street,City,State,ZIP code,Telephone,"
         "Account number,Comments,Date,UID\r\n";
}

// The UID of record recordNumber with the name key of record.
std::string uidOf(std::uint64_t recordNumber, const RecordBuilder& record) {
  UidRoom room;
  // The name key is the 25 bytes that start at offset 1 of the record, with their padding.
  return std::string(entryUid(recordNumber, record.bytes().substr(1, 25), room));
}

TEST(MasterExport, WritesTheCountedEntriesInFileOrderWithTheirRecordNumbers) {
  ExportFixture f;
  // Records 3, 4 and 5 are left out for their blank status, blank kind and unknown kind, but they
  // still count: the last row bears number 6. The record with status D is written. The last name
  // is split into two literals because a hex escape would take the B of "BO" as another digit.
  const std::vector<RecordBuilder> records = {
      test_support::plainRecord('F', "FIRST FIRM"),    test_support::plainRecord('F', "DELETED FIRM", 'D'),
      test_support::plainRecord('F', "NO STATUS", ' '), test_support::plainRecord(' ', "BLANK KIND"),
      test_support::plainRecord('Q', "OTHER KIND"),    test_support::personRecord("LE\x06" "BO\x02", 'A'),
  };
  f.folder.write("master.dat", test_support::joinedRecords(records));
  const ExportOutcome outcome = f.run(ExportFormat::csv);
  EXPECT_EQ(outcome.status, 0);
  EXPECT_TRUE(outcome.messages.empty());
  EXPECT_EQ(f.folder.read("out"), csvHeader() + "1,F,FIRST FIRM,,,,,,,,,,,,,," + uidOf(1, records[0]) + "\r\n" +
                                      "2,F,DELETED FIRM,,,,,,,,,,,,,," + uidOf(2, records[1]) + "\r\n" +
                                      "6,L,LEE BOA,LEE,BOA,,,,,,,,,,,," + uidOf(6, records[5]) + "\r\n");
  EXPECT_EQ(f.folderEntries(), (std::vector<std::string>{"master.dat", "out"})) << "no temporary file is left";
}

TEST(MasterExport, LeavesAPartialLastRecordOutAndSaysSo) {
  ExportFixture f;
  const RecordBuilder firm = test_support::plainRecord('F', "ONE FIRM");
  // One whole record of 255 bytes is followed by the first 100 bytes of another, hence "100 of
  // 255" in the message.
  f.folder.write("master.dat", firm.bytes() + firm.bytes().substr(0, 100));
  const ExportOutcome outcome = f.run(ExportFormat::vcard);
  EXPECT_EQ(outcome.status, 0);
  ASSERT_EQ(outcome.messages.size(), 1u);
  EXPECT_NE(outcome.messages[0].find("partial (100 of 255 bytes)"), std::string::npos) << outcome.messages[0];
  EXPECT_EQ(f.folder.read("out"), "BEGIN:VCARD\r\nVERSION:3.0\r\nN:;;;;\r\nFN:ONE FIRM\r\nORG:ONE FIRM\r\nUID:" +
                                      uidOf(1, firm) + "\r\nEND:VCARD\r\n");
}

TEST(MasterExport, TakesTheLabelsFromTheLabelFileAndCreatesNoMissingOne) {
  ExportFixture f;
  // An empty master file is valid input and gives the header alone, which leaves just the labels
  // to look at.
  f.folder.write("master.dat", "");
  f.labelName = "labels.dat";
  EXPECT_EQ(f.run(ExportFormat::csv).status, 0);
  EXPECT_EQ(f.folder.read("out"), csvHeader()) << "the default labels";
  EXPECT_FALSE(f.folder.exists("labels.dat"));

  // Label 1 starts at offset 1 of the file and label 7 at offset 139. Both replacements are as
  // long as what they replace, so the file keeps its 163 bytes.
  std::string labels(163, ' ');
  labels.replace(1, 7, "Remarks");
  labels.replace(139, 20, "Customer-No.....(8).");
  f.folder.write("labels.dat", labels);
  EXPECT_EQ(f.run(ExportFormat::csv).status, 0);
  const std::string header = f.folder.read("out").value_or("");
  EXPECT_NE(header.find(",Telephone,Customer-No,Remarks,Date,UID\r\n"), std::string::npos) << header;
}

TEST(MasterExport, BadInputIsExitTwoWithOneMessageAndNothingWritten) {
  const struct {
    const char* what;
    std::string master;  // the master file's name; written when it is not "missing"
    bool labelIsAFolder;
    std::string message;
  } cases[] = {
      {"a missing master file", "missing", false, "the master file is missing"},
      {"a master file that is a folder", "folder", false, "Is a directory"},
      {"a label file that cannot be read", "master.dat", true, "label file: "},
      {"control bytes in a file name are escaped", "missing\x1b[2J", false, "missing\\x1b[2J: the master file is missing"},
  };
  for (const auto& c : cases) {
    ExportFixture f;
    f.masterName = c.master;
    if (c.master == "master.dat") f.folder.write(c.master, test_support::plainRecord('F', "FIRM").bytes());
    if (c.master == "folder") std::filesystem::create_directory(f.folder.path("folder"));
    if (c.labelIsAFolder) {
      f.labelName = "labels";
      std::filesystem::create_directory(f.folder.path("labels"));
    }
    // An output from before must survive a run that fails on its input, so the old text is checked
    // as well as the list of names.
    f.folder.write("out", "old");
    const std::vector<std::string> before = f.folderEntries();
    const ExportOutcome outcome = f.run(ExportFormat::csv);
    EXPECT_EQ(outcome.status, 2) << c.what;
    ASSERT_EQ(outcome.messages.size(), 1u) << c.what;
    EXPECT_NE(outcome.messages[0].find(c.message), std::string::npos) << c.what << ": " << outcome.messages[0];
    // A raw escape byte in a message could steer the terminal that shows it, so the name must
    // appear with the text \x1b in its place.
    EXPECT_EQ(outcome.messages[0].find('\x1b'), std::string::npos) << c.what;
    EXPECT_EQ(f.folderEntries(), before) << c.what << ": nothing is created or deleted";
    EXPECT_EQ(f.folder.read("out"), "old") << c.what;
  }
}

// A named pipe or a device holds no labels: the export refuses it as the
// listings' open does, and does not wait on it.
TEST(MasterExport, ALabelFileThatIsNoRegularFileIsRefused) {
  ExportFixture f;
  // Nothing ever writes to this pipe, so an ordinary blocking open for reading would not return,
  // and the test would hang instead of failing.
  ASSERT_EQ(::mkfifo(f.folder.path("pipe").c_str(), 0600), 0);
  for (const std::string& label : {f.folder.path("pipe"), std::string("/dev/zero"), std::string("/dev/null")}) {
    f.folder.write("master.dat", test_support::plainRecord('F', "FIRM").bytes());
    // The request is built by hand because run() would put the device paths inside the folder.
    const ExportRequest request{ExportFormat::csv, f.folder.path("master.dat"), label, f.folder.path("out")};
    const ExportOutcome outcome = exportMasterFile(request, f.store);
    EXPECT_EQ(outcome.status, 2) << label;
    ASSERT_EQ(outcome.messages.size(), 1u) << label;
    EXPECT_EQ(outcome.messages[0], "label file: cannot open '" + label + "': not a regular file");
    EXPECT_FALSE(f.folder.exists("out")) << label;
  }
}

TEST(MasterExport, AContextWithoutAMasterFileNameIsSaidSo) {
  ExportFixture f;
  ExportRequest request{ExportFormat::csv, "", "", f.folder.path("out")};
  // With no master file to name, the message begins with the context's path instead.
  request.contextPath = "ctx.json";
  const ExportOutcome outcome = exportMasterFile(request, f.store);
  EXPECT_EQ(outcome.status, 2);
  EXPECT_EQ(outcome.messages, std::vector<std::string>{"ctx.json: the context names no master file (masterFileName)"});
  EXPECT_FALSE(f.folder.exists("out"));
}

TEST(MasterExport, RefusesAnOutputThatWouldReplaceTheMasterFile) {
  ExportFixture f;
  const std::string bytes = test_support::plainRecord('F', "FIRM").bytes();
  f.folder.write("master.dat", bytes);
  const ExportOutcome outcome = f.run(ExportFormat::csv, "master.dat");
  EXPECT_EQ(outcome.status, 2);
  // The master file is the only copy of the input here, so its bytes are compared, not just the
  // status.
  EXPECT_EQ(f.folder.read("master.dat"), bytes);
}

// A file output is written beside itself under a name made from its own:
// the longest legal name must work too.
TEST(MasterExport, AnOutputWithTheLongestLegalNameIsWritten) {
  ExportFixture f;
  f.folder.write("master.dat", test_support::plainRecord('F', "FIRM").bytes());
  // 255 bytes is the most that a file name may have on the usual Linux file systems, so a
  // temporary name that merely added something to it could not be created.
  const std::string output(255, 'o');
  const ExportOutcome outcome = f.run(ExportFormat::csv, output);
  EXPECT_EQ(outcome.status, 0) << (outcome.messages.empty() ? "" : outcome.messages[0]);
  EXPECT_EQ(f.folder.read(output),
            csvHeader() + "1,F,FIRM,,,,,,,,,,,,,," + uidOf(1, test_support::plainRecord('F', "FIRM")) + "\r\n");
  EXPECT_EQ(f.folderEntries(), (std::vector<std::string>{"master.dat", output}));
}

// Lowers the largest file this process may write, as a full disk would
// stop it, for the life of the object.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    ::getrlimit(RLIMIT_FSIZE, &old_);
    // Going over the limit raises SIGXFSZ, which ends the process by default. It is ignored before
    // the limit is lowered, so that the write fails with "File too large" instead.
    oldHandler_ = ::signal(SIGXFSZ, SIG_IGN);
    rlimit limit = old_;
    // Only the soft limit is lowered. The hard limit stays, which lets the destructor raise the
    // soft one again without privileges.
    limit.rlim_cur = bytes;
    ::setrlimit(RLIMIT_FSIZE, &limit);
  }
  // The limit goes back first and the handler second, so the signal's old action never meets the
  // lowered limit.
  ~FileSizeLimit() {
    ::setrlimit(RLIMIT_FSIZE, &old_);
    ::signal(SIGXFSZ, oldHandler_);
  }

 private:
  rlimit old_{};
  sighandler_t oldHandler_;
};

TEST(MasterExport, AFailedWriteIsExitOneAndLeavesNoPartOfTheOutput) {
  ExportFixture f;
  // Each card takes about 140 bytes, so 4000 of them make some 560,000 bytes, far over the limit
  // of 65,536 set below, and the write fails partway through.
  std::vector<RecordBuilder> records(4000, test_support::plainRecord('F', "A FIRM OF SOME LENGTH"));
  f.folder.write("master.dat", test_support::joinedRecords(records));
  f.folder.write("out", "old");
  const std::vector<std::string> before = f.folderEntries();
  ExportOutcome outcome;
  {
    // The limit holds for the whole process, so it ends with this block, before the checks below
    // read files and report.
    const FileSizeLimit limit(64 * 1024);
    outcome = f.run(ExportFormat::vcard);
  }
  EXPECT_EQ(outcome.status, 1);
  ASSERT_EQ(outcome.messages.size(), 1u);
  EXPECT_NE(outcome.messages[0].find("cannot write " + f.folder.path("out") + ": File too large"), std::string::npos)
      << outcome.messages[0];
  EXPECT_EQ(f.folder.read("out"), "old");
  EXPECT_EQ(f.folderEntries(), before) << "the temporary file is removed";

  // Each write to /dev/full fails for want of space, which tests a failing device without any
  // limit on the process.
  const ExportOutcome full = exportMasterFile({ExportFormat::csv, f.folder.path("master.dat"), "", "/dev/full"}, f.store);
  EXPECT_EQ(full.status, 1);
  ASSERT_EQ(full.messages.size(), 1u);
  EXPECT_EQ(full.messages[0], "cannot write /dev/full: No space left on device");

  // A missing output folder counts as a failed write, not as bad input, and the export does not
  // create it.
  const ExportOutcome noFolder = f.run(ExportFormat::csv, "no-such-folder/out");
  EXPECT_EQ(noFolder.status, 1);
  EXPECT_FALSE(f.folder.exists("no-such-folder"));
}

}  // namespace
}  // namespace addrlist
