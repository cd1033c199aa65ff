#include "device/byte_buffer.h"

#include <gtest/gtest.h>

#include <string>

namespace addrlist {
namespace {

// Pieces of every length up to past the longest inline copy, and blanks
// of every count up to past the slack, each checked against a string.
TEST(ByteBuffer, AppendsPiecesAndBlanksOfEveryLength) {
  std::string source;
  for (int i = 0; i < 80; ++i) source.push_back(static_cast<char>('0' + i % 64));
  ByteBuffer buffer;
  std::string expected;
  for (std::size_t length = 0; length <= 70; ++length) {
    buffer.append(source.data() + length % 7, length);
    expected.append(source, length % 7, length);
    buffer.appendBlanks(length + 30);
    expected.append(length + 30, ' ');
    ASSERT_EQ(buffer.view(), expected) << "after pieces of " << length;
  }
  EXPECT_GT(buffer.size(), 256U) << "the buffer grew past its first size";
}

TEST(ByteBuffer, WritesInPlaceAndDropsFromTheFront) {
  ByteBuffer buffer;
  buffer.append("head-", 5);
  char* room = buffer.roomAtEnd(1000);
  for (int i = 0; i < 1000; ++i) room[i] = 'x';
  buffer.grown(1000);
  EXPECT_EQ(buffer.view(), "head-" + std::string(1000, 'x'));
  buffer.dropFront(3);
  EXPECT_EQ(buffer.view(), "d-" + std::string(1000, 'x'));
  buffer.dropFront(5000);
  EXPECT_TRUE(buffer.empty());
}

// A copy holds the same bytes in a room of its own: what is written to
// one afterwards is not in the other.
TEST(ByteBuffer, ACopyHasTheBytesInARoomOfItsOwn) {
  ByteBuffer original;
  original.append(std::string(600, 'a'));
  ByteBuffer copy(original);
  ByteBuffer assigned;
  assigned.append("old", 3);
  assigned = original;
  original.append("b", 1);
  copy.append("c", 1);
  EXPECT_EQ(original.view(), std::string(600, 'a') + "b");
  EXPECT_EQ(copy.view(), std::string(600, 'a') + "c");
  EXPECT_EQ(assigned.view(), std::string(600, 'a'));
  const ByteBuffer& same = assigned;
  assigned = same;
  EXPECT_EQ(assigned.view(), std::string(600, 'a'));
}

}  // namespace
}  // namespace addrlist
