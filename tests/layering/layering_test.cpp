// The layers of src/, bottom first: a folder includes only folders below
// it. A file's includes are read as the preprocessor would find them
// (`#include "folder/name.h"`), so that an include running upward fails
// here even where the libraries' link graph would not notice it, as in a
// header that only declares.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <iterator>
#include <regex>
#include <sstream>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "support/test_run.h"

namespace addrlist {
namespace {

namespace fs = std::filesystem;

// Each layer of layers.txt with the layers right below it, in the file's
// order: "name: below below" lines, "#" comments.
using LayerGraph = std::vector<std::pair<std::string, std::vector<std::string>>>;

std::vector<std::string> wordsOf(const std::string& text) {
  std::istringstream in(text);
  return {std::istream_iterator<std::string>(in), std::istream_iterator<std::string>()};
}

LayerGraph readLayers(const fs::path& file) {
  LayerGraph layers;
  std::ifstream in(file);
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line.front() == '#') continue;
    const std::size_t colon = line.find(':');
    if (colon == std::string::npos) continue;
    layers.emplace_back(line.substr(0, colon), wordsOf(line.substr(colon + 1)));
  }
  return layers;
}

// What each folder may include besides itself: every layer below it,
// directly or further down.
std::map<std::string, std::set<std::string>> mayInclude(const LayerGraph& layers) {
  std::map<std::string, std::set<std::string>> allowed;
  for (const auto& [layer, below] : layers) {
    std::set<std::string>& reach = allowed[layer];
    for (const std::string& lower : below) {
      reach.insert(lower);
      reach.insert(allowed[lower].begin(), allowed[lower].end());
    }
  }
  return allowed;
}

// Every include of a file under root that its folder may not use, as
// "file: include", every folder that has no place among the layers and
// every source outside the folders. An include of a folder that is no
// layer ("support/...", "../app/...") is one that the folder may not use.
std::vector<std::string> faultsOfLayering(const fs::path& root, const LayerGraph& layers) {
  const auto kMayInclude = mayInclude(layers);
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

const fs::path kSourceRoot = ADDRLIST_SOURCE_DIR;

TEST(Layering, EveryIncludeOfTheProgramFollowsTheLayers) {
  const LayerGraph layers = readLayers(kSourceRoot / "layers.txt");
  ASSERT_FALSE(layers.empty());
  EXPECT_EQ(faultsOfLayering(kSourceRoot, layers), std::vector<std::string>{});
}

// The table of folders in HACKING.md, "| `name/` | holds | `below`, `below` |":
// each folder with the layers in backquotes in its last column.
LayerGraph tableOfFolders(const fs::path& document) {
  static const std::regex kRow(R"(^\| `([a-z_]+)/` \|.*\| ([^|]*) \|$)");
  static const std::regex kName("`([a-z_]+)`");
  LayerGraph layers;
  std::ifstream in(document);
  std::string line;
  std::smatch row;
  while (std::getline(in, line)) {
    if (!std::regex_match(line, row, kRow)) continue;
    std::vector<std::string> below;
    const std::string last = row[2].str();
    for (auto name = std::sregex_iterator(last.begin(), last.end(), kName); name != std::sregex_iterator(); ++name) {
      below.push_back((*name)[1].str());
    }
    layers.emplace_back(row[1].str(), below);
  }
  return layers;
}

TEST(Layering, TheTableOfFoldersShowsTheLayersOfTheFile) {
  EXPECT_EQ(tableOfFolders(kSourceRoot.parent_path() / "HACKING.md"), readLayers(kSourceRoot / "layers.txt"));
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
  const LayerGraph layers = {{"platform", {}}, {"device", {"platform"}},
                             {"data", {"device"}}, {"dialogs", {"data"}},
                             {"master_listing", {"dialogs"}}, {"index_listing", {"dialogs"}},
                             {"app", {"master_listing", "index_listing"}}};
  std::vector<std::string> faults = faultsOfLayering(root.path(""), layers);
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
