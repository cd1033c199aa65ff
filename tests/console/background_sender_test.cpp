#include "console/background_sender.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "console/platform_error.h"

namespace addrlist {
namespace {

// A port that takes at most a few bytes a write, as a pipe may, and fails
// the writes whose numbers (from 1) it is given.
class SlowPort final : public PrinterPort {
 public:
  explicit SlowPort(std::set<int> failing = {}) : failing_(std::move(failing)) {}
  void open() override {}
  bool isOpen() const override { return true; }
  std::size_t write(std::string_view bytes) override {
    if (failing_.contains(++writes_)) throw PlatformError(errorCode::outOfPaper, "out of paper");
    const std::size_t taken = std::min<std::size_t>(bytes.size(), 7);
    received_.append(bytes.substr(0, taken));
    return taken;
  }
  void close() override {}
  const std::string& received() const { return received_; }

 private:
  std::set<int> failing_;
  int writes_ = 0;
  std::string received_;
};

void put(ByteBuffer& buffer, std::string_view text) { buffer.append(text.data(), text.size()); }

int codeOfFailure(BackgroundSender& sender) {
  try {
    sender.waitUntilSent();
  } catch (const PlatformError& error) {
    return error.code();
  }
  return 0;
}

TEST(BackgroundSender, SendsEveryBufferWholeAndInOrder) {
  SlowPort port;
  std::string expected;
  {
    BackgroundSender sender(port);
    ByteBuffer buffer;
    for (int i = 0; i < 2000; ++i) {
      const std::string line = "line " + std::to_string(i) + "\n";
      put(buffer, line);
      expected += line;
      if (i % 3 == 0) sender.startSending(buffer);
      EXPECT_TRUE(i % 3 != 0 || buffer.empty());
    }
    sender.startSending(buffer);
    sender.waitUntilSent();
  }
  EXPECT_EQ(port.received(), expected);
}

// "aaaaaaaaaa" goes out as 7 + 3 bytes: writes 1 and 2. "bbbbbbbbbb" then
// fails after its first 7 bytes (write 4): the failure is reported once,
// with the third buffer left with the caller; the next wait sends the 3
// bytes left over, and nothing is sent twice.
TEST(BackgroundSender, AFailureIsReportedOnceAndTheNextWaitSendsWhatWasLeft) {
  SlowPort port({4});
  BackgroundSender sender(port);
  ByteBuffer buffer;
  put(buffer, "aaaaaaaaaa");
  sender.startSending(buffer);
  put(buffer, "bbbbbbbbbb");
  sender.startSending(buffer);
  put(buffer, "cc");
  EXPECT_THROW(sender.startSending(buffer), PlatformError);
  EXPECT_EQ(buffer.view(), "cc");
  EXPECT_EQ(codeOfFailure(sender), 0);
  EXPECT_EQ(port.received(), "aaaaaaaaaabbbbbbbbbb");
  sender.startSending(buffer);
  sender.waitUntilSent();
  EXPECT_EQ(port.received(), "aaaaaaaaaabbbbbbbbbbcc");
}

// A failure that lasts: the first wait reports it, and every wait after
// that tries the bytes left over again, keeping them while the port fails.
TEST(BackgroundSender, ALastingFailureKeepsTheBytesNotSentEveryTime) {
  SlowPort port({2, 3, 4});
  BackgroundSender sender(port);
  ByteBuffer buffer;
  put(buffer, "aaaaaaaaaa");
  sender.startSending(buffer);
  EXPECT_EQ(codeOfFailure(sender), errorCode::outOfPaper);  // write 2, in the background
  EXPECT_EQ(codeOfFailure(sender), errorCode::outOfPaper);  // write 3, here
  EXPECT_EQ(codeOfFailure(sender), errorCode::outOfPaper);  // write 4
  EXPECT_EQ(codeOfFailure(sender), 0);
  EXPECT_EQ(port.received(), "aaaaaaaaaa");
}

TEST(BackgroundSender, DropForgetsWhatAFailureLeft) {
  SlowPort port({2});
  BackgroundSender sender(port);
  ByteBuffer buffer;
  put(buffer, "aaaaaaaaaa");
  sender.startSending(buffer);
  sender.drop();
  EXPECT_EQ(codeOfFailure(sender), 0);
  put(buffer, "b");
  sender.startSending(buffer);
  sender.waitUntilSent();
  EXPECT_EQ(port.received(), "aaaaaaab");
}

}  // namespace
}  // namespace addrlist
