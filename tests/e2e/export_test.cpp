// The export as a program: what it refuses, with one line on standard
// error and exit status 2, and that a refusal changes no file.
#include <fcntl.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "addrlist_fixture.h"
#include "support/master_records.h"

namespace addrlist::e2e {
namespace {

// No ctx.json is made for these runs: the complaint must be about the arguments, so they have to
// be checked before the context is opened. The usage must follow the problem line directly.
TEST(ExportCommandLine, AWrongExportLineSaysWhatIsWrongAndShowsBothForms) {
  const struct {
    std::vector<std::string> arguments;
    const char* problem;
  } cases[] = {
      {{"--export=xml", "ctx.json"}, "addrlist: unknown export format 'xml' (csv or vcard)\n"},
      {{"--export=csv"}, "addrlist: no context file was given\n"},
      {{"--export=vcard", "ctx.json", "out.vcf", "more"}, "addrlist: one argument too many: 'more'\n"},
  };
  for (const auto& c : cases) {
    std::vector<std::string> call{kAddrlist};
    call.insert(call.end(), c.arguments.begin(), c.arguments.end());
    const ChildResult result = runChild(call);
    EXPECT_EQ(result.status, 2) << c.arguments[0];
    EXPECT_TRUE(result.err.starts_with(std::string(c.problem) + "usage: addrlist CONTEXT_FILE\n")) << result.err;
    EXPECT_NE(result.err.find("addrlist --export=csv|vcard CONTEXT_FILE [OUTPUT]\n"), std::string::npos) << result.err;
    EXPECT_EQ(result.out, "");
  }
}

class ExportTest : public AddrlistTest {
 protected:
  // Runs a CSV export inside the work folder, so relative names in `arguments` are resolved there.
  // With the default of -1 standard output is captured in the result; otherwise it goes to the
  // given descriptor and `out` stays empty.
  ChildResult exportTo(const std::vector<std::string>& arguments, int standardOutput = -1) const {
    ChildOptions options;
    options.workingFolder = pathOf("work").string();
    options.environment = environment();
    options.stdoutFd = standardOutput;
    std::vector<std::string> call{kAddrlist, "--export=csv"};
    call.insert(call.end(), arguments.begin(), arguments.end());
    return runChild(call, options);
  }
};

TEST_F(ExportTest, AContextThatNamesNoUsableMasterFileIsOneLineAndExitTwo) {
  // The master file exists, so a name cut short at the NUL would find it and the export would
  // succeed. The refusal can then only come from the NUL itself.
  writeFile("work/MASTER.DAT", test_support::plainRecord('F', "FIRM").bytes());
  const struct {
    const char* what;
    std::string context;
    std::string message;
  } cases[] = {
      {"a NUL in the name", R"({"masterFileName": "MASTER.DAT\u0000junk"})",
       "addrlist: ctx.json: masterFileName holds a NUL character (\\u0000), which no file name can hold\n"},
      {"no name", R"({"labelFileName": "LABELS.DAT"})",
       "addrlist: ctx.json: the context names no master file (masterFileName)\n"},
  };
  for (const auto& c : cases) {
    writeFile("work/ctx.json", c.context);
    const ChildResult result = exportTo({"ctx.json", "out.csv"});
    EXPECT_EQ(result.status, 2) << c.what;
    EXPECT_EQ(result.err, c.message) << c.what;
    // The exact list shows that out.csv was not even created empty.
    EXPECT_EQ(filesIn("work"), (std::vector<std::string>{"MASTER.DAT", "ctx.json"})) << c.what;
  }
}

// The files of a context, each holding its own name, and the bytes of every
// file of the working folder.
class ExportOverTheContextTest : public ExportTest {
 protected:
  void SetUp() override {
    ExportTest::SetUp();
    writeFile("work/ctx.json", R"({"masterFileName": "MASTER.DAT", "labelFileName": "LABELS.DAT", )"
                               R"("indexFileName": "INDEX.DAT", "indexHeaderFileName": "INDEX.HDR"})");
    // A real record, so the export has something to write and nothing but the choice of output
    // stands in its way.
    writeFile("work/MASTER.DAT", test_support::plainRecord('F', "FIRM").bytes());
    for (const char* name : {"LABELS.DAT", "INDEX.DAT", "INDEX.HDR"}) writeFile(std::string("work/") + name, name);
  }
  // Comparing two of these lists reveals a file that was added, removed or changed. A file that is
  // listed but cannot be read shows as "?".
  std::vector<std::pair<std::string, std::string>> folderContent() const {
    std::vector<std::pair<std::string, std::string>> content;
    for (const std::string& name : filesIn("work")) content.emplace_back(name, readFile("work/" + name).value_or("?"));
    return content;
  }
};

// The context file itself comes first, followed by the four files that it names.
const char* const kContextFiles[] = {"ctx.json", "MASTER.DAT", "LABELS.DAT", "INDEX.DAT", "INDEX.HDR"};

TEST_F(ExportOverTheContextTest, AnOutputThatIsAFileOfTheContextIsRefusedAndNothingChanges) {
  for (const char* name : kContextFiles) {
    // Neither spelling equals the name in the context: ./MASTER.DAT and ../work/MASTER.DAT both
    // lead to MASTER.DAT. Comparing the texts of the names would miss them.
    for (const std::string& output : {std::string("./") + name, std::string("../work/") + name}) {
      const auto before = folderContent();
      const ChildResult result = exportTo({"ctx.json", output});
      EXPECT_EQ(result.status, 2) << output;
      EXPECT_TRUE(isOneLine(result.err)) << result.err;
      // What follows "is the" depends on which file was hit, so only the common beginning is
      // checked.
      EXPECT_TRUE(result.err.starts_with("addrlist: refused: the output '" + output + "' is the ")) << result.err;
      EXPECT_EQ(result.out, "") << output;
      EXPECT_EQ(folderContent(), before) << output;
    }
  }
}

TEST_F(ExportOverTheContextTest, AStandardOutputAppendedToAFileOfTheContextIsRefusedAndNothingChanges) {
  for (const char* name : kContextFiles) {
    // The program receives just a descriptor here, no output name, so it has to recognise the open
    // file itself. Opening with O_APPEND and without O_TRUNC keeps the bytes, which lets the copy
    // for the comparison be taken afterwards.
    const int appended = ::open(pathOf(std::string("work/") + name).c_str(), O_WRONLY | O_APPEND | O_CLOEXEC);
    ASSERT_GE(appended, 0) << name;
    const auto before = folderContent();
    const ChildResult result = exportTo({"ctx.json"}, appended);
    ::close(appended);
    EXPECT_EQ(result.status, 2) << name;
    EXPECT_TRUE(isOneLine(result.err)) << result.err;
    EXPECT_TRUE(result.err.starts_with("addrlist: refused: the standard output is the ")) << result.err;
    // The message must quote the name of the file that was hit, so a refusal that blames another
    // file fails.
    EXPECT_NE(result.err.find(std::string("'") + name + "'"), std::string::npos) << result.err;
    EXPECT_EQ(folderContent(), before) << name;
  }
}

// A missing label file is made by the next listing and read as labels: an
// output of its name would put CSV there.
TEST_F(ExportOverTheContextTest, AnOutputThatIsTheMissingLabelFileIsNotMade) {
  // With the file gone there is nothing on disk to compare the output with; the refusal has to
  // come from where the name leads.
  std::filesystem::remove(pathOf("work/LABELS.DAT"));
  const ChildResult result = exportTo({"ctx.json", "LABELS.DAT"});
  EXPECT_EQ(result.status, 2);
  EXPECT_EQ(result.err, "addrlist: refused: the output 'LABELS.DAT' is the label file 'LABELS.DAT'\n");
  EXPECT_FALSE(readFile("work/LABELS.DAT"));
}

// The counterpart of the refusals: a descriptor opened for appending and a new file in the
// context's own folder are both accepted when they are none of its files. Both ways must give the
// same bytes.
TEST_F(ExportOverTheContextTest, AnOutputBesideThemIsWritten) {
  const int other = ::open(pathOf("output/other.csv").c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
  ASSERT_GE(other, 0);
  const ChildResult toStandardOutput = exportTo({"ctx.json"}, other);
  ::close(other);
  const ChildResult toFile = exportTo({"ctx.json", "out.csv"});
  EXPECT_EQ(toStandardOutput.status, 0) << toStandardOutput.err;
  EXPECT_EQ(toFile.status, 0) << toFile.err;
  EXPECT_EQ(readFile("output/other.csv"), readFile("work/out.csv"));
  // Guards against two outputs that are equal because both are empty. The row is record 1, kind F,
  // name FIRM.
  EXPECT_NE(readFile("work/out.csv").value_or("").find("1,F,FIRM,"), std::string::npos);
}

}  // namespace
}  // namespace addrlist::e2e
