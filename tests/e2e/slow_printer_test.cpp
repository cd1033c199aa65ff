// A slow printer and the S key: S stops the listing, and the paper stops
// with it within about a page, whatever the printer's speed, because no
// more than that is handed to a pipe or a print command ahead of the paper.
// P starts the paper again, and the paper holds byte for byte what a
// listing to a file holds.
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <thread>

#include "addrlist_fixture.h"
#include "listing_support.h"
#include "support/case_name.h"

extern char** environ;

namespace addrlist::e2e {
namespace {

// About a page: a page of 66 lines of 132 columns is some 8.7 KB. What the
// reader still takes after S is what was handed over before it: the pipe's
// own buffer and the program's batch, about 4 KB each, and the 512 bytes
// the reader has in hand.
constexpr std::uintmax_t kAboutAPage = 10 * 1024;

// A printer that takes 512 bytes every 50 ms (about 9 KB a second) while
// $OUT/slow exists, then all the rest at once. It appends what it takes to
// $OUT/paper.
const std::string kSlowReader = R"(#!/bin/sh
while [ -e "$OUT/slow" ]; do
  head -c 512 >> "$OUT/paper"
  sleep 0.05
done
exec cat >> "$OUT/paper"
)";

// Enough entries for a listing of about 100 KB in format 1, far more than
// any buffer.
constexpr int kEntries = 1200;

std::string masterFile() {
  std::vector<RecordBuilder> records;
  for (int i = 0; i < kEntries; ++i) {
    records.push_back(plainRecord('F', "FIRM NUMBER " + std::to_string(i))
                          .put(StandardView::phoneNumber, "5551234"));
  }
  return joinedRecords(records);
}

struct SlowPrinterCase {
  const char* name;
  bool namedPipe;  // a named pipe that the reader reads, or the reader as the print command
};

void PrintTo(const SlowPrinterCase& testCase, std::ostream* out) { *out << testCase.name; }

class SlowPrinterTest : public AddrlistTest, public ::testing::WithParamInterface<SlowPrinterCase> {
 protected:
  void SetUp() override {
    AddrlistTest::SetUp();
    installMenu();
    writeFile("work/MASTER.DAT", masterFile());
    writeFile("work/LABELS.DAT", labelFile({"Remarks.........(17)"}));
    writeFile("work/ctx.json", menuContext(11).dump(2));
    writeFile("output/slow-reader", kSlowReader);
    std::filesystem::permissions(pathOf("output/slow-reader"), std::filesystem::perms::owner_all);
  }

  void TearDown() override {
    if (reader_ > 0) {
      ::kill(reader_, SIGKILL);
      ::waitpid(reader_, nullptr, 0);
    }
    AddrlistTest::TearDown();
  }

  // The reader of the named pipe, started as the test's own child.
  void startPipeReader(const std::string& fifo) {
    const std::string out = "OUT=" + pathOf("output").string();
    const std::string script = pathOf("output/slow-reader").string();
    const char* argv[] = {"sh", "-c", "exec \"$0\" < \"$1\"", script.c_str(), fifo.c_str(), nullptr};
    std::vector<char*> environment;
    for (char** entry = environ; *entry != nullptr; ++entry) environment.push_back(*entry);
    environment.push_back(const_cast<char*>(out.c_str()));
    environment.push_back(nullptr);
    ASSERT_EQ(::posix_spawn(&reader_, "/bin/sh", nullptr, nullptr, const_cast<char**>(argv), environment.data()), 0);
  }

  std::uintmax_t paperSize() const {
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(pathOf("output/paper"), error);
    return error ? 0 : size;
  }

  // Waits until the paper has not moved for `still`, at most `limit`; its
  // size then.
  std::uintmax_t paperSizeOnceStill(std::chrono::milliseconds still, std::chrono::seconds limit) const {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    std::uintmax_t size = paperSize();
    auto since = std::chrono::steady_clock::now();
    while (std::chrono::steady_clock::now() < deadline) {
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
      if (const std::uintmax_t now = paperSize(); now != size) {
        size = now;
        since = std::chrono::steady_clock::now();
      } else if (std::chrono::steady_clock::now() - since >= still) {
        break;
      }
    }
    return size;
  }

