// The export as a program: what it refuses, with one line on standard
// error and exit status 2, and that a refusal changes no file.
#include <string>
#include <vector>

#include "addrlist_fixture.h"
#include "support/master_records.h"

namespace addrlist::e2e {
namespace {

TEST(ExportCommandLine, AWrongExportLineIsOneLineThatShowsBothForms) {
  const std::vector<std::vector<std::string>> lines = {
      {"--export=xml", "ctx.json"}, {"--export=csv"}, {"--export=vcard", "ctx.json", "out.vcf", "more"}};
  for (const auto& arguments : lines) {
    std::vector<std::string> call{kAddrlist};
    call.insert(call.end(), arguments.begin(), arguments.end());
    const ChildResult result = runChild(call);
    EXPECT_EQ(result.status, 2) << arguments[0];
    EXPECT_TRUE(isOneLine(result.err)) << result.err;
    EXPECT_TRUE(result.err.starts_with("usage: addrlist CONTEXT_FILE ")) << result.err;
    EXPECT_NE(result.err.find("addrlist --export=csv|vcard CONTEXT_FILE [OUTPUT]"), std::string::npos) << result.err;
    EXPECT_EQ(result.out, "");
  }
}

class ExportTest : public AddrlistTest {
 protected:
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
    EXPECT_EQ(filesIn("work"), (std::vector<std::string>{"MASTER.DAT", "ctx.json"})) << c.what;
  }
}

}  // namespace
}  // namespace addrlist::e2e
