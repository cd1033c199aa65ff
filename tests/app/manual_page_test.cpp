// The manual page and --help agree: every setting, option and exit status
// that the help names, the manual page names too.
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "app/command_line.h"

namespace addrlist {
namespace {

std::string manualPage() {
  std::ifstream in(ADDRLIST_MANUAL_PAGE);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

std::set<std::string> matches(const std::string& text, const std::regex& pattern) {
  std::set<std::string> found;
  for (auto it = std::sregex_iterator(text.begin(), text.end(), pattern); it != std::sregex_iterator(); ++it) {
    found.insert(it->str());
  }
  return found;
}

TEST(ManualPage, NamesWhatTheHelpNames) {
  const std::string page = manualPage();
  ASSERT_FALSE(page.empty());
  const std::string help = kHelpText;
  // The help is the short form of the page: every setting it names, the
  // page explains; the context's keys are the page's alone.
  const std::regex setting("ADDRLIST_[A-Z_]+");
  for (const std::string& name : matches(help, setting)) EXPECT_NE(page.find(name), std::string::npos) << name;
  for (const char* key : {"indexKeyLength", "contextPresent", "entryCount", "suppressCount", "masterEntryCount",
                          "optionNumber", "answerKey", "startEntry", "fileMissing", "lineWidth", "headingText",
                          "indexHeaderFileName", "indexFileName", "labelFileName", "masterFileName", "suppressedFields"}) {
    EXPECT_NE(page.find(key), std::string::npos) << key << " is not in the manual page";
  }
  // The page writes a hyphen as \-.
  const std::string pageText = std::regex_replace(page, std::regex(R"(\\-)"), "-");
  for (const char* option : {"--export=", "--help", "--version", "NO_COLOR", "--no-menu", "--print=", "--format=",
                             "--width=", "--suppress=", "--start=", "--output=", "| lp"}) {
    EXPECT_NE(help.find(option), std::string::npos) << option << " is not in --help";
    EXPECT_NE(pageText.find(option), std::string::npos) << option << " is not in the manual page";
  }
  for (const char* field : {"X-ACCOUNT-NUMBER", "X-ENTRY-DATE"}) {
    EXPECT_NE(pageText.find(field), std::string::npos) << field << " is not in the manual page";
  }
  for (const char* section : {".SH NAME", ".SH SYNOPSIS", ".SH DESCRIPTION", ".SH ENVIRONMENT", ".SH EXIT STATUS",
                              ".SH FILES", ".SH EXAMPLES"}) {
    EXPECT_NE(page.find(section), std::string::npos) << section;
  }
  for (const char* status : {"\n.B 0\n", "\n.B 1\n", "\n.B 2\n", "\n.B 128+N\n"}) {
    EXPECT_NE(page.find(status), std::string::npos) << status;
  }
  for (const char* status : {": 0 ", "; 1 ", "; 2 ", "; 128+N "}) EXPECT_NE(help.find(status), std::string::npos) << status;
}

}  // namespace
}  // namespace addrlist