  static bool stopped(const TmuxSession& session) {
    for (const std::string& row : session.screen()) {
      if (row == "PRINTING STOPPED.") return true;
    }
    return false;
  }

  pid_t reader_ = -1;
};

TEST_P(SlowPrinterTest, SStopsThePaperWithinAboutAPageAndPStartsItAgain) {
  const std::string fifo = pathOf("output/printer.fifo").string();
  writeFile("output/slow", "");
  if (GetParam().namedPipe) {
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0) << std::strerror(errno);
    startPipeReader(fifo);
    setVariable("ADDRLIST_PRINTER", fifo);
  } else {
    setVariable("ADDRLIST_PRINTER", "|\"$OUT/slow-reader\"");
  }
  setVariable("ADDRLIST_DELAY_STEP_US", "0");
  {
    const auto session = startInTmux("exec \"$PROGRAM\" ctx.json 2>\"$OUT/stderr\"");
    ASSERT_TRUE(answerWhenShown(*session, 7, "or AN `S' FOR OUTPUT TO THE SCREEN:", "80\r"));
    ASSERT_TRUE(answerTheSetUp(*session, '1', "N", " "));
    // The printer is busy: what is ahead of it is as much as it is ever
    // handed.
    ASSERT_TRUE(session->waitUntil([&] { return paperSize() >= 16 * 1024; }, "16 KB on the paper"));

    const std::uintmax_t atS = paperSize();
    session->sendText("S");
    ASSERT_TRUE(session->waitUntil([&] { return stopped(*session); }, "the listing to stop", std::chrono::seconds(5)));
    const std::uintmax_t afterS = paperSizeOnceStill(std::chrono::milliseconds(1000), std::chrono::seconds(8));
    EXPECT_LE(afterS - atS, kAboutAPage) << "bytes printed after S";
    // Stopped, the paper stays where it is.
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    EXPECT_EQ(paperSize(), afterS);

    // P starts the paper again; the printer now takes what it is given.
    session->sendText("P");
    ASSERT_TRUE(session->waitUntil([&] { return paperSize() > afterS; }, "the paper to move again"));
    std::filesystem::remove(pathOf("output/slow"));
    ASSERT_TRUE(session->waitUntil([&] { return menuStarted(); }, "MENU to start", std::chrono::seconds(20)));
    EXPECT_EQ(readFile("output/stderr"), "");
  }
  if (reader_ > 0) {
    int status = 0;
    EXPECT_EQ(::waitpid(reader_, &status, 0), reader_) << "the reader ends when the program closes the pipe";
    reader_ = -1;
  }
  const std::string printed = readFile("output/paper").value_or("");

  // The same listing printed to a file.
  for (const std::string& name : filesIn("menu-record")) std::filesystem::remove(pathOf("menu-record/" + name));
  writeFile("work/ctx.json", menuContext(11).dump(2));
  setVariable("ADDRLIST_PRINTER", pathOf("output/file-paper").string());
  const auto session = startInTmux("exec \"$PROGRAM\" ctx.json 2>\"$OUT/stderr\"");
  ASSERT_TRUE(answerWhenShown(*session, 7, "or AN `S' FOR OUTPUT TO THE SCREEN:", "80\r"));
  ASSERT_TRUE(answerTheSetUp(*session, '1', "N", " "));
  ASSERT_TRUE(session->waitUntil([&] { return menuStarted(); }, "MENU to start"));
  const std::string toAFile = readFile("output/file-paper").value_or("");
  EXPECT_GT(toAFile.size(), std::size_t{64 * 1024});
  EXPECT_TRUE(printed == toAFile) << "the paper holds " << printed.size() << " bytes, the file " << toAFile.size();
}

INSTANTIATE_TEST_SUITE_P(Printers, SlowPrinterTest,
                         ::testing::Values(SlowPrinterCase{"ThePrintCommand", false},
                                           SlowPrinterCase{"ANamedPipe", true}),
                         test_support::byCaseName);

}  // namespace
}  // namespace addrlist::e2e
