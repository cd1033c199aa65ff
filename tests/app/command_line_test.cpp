#include "app/command_line.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace addrlist {
namespace {

TEST(CommandLine, ExportTakesAFormatAContextAndAnOptionalOutput) {
  using Action = CommandLine::Action;
  const struct {
    std::vector<std::string> arguments;
    Action action;
    ExportFormat format;
    std::string output;
  } cases[] = {
      {{"--export=csv", "ctx.json"}, Action::Export, ExportFormat::csv, "-"},
      {{"--export=vcard", "ctx.json", "out.vcf"}, Action::Export, ExportFormat::vcard, "out.vcf"},
      {{"--export=csv", "ctx.json", "-"}, Action::Export, ExportFormat::csv, "-"},
      {{"--export=xml", "ctx.json"}, Action::Usage, ExportFormat::csv, "-"},
      {{"--export=", "ctx.json"}, Action::Usage, ExportFormat::csv, "-"},
      {{"--export=csv"}, Action::Usage, ExportFormat::csv, "-"},
      {{"--export=csv", "ctx.json", "out", "more"}, Action::Usage, ExportFormat::csv, "-"},
      {{"--export=csv", "ctx.json", ""}, Action::Usage, ExportFormat::csv, "-"},
      {{"--export", "csv", "ctx.json"}, Action::Usage, ExportFormat::csv, "-"},
  };
  for (const auto& c : cases) {
    const CommandLine line = parseCommandLine(c.arguments);
    const std::string what = c.arguments.front() + " with " + std::to_string(c.arguments.size()) + " arguments";
    EXPECT_EQ(line.action, c.action) << what;
    if (c.action != Action::Export) continue;
    EXPECT_EQ(line.contextPath, c.arguments[1]) << what;
    EXPECT_EQ(line.exportFormat, c.format) << what;
    EXPECT_EQ(line.outputPath, c.output) << what;
  }
  EXPECT_EQ(parseCommandLine({"ctx.json"}).action, Action::Run) << "the one-argument form is as it was";
}

}  // namespace
}  // namespace addrlist
