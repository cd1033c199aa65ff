#include "app/command_line.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace addrlist {
namespace {

using Action = CommandLine::Action;

TEST(CommandLine, TakesTheFormsTheGnuWay) {
  const struct {
    std::vector<std::string> arguments;
    Action action;
    std::string context;
    ExportFormat format;
    std::string output;
  } cases[] = {
      {{"ctx.json"}, Action::Run, "ctx.json", ExportFormat::csv, "-"},
      {{"--", "--ctx.json"}, Action::Run, "--ctx.json", ExportFormat::csv, "-"},
      {{"-"}, Action::Run, "-", ExportFormat::csv, "-"},
      {{"--export=csv", "ctx.json"}, Action::Export, "ctx.json", ExportFormat::csv, "-"},
      {{"--export=vcard", "ctx.json", "out.vcf"}, Action::Export, "ctx.json", ExportFormat::vcard, "out.vcf"},
      {{"--export=csv", "ctx.json", "-"}, Action::Export, "ctx.json", ExportFormat::csv, "-"},
      {{"--export", "csv", "ctx.json"}, Action::Export, "ctx.json", ExportFormat::csv, "-"},
      {{"ctx.json", "--export=vcard", "out.vcf"}, Action::Export, "ctx.json", ExportFormat::vcard, "out.vcf"},
      {{"--exp=vcard", "ctx.json"}, Action::Export, "ctx.json", ExportFormat::vcard, "-"},
      {{"--help"}, Action::Help, "", ExportFormat::csv, "-"},
      {{"-h"}, Action::Help, "", ExportFormat::csv, "-"},
      {{"--he"}, Action::Help, "", ExportFormat::csv, "-"},
      {{"--version"}, Action::Version, "", ExportFormat::csv, "-"},
  };
  for (const auto& c : cases) {
    const CommandLine line = parseCommandLine(c.arguments);
    const std::string what = ::testing::PrintToString(c.arguments);
    EXPECT_EQ(line.action, c.action) << what << ": " << line.problem;
    EXPECT_EQ(line.contextPath, c.context) << what;
    EXPECT_EQ(line.exportFormat, c.format) << what;
    EXPECT_EQ(line.outputPath, c.output) << what;
  }
}

TEST(CommandLine, AUsageErrorSaysWhatWasWrong) {
  const struct {
    std::vector<std::string> arguments;
    std::string problem;
  } cases[] = {
      {{}, "no context file was given"},
      {{"--bogus", "ctx.json"}, "unknown or ambiguous option '--bogus'"},
      {{"-x", "ctx.json"}, "unknown option '-x'"},
      {{"--export=json", "ctx.json"}, "unknown export format 'json' (csv or vcard)"},
      {{"--export=", "ctx.json"}, "unknown export format '' (csv or vcard)"},
      {{"--export"}, "option '--export' needs an argument"},
      {{"--export=csv"}, "no context file was given"},
      {{"ctx.json", "more"}, "one argument too many: 'more'"},
      {{"--export=csv", "ctx.json", "out", "more"}, "one argument too many: 'more'"},
      {{"--export=csv", "ctx.json", ""}, "the output's name is empty"},
      {{""}, "the context file's name is empty"},
      {{"--help", "ctx.json"}, "--help and --version go alone"},
      {{"--version", "--help"}, "--help and --version go alone"},
      {{"--help=yes"}, "option '--help' takes no argument"},
      {{"--e=csv", "ctx.json", "--bogus=1"}, "unknown or ambiguous option '--bogus=1'"},
  };
  for (const auto& c : cases) {
    const CommandLine line = parseCommandLine(c.arguments);
    EXPECT_EQ(line.action, Action::Usage) << ::testing::PrintToString(c.arguments);
    EXPECT_EQ(line.problem, c.problem) << ::testing::PrintToString(c.arguments);
  }
}

TEST(CommandLine, TheUsageMessageNamesTheProblemThenEveryForm) {
  const std::string message = usageMessage("unknown option '-x'");
  EXPECT_TRUE(message.starts_with("addrlist: unknown option '-x'\nusage: addrlist CONTEXT_FILE\n")) << message;
  EXPECT_NE(message.find("addrlist --export=csv|vcard CONTEXT_FILE [OUTPUT]\n"), std::string::npos) << message;
  EXPECT_NE(message.find("addrlist --help | --version\n"), std::string::npos) << message;
}

TEST(CommandLine, TheHelpFitsOneScreenOf24Rows) {
  const std::string help = kHelpText;
  EXPECT_LE(std::count(help.begin(), help.end(), '\n'), 23) << "one row is left for the shell's prompt";
  std::size_t start = 0;
  while (start < help.size()) {
    const std::size_t end = help.find('\n', start);
    EXPECT_LE(end - start, 79u) << help.substr(start, end - start);
    start = end + 1;
  }
}

}  // namespace
}  // namespace addrlist
