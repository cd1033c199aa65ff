#include "export/output_refusal.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/test_run.h"

namespace addrlist {
namespace {

// The files of a context in a folder of their own, and other ways to name
// them: a folder to step out of with "..", a link to the folder itself, a
// link and a hard link to files, and a label file that is not there yet,
// named through a link.
struct ContextFolder {
  ContextFolder() {
    for (const char* name : {"ctx.json", "master.dat", "index.dat", "index.hdr"}) folder.write(name, name);
    folder.write("copy.dat", "master.dat");
    std::filesystem::create_directory(folder.path("sub"));
    std::filesystem::create_directory_symlink(".", folder.path("here"));
    std::filesystem::create_symlink("ctx.json", folder.path("ctx.link"));
    std::filesystem::create_hard_link(folder.path("master.dat"), folder.path("master.hard"));
    std::filesystem::create_symlink("labels.dat", folder.path("labels.link"));
  }
  std::optional<std::string> refusalOf(const std::string& output) {
    const std::vector<ContextFile> files = {
        {"context file", folder.path("ctx.json")},     {"master file", folder.path("master.dat")},
        {"label file", folder.path("labels.link")},    {"index file", folder.path("index.dat")},
        {"index header file", folder.path("index.hdr")}, {"index file", ""},
    };
    return outputRefusal(folder.path(output), files, store);
  }
  test_support::TemporaryFolder folder;
  PosixFileStore store;
};

TEST(OutputRefusal, AnOutputThatIsAFileOfTheContextIsRefusedByAnyName) {
  const struct {
    const char* output;
    const char* what;
    const char* name;
  } cases[] = {
      {"ctx.json", "context file", "ctx.json"},
      {"./master.dat", "master file", "master.dat"},
      {"sub/../index.hdr", "index header file", "index.hdr"},
      {"here/index.dat", "index file", "index.dat"},
      {"ctx.link", "context file", "ctx.json"},
      {"master.hard", "master file", "master.dat"},
      // The label file is missing: a file written at any of its names
      // would be read as labels by the next run.
      {"labels.link", "label file", "labels.link"},
      {"labels.dat", "label file", "labels.link"},
      {"sub/../here/labels.dat", "label file", "labels.link"},
  };
  for (const auto& c : cases) {
    ContextFolder f;
    const auto refusal = f.refusalOf(c.output);
    ASSERT_TRUE(refusal) << c.output;
    EXPECT_EQ(*refusal, "refused: the output '" + f.folder.path(c.output) + "' is the " + c.what + " '" +
                            f.folder.path(c.name) + "'");
  }
}

TEST(OutputRefusal, AnOutputBesideTheFilesIsWritten) {
  for (const char* output : {"out.csv", "sub/ctx.json", "master.dat.csv", "copy.dat", "labels"}) {
    ContextFolder f;
    EXPECT_EQ(f.refusalOf(output), std::nullopt) << output;
  }
}

}  // namespace
}  // namespace addrlist
