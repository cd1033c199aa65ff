#include "platform/program_transfer.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/platform_error.h"
#include "support/test_run.h"

namespace addrlist {
namespace {

// The message of a transfer to MENU with PATH set to folder, made in a
// child process, so that a transfer that succeeds replaces nothing here.
std::string messageOfTransfer(const std::string& folder) {
  int ends[2];
  if (::pipe(ends) != 0) return "no pipe";
  const pid_t child = ::fork();
  if (child == 0) {
    ::close(ends[0]);
    ::setenv("PATH", folder.c_str(), 1);
    // As after a printer was opened.
    ::signal(SIGPIPE, SIG_IGN);
    std::string message = "started";
    try {
      ExecTransfer([] {}).transfer("MENU", "ctx.json");
    } catch (const PlatformError& error) {
      message = std::to_string(error.code()) + " " + error.what();
    }
    ssize_t ignored = ::write(ends[1], message.data(), message.size());
    (void)ignored;
    ::_exit(0);
  }
  ::close(ends[1]);
  std::string message;
  char buffer[512];
  for (ssize_t n; (n = ::read(ends[0], buffer, sizeof buffer)) > 0;) message.append(buffer, static_cast<std::size_t>(n));
  ::close(ends[0]);
  ::waitpid(child, nullptr, 0);
  return message;
}

// A MENU that is there but cannot be run, as its first line names an
// interpreter that is missing, is told apart from no MENU at all.
TEST(ExecTransfer, AMenuWhoseInterpreterIsMissingIsSaidSoAndNoMenuIsError53) {
  test_support::TemporaryFolder folder;
  std::filesystem::create_directory(folder.path("empty"));
  std::filesystem::create_directory(folder.path("bin"));
  folder.write("bin/MENU", "#!/no/such/interpreter\n");
  std::filesystem::permissions(folder.path("bin/MENU"), std::filesystem::perms::owner_all);

  const std::string none = messageOfTransfer(folder.path("empty"));
  EXPECT_TRUE(none.starts_with("53 cannot start MENU: No such file or directory")) << none;
  const std::string bad = messageOfTransfer(folder.path("bin"));
  EXPECT_TRUE(bad.starts_with("75 cannot start MENU: " + folder.path("bin/MENU") + " could not be run")) << bad;
  EXPECT_NE(bad.find("interpreter"), std::string::npos) << bad;
}

// The program ignores SIGPIPE once a printer is open; MENU, started in its
// place, gets the signal's default action back, as from a shell.
TEST(ExecTransfer, MenuIsStartedWithSigpipesDefaultAction) {
  test_support::TemporaryFolder folder;
  std::filesystem::create_directory(folder.path("bin"));
  folder.write("bin/MENU", "#!/bin/sh\nPATH=/usr/bin:/bin awk '/^SigIgn/ { print $2 }' /proc/$$/status > '" + folder.path("ignored") + "'\n");
  std::filesystem::permissions(folder.path("bin/MENU"), std::filesystem::perms::owner_all);
  EXPECT_EQ(messageOfTransfer(folder.path("bin")), "");
  const std::optional<std::string> ignored = folder.read("ignored");
  ASSERT_TRUE(ignored.has_value());
  const unsigned long mask = std::stoul(*ignored, nullptr, 16);
  EXPECT_EQ(mask & (1UL << (SIGPIPE - 1)), 0UL) << *ignored;
}

}  // namespace
}  // namespace addrlist
