#include "platform/replacement_file.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/atomic_file.h"
#include "platform/ending_signals.h"
#include "support/test_run.h"

namespace addrlist {
namespace {

using test_support::TemporaryFolder;

std::vector<std::string> namesIn(const std::string& folder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) names.push_back(entry.path().filename());
  std::sort(names.begin(), names.end());
  return names;
}

// A context reached through a symbolic link: the link stays a link, and
// its target, in a folder of its own, gets the new content.
TEST(ReplacementFile, ASymbolicLinkStaysAndItsTargetIsReplaced) {
  TemporaryFolder folder;
  std::filesystem::create_directory(folder.path("data"));
  std::filesystem::create_directory(folder.path("links"));
  folder.write("data/ctx.json", "old");
  std::filesystem::create_symlink("../data/ctx.json", folder.path("links/ctx.json"));
  replaceFileAtomically(folder.path("links/ctx.json"), "new");
  EXPECT_TRUE(std::filesystem::is_symlink(folder.path("links/ctx.json")));
  EXPECT_EQ(folder.read("data/ctx.json"), "new");
  EXPECT_EQ(namesIn(folder.path("data")), std::vector<std::string>{"ctx.json"});
  EXPECT_EQ(namesIn(folder.path("links")), std::vector<std::string>{"ctx.json"});
}

// The temporary file is named after the file it replaces, and must fit the
// folder's limit on a name (255 bytes) however long that name is.
TEST(ReplacementFile, ANameOfAnyLegalLengthIsReplaced) {
  for (const std::size_t length : {std::size_t{6}, std::size_t{247}, std::size_t{248}, std::size_t{250}, std::size_t{255}}) {
    TemporaryFolder folder;
    const std::string name = std::string(length - 5, 'c') + ".json";
    folder.write(name, "old");
    EXPECT_NO_THROW(replaceFileAtomically(folder.path(name), "new")) << length;
    EXPECT_EQ(folder.read(name), "new") << length;
    EXPECT_EQ(namesIn(folder.path("")), std::vector<std::string>{name}) << length << ": no temporary file is left";
  }
}

// A signal that ends the program while the new content is being written
// removes the temporary file; the old file stays as it was.
TEST(ReplacementFile, ASignalThatEndsTheProgramRemovesTheTemporaryFile) {
  for (const int signalNumber : {SIGTERM, SIGHUP, SIGINT, SIGQUIT, SIGUSR1, SIGALRM, SIGXFSZ}) {
    TemporaryFolder folder;
    folder.write("ctx.json", "old");
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      installEndingSignalHandlers();
      ReplacementFile file(folder.path("ctx.json"));
      file.write("half of the new");
      ::raise(signalNumber);
      ::_exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == signalNumber) << signalNumber << ": " << status;
    EXPECT_EQ(namesIn(folder.path("")), std::vector<std::string>{"ctx.json"}) << signalNumber;
    EXPECT_EQ(folder.read("ctx.json"), "old");
  }
}

}  // namespace
}  // namespace addrlist
