/*
 * Pins down how parseCommandLine turns an argument list into an action with its settings, and the
 * exact wording of its complaints. Most tests walk a table whose rows hold the arguments and the
 * expected result, and print the arguments when a row fails. A refused command line comes back as
 * Action::Usage with the reason in problem, so accepted and refused forms are checked through the
 * same return value. The last two tests look at the texts shown to the user: the usage message and
 * the help.
 */
#include "app/command_line.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace addrlist {
namespace {

using Action = CommandLine::Action;

// Options may stand before or after the context path, take their value after '=' or as the next
// argument, and be shortened, as --exp and --he show. A "--" ends the options, so "--ctx.json"
// after it is a path, and a lone "-" is a path too.
TEST(CommandLine, TakesTheFormsTheGnuWay) {
  const struct {
    // Without the program's name: the first element is already an option or a path.
    std::vector<std::string> arguments;
    Action action;
    std::string context;
    // Checked in the rows that export nothing as well, where csv and "-" are the values expected
    // when none was given.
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
    // The parser's own reason is printed too, so a row refused by mistake tells why.
    EXPECT_EQ(line.action, c.action) << what << ": " << line.problem;
    EXPECT_EQ(line.contextPath, c.context) << what;
    EXPECT_EQ(line.exportFormat, c.format) << what;
    EXPECT_EQ(line.outputPath, c.output) << what;
  }
}

// The texts are compared whole, so a change of wording in the parser must be made here as well. An
// empty value and a missing one are told apart: "--export=" is an unknown format '', while
// "--export" at the end needs an argument. Likewise an empty path is reported as empty, not as
// absent. In the last row --e=csv passes as a short form of --export, and the complaint is about
// --bogus=1, quoted with its value.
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

// --no-menu sets a flag on an ordinary run instead of being an action of its own. The second list
// has it shortened and after the path.
TEST(CommandLine, ARunWithoutTheMenuProgramIsARunThatSaysSo) {
  for (const auto& arguments : {std::vector<std::string>{"--no-menu", "ctx.json"},
                                std::vector<std::string>{"ctx.json", "--no-m"}}) {
    const CommandLine line = parseCommandLine(arguments);
    EXPECT_EQ(line.action, Action::Run) << line.problem;
    EXPECT_TRUE(line.noMenu);
    EXPECT_EQ(line.contextPath, "ctx.json");
  }
  // The flag must be off unless asked for.
  EXPECT_FALSE(parseCommandLine({"ctx.json"}).noMenu);
}

// master and 11 name the same listing, as do index and 12. The rows leave out settings on purpose,
// to pin what stands in for them: format '1' for an index listing, start text "0", no suppressed
// fields and no output.
TEST(CommandLine, TakesAListingWithItsAnswers) {
  using Fields = std::optional<std::vector<int>>;
  const struct {
    std::vector<std::string> arguments;
    Option option;
    LineWidth width;
    char format;
    // No value means that --suppress was not given; an empty list means that it was given with
    // nothing in it.
    Fields suppressed;
    // The start number with its fraction dropped: 3 for " 3.5 ", and 0 for an empty text.
    std::int64_t startWhole;
    // The start as it was typed, blanks included, since the parser keeps the text beside the
    // number.
    std::string startText;
    // Unlike an export, a listing without --output has no value here, which differs from an
    // explicit "-".
    std::optional<std::string> output;
  } cases[] = {
      {{"--print=master", "--format=2", "--width=132", "ctx.json"}, Option::masterListing, LineWidth::columns132, '2',
       std::nullopt, 0, "0", std::nullopt},
      {{"--print", "11", "--format", "1", "--width", "80", "ctx.json"}, Option::masterListing, LineWidth::columns80, '1',
       std::nullopt, 0, "0", std::nullopt},
      {{"ctx.json", "--pr=index", "--w=80", "--st=12", "--o=-"}, Option::indexListing, LineWidth::columns80, '1',
       std::nullopt, 12, "12", "-"},
      {{"--print=12", "--width=132", "--start= 3.5 ", "--output=list.txt", "--", "-ctx"}, Option::indexListing,
       LineWidth::columns132, '1', std::nullopt, 3, " 3.5 ", "list.txt"},
      {{"--print=master", "--format=1", "--width=80", "--suppress=3,3,5", "ctx.json"}, Option::masterListing,
       LineWidth::columns80, '1', Fields{{3, 3, 5}}, 0, "0", std::nullopt},
      {{"--print=master", "--format=3", "--width=80", "--su=8,6,1", "ctx.json"}, Option::masterListing,
       LineWidth::columns80, '3', Fields{{8, 6, 1}}, 0, "0", std::nullopt},
      // An empty list: Y, then E at once.
      {{"--print=master", "--format=2", "--width=80", "--suppress=", "--start=", "ctx.json"}, Option::masterListing,
       LineWidth::columns80, '2', Fields{std::vector<int>{}}, 0, "", std::nullopt},
      // The last of an option given twice counts.
      {{"--print=index", "--print=master", "--format=3", "--format=2", "--width=80", "--width=132", "ctx.json"},
       Option::masterListing, LineWidth::columns132, '2', std::nullopt, 0, "0", std::nullopt},
  };
  for (const auto& c : cases) {
    const std::string what = ::testing::PrintToString(c.arguments);
    const CommandLine line = parseCommandLine(c.arguments);
    // Ends the whole test at the first row that is not taken as a listing; the checks below let
    // the remaining rows go on.
    ASSERT_EQ(line.action, Action::Print) << what << ": " << line.problem;
    // The path has no column of its own: a row with "--" must use "-ctx", which would otherwise
    // look like an option, and all others "ctx.json".
    const bool afterDashes = std::find(c.arguments.begin(), c.arguments.end(), "--") != c.arguments.end();
    EXPECT_EQ(line.contextPath, afterDashes ? "-ctx" : "ctx.json") << what;
    EXPECT_EQ(line.print.option, c.option) << what;
    EXPECT_EQ(line.print.lineWidth, c.width) << what;
    EXPECT_EQ(line.print.formatChoice, c.format) << what;
    // Order and repeats count: "3,3,5" must stay 3, 3, 5, neither sorted nor thinned out.
    EXPECT_EQ(line.print.suppressedFields, c.suppressed) << what;
    EXPECT_EQ(line.print.startNumber.towardZero(), c.startWhole) << what;
    EXPECT_EQ(line.print.startText, c.startText) << what;
    EXPECT_EQ(line.print.output, c.output) << what;
  }
}

// Covers values outside their set, options that need or exclude one another, and lists with a bad
// item. Widths are matched as text, so 80.0 is refused. The highest field number depends on the
// format: 6 is refused in format 1, which ends at 5, but taken in format 3, which ends at 8. "12"
// is one number, not fields 1 and 2, and the gap in "1,,2" is an error although a wholly empty
// list is not. --s fits both --start and --suppress, so it is ambiguous.
TEST(CommandLine, AWrongListingNamesTheOptionThatWasWrong) {
  const struct {
    std::vector<std::string> arguments;
    std::string problem;
  } cases[] = {
      {{"--print=labels", "--width=80", "ctx"}, "unknown listing 'labels' for --print (master, index, 11 or 12)"},
      {{"--print=master", "--format=4", "--width=80", "ctx"}, "unknown format '4' for --format (1, 2 or 3)"},
      {{"--print=master", "--format=1", "--width=100", "ctx"}, "unknown width '100' for --width (80 or 132)"},
      {{"--print=master", "--format=1", "--width=80.0", "ctx"}, "unknown width '80.0' for --width (80 or 132)"},
      {{"--print=master", "--format=1", "ctx"}, "--print needs --width (80 or 132)"},
      {{"--print=index", "ctx"}, "--print needs --width (80 or 132)"},
      {{"--print=master", "--width=80", "ctx"}, "--print=master needs --format (1, 2 or 3)"},
      {{"--print=index", "--format=1", "--width=80", "ctx"}, "--format goes with --print=master only"},
      {{"--print=12", "--width=80", "--suppress=1", "ctx"}, "--suppress goes with --print=master only"},
      {{"--format=1", "ctx"}, "--format goes with --print only"},
      {{"--width=80", "ctx"}, "--width goes with --print only"},
      {{"--start=3", "ctx"}, "--start goes with --print only"},
      {{"--export=csv", "--output=x", "ctx"}, "--output goes with --print only"},
      {{"--print=master", "--format=1", "--width=80", "--suppress=6", "ctx"},
       "--suppress: '6' is not a field number from 1 to 5 (format 1)"},
      {{"--print=master", "--format=2", "--width=80", "--suppress=1,9", "ctx"},
       "--suppress: '9' is not a field number from 1 to 8 (format 2)"},
      {{"--print=master", "--format=3", "--width=80", "--suppress=0", "ctx"},
       "--suppress: '0' is not a field number from 1 to 8 (format 3)"},
      {{"--print=master", "--format=2", "--width=80", "--suppress=12", "ctx"},
       "--suppress: '12' is not a field number from 1 to 8 (format 2)"},
      {{"--print=master", "--format=2", "--width=80", "--suppress=1,,2", "ctx"},
       "--suppress: '' is not a field number from 1 to 8 (format 2)"},
      {{"--print=master", "--format=2", "--width=80", "--suppress=E", "ctx"},
       "--suppress: 'E' is not a field number from 1 to 8 (format 2)"},
      {{"--print=index", "--width=80", "--start=first", "ctx"}, "--start: 'first' is not an entry number"},
      {{"--print=index", "--width=80", "--start=3 4", "ctx"}, "--start: '3 4' is not an entry number"},
      {{"--print=index", "--width=80", "--output=", "ctx"}, "the output's name is empty"},
      {{"--print=index", "--width=80"}, "no context file was given"},
      {{"--print=index", "--width=80", "ctx", "out"}, "one argument too many: 'out'"},
      {{"--print=index", "--width=80", "--s=3", "ctx"}, "unknown or ambiguous option '--s=3'"},
      {{"--print"}, "option '--print' needs an argument"},
      {{"--print=index", "--width=80", "--export=csv", "ctx"}, "--print, --export and --no-menu go one at a time"},
      {{"--no-menu", "--export=csv", "ctx"}, "--print, --export and --no-menu go one at a time"},
      {{"--no-menu", "--print=index", "--width=80", "ctx"}, "--print, --export and --no-menu go one at a time"},
      {{"--no-menu=yes", "ctx"}, "option '--no-menu' takes no argument"},
      {{"--help", "--print=index"}, "--help and --version go alone"},
      {{"--version", "--no-menu"}, "--help and --version go alone"},
  };
  for (const auto& c : cases) {
    const CommandLine line = parseCommandLine(c.arguments);
    EXPECT_EQ(line.action, Action::Usage) << ::testing::PrintToString(c.arguments);
    EXPECT_EQ(line.problem, c.problem) << ::testing::PrintToString(c.arguments);
  }
}

// The problem must come first, followed directly by the usage line of the plain run; the other
// forms may stand anywhere after it.
TEST(CommandLine, TheUsageMessageNamesTheProblemThenEveryForm) {
  const std::string message = usageMessage("unknown option '-x'");
  EXPECT_TRUE(message.starts_with("addrlist: unknown option '-x'\nusage: addrlist CONTEXT_FILE\n")) << message;
  EXPECT_NE(message.find("addrlist --export=csv|vcard CONTEXT_FILE [OUTPUT]\n"), std::string::npos) << message;
  EXPECT_NE(message.find("addrlist --help | --version\n"), std::string::npos) << message;
  // The two --print forms are searched for without a line end, so more text may follow them on
  // their line.
  for (const char* form : {"addrlist --no-menu CONTEXT_FILE\n", "addrlist --print=master --format=1|2|3 --width=80|132",
                           "addrlist --print=index --width=80|132 [--start=N] [--output=PATH|-]"}) {
    EXPECT_NE(message.find(form), std::string::npos) << form;
  }
}

// 23 lines of help and the prompt make 24 rows. The limit of 79 per line is counted in bytes, so a
// character outside ASCII would count more than once.
TEST(CommandLine, TheHelpFitsOneScreenOf24Rows) {
  const std::string help = kHelpText;
  EXPECT_LE(std::count(help.begin(), help.end(), '\n'), 23) << "one row is left for the shell's prompt";
  std::size_t start = 0;
  while (start < help.size()) {
    const std::size_t end = help.find('\n', start);
    EXPECT_LE(end - start, 79u) << help.substr(start, end - start);
    // Steps over the newline; the loop ends when this reaches the text's size, which relies on the
    // help ending in a newline.
    start = end + 1;
  }
}

}  // namespace
}  // namespace addrlist
