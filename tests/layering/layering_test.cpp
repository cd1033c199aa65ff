// The layers of src/, bottom first: a folder includes only folders below
// it. A file's includes are read as the preprocessor would find them
// (`#include "folder/name.h"`), so that an include running upward fails
// here even where the libraries' link graph would not notice it, as in a
// header that only declares.
#include <gtest/gtest.h>

#include <filesystem>
#include <algorithm>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "support/test_run.h"

namespace addrlist {
namespace {

namespace fs = std::filesystem;

// What each folder may include besides itself.
const std::map<std::string, std::set<std::string>> kMayInclude = {
    {"platform", {}},
    {"device", {"platform"}},
    {"tty", {"device", "platform"}},
    {"data", {"device", "platform"}},
    {"run", {"data", "device", "platform"}},
    {"dialogs", {"run", "data", "device", "platform"}},
    {"master_listing", {"dialogs", "run", "data", "device", "platform"}},
    {"index_listing", {"dialogs", "run", "data", "device", "platform"}},
    {"export", {"run", "data", "device", "platform"}},
    {"app", {"master_listing", "index_listing", "export", "dialogs", "run", "tty", "data", "device", "platform"}},
};

// Every include of a file under root that its folder may not use, as
// "file: include", every folder that has no place among the layers and
// every source outside the folders. An include of a folder that is no
// layer ("support/...", "../app/...") is one that the folder may not use.
std::vector<std::string> faultsOfLayering(const fs::path& root) {
  static const std::regex kInclude(R"(^\s*#\s*include\s*"([^"/]+)/[^"]*")");
  std::vector<std::string> faults;
  for (const fs::directory_entry& folder : fs::directory_iterator(root)) {
    if (!folder.is_directory()) {
      const std::string extension = folder.path().extension().string();
      if (extension == ".h" || extension == ".cpp") faults.push_back(folder.path().filename().string() + ": a source of no layer");
      continue;
    }
    const std::string layer = folder.path().filename().string();
    const auto allowed = kMayInclude.find(layer);
    if (allowed == kMayInclude.end()) {
      faults.push_back(layer + "/: a folder of no layer");
      continue;
    }
    for (const fs::directory_entry& file : fs::recursive_directory_iterator(folder.path())) {
      if (!file.is_regular_file()) continue;
      std::ifstream in(file.path());
      std::string line;
      std::smatch match;
      while (std::getline(in, line)) {
        if (!std::regex_search(line, match, kInclude)) continue;
        const std::string included = match[1].str();
        if (included == layer || allowed->second.contains(included)) continue;
        faults.push_back(fs::relative(file.path(), root).string() + ": " + line);
      }
    }
  }
  return faults;
}

TEST(Layering, EveryIncludeOfTheProgramFollowsTheLayers) {
  EXPECT_EQ(faultsOfLayering(ADDRLIST_SOURCE_DIR), std::vector<std::string>{});
}

// The check itself: includes within a folder and downward pass, one that
// runs upward or sideways between the listings is found, and so is a
// folder that was never placed among the layers.
TEST(Layering, FindsAnIncludeThatRunsUpwardAndAFolderOfNoLayer) {
  test_support::TemporaryFolder root;
  const auto write = [&](const std::string& name, const std::string& text) {
    fs::create_directories(fs::path(root.path(name)).parent_path());
    std::ofstream(root.path(name)) << text;
  };
  write("data/record.cpp", "#include \"data/record.h\"\n#include \"platform/file_store.h\"\n#include <vector>\n");
  write("data/upward.cpp", "#include \"dialogs/prompts.h\"\n");
  write("master_listing/sideways.cpp", "  #  include \"index_listing/index_listing.h\"\n");
  write("app/main.cpp", "#include \"master_listing/master_listing.h\"\n#include \"version.h\"\n");
  write("dialogs/helper.cpp", "#include \"support/test_run.h\"\n#include \"../app/hand_over.h\"\n");
  write("console/old.h", "");
  write("loose.cpp", "");
  std::vector<std::string> faults = faultsOfLayering(root.path(""));
  std::sort(faults.begin(), faults.end());
  EXPECT_EQ(faults, (std::vector<std::string>{"console/: a folder of no layer",
                                               "data/upward.cpp: #include \"dialogs/prompts.h\"",
                                               "dialogs/helper.cpp: #include \"../app/hand_over.h\"",
                                               "dialogs/helper.cpp: #include \"support/test_run.h\"",
                                               "loose.cpp: a source of no layer",
                                               "master_listing/sideways.cpp:   #  include \"index_listing/index_listing.h\""}));
}

}  // namespace
}  // namespace addrlist
