#pragma once
// Whether an entry can be written straight from its record's fields. Nearly
// every entry is plain ASCII with nothing to quote or escape; its fields are
// then copied whole from the record. The test looks at the record's bytes
// in place: of the usual layout the stretch from the street to the
// comments, its date and its account number, and apart from them its name;
// of a five-line entry its lines, its comments, date and account number.
// No byte of a field that is not written.
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <utility>

#include "data/display_record.h"
#include "data/master_file.h"
#include "export/fifth_line.h"

namespace addrlist {

// Bytes tested a block at a time, lane by lane: lane k of a block is
// marked (all its bits set, as a test of a whole block gives them) when its
// byte is not plain (32 to 126) or is one of marks. The lanes of all the
// blocks are looked at once, at the end; a test without a sum over the
// lanes of each block is one that the compiler makes on the whole block at
// once.
template <char... marks>
class OddBytes {
 public:
  static constexpr std::size_t kBlock = 16;
  using Lanes = std::array<unsigned char, kBlock>;

  // Tests the block at bytes.
  void testBlock(const char* bytes) {
    Lanes odd;
    for (std::size_t k = 0; k < kBlock; ++k) odd[k] = isNotPlain(bytes[k]);
    // A pass for each mark: tested all at once, byte by byte, the compiler
    // makes a table lookup of them that it cannot do a block at a time.
    (markBytesEqualTo<marks>(odd, bytes), ...);
    for (std::size_t k = 0; k < kBlock; ++k) lanes_[k] |= odd[k];
  }

  // Tests the size bytes at bytes (at least a block) in whole blocks: the
  // last one ends where they end and may go over bytes that the one before
  // it tested. The blocks are written out one after the other, as the
  // compiler tests a block at once only outside a loop.
  template <std::size_t size>
  void testStretch(const char* bytes) {
    static_assert(size >= kBlock);
    [&]<std::size_t... block>(std::index_sequence<block...>) {
      (testBlock(bytes + block * kBlock), ...);
    }(std::make_index_sequence<(size - 1) / kBlock>());
    testBlock(bytes + size - kBlock);
  }

  // Tests a text of at most two blocks: its first block and, when it is
  // longer than one, the block that ends where it ends. A text shorter than
  // a block must have room for a block, whose bytes after the text are
  // tested too.
  void testShortText(std::string_view text) {
    testBlock(text.data());
    if (text.size() > kBlock) testBlock(text.data() + text.size() - kBlock);
  }

  // True when no lane is marked: its two halves, taken as two numbers,
  // are both 0.
  bool none() const {
    std::uint64_t half[2];
    std::memcpy(half, lanes_.data(), sizeof half);
    return (half[0] | half[1]) == 0;
  }

 private:
  // Less 32, the plain bytes are 0 to 94 and all others above, unsigned.
  static unsigned char isNotPlain(char ch) { return marked(static_cast<unsigned char>(ch - 32) > 126 - 32); }
  static unsigned char marked(bool odd) { return static_cast<unsigned char>(-static_cast<int>(odd)); }

  template <char mark>
  static void markBytesEqualTo(Lanes& odd, const char* bytes) {
    for (std::size_t k = 0; k < kBlock; ++k) odd[k] |= marked(bytes[k] == mark);
  }

  Lanes lanes_{};
  static_assert(sizeof(lanes_) == 2 * sizeof(std::uint64_t));
};

// The bytes of a field as the record holds them.
template <RecordField field>
const char* fieldBytes(MasterRecordBytes record) {
  return record.data() + field.position - 1;
}

// The name as the plain test takes it: a kind L name (at most the name key
// and two blanks) shorter than a block with the bytes after it in the room
// it is decoded in, which can only make the test stricter.
inline std::string_view nameToTest(const DisplayRecord& d) {
  if (d.kind != 'L') return d.nameKey;
  if (d.convertedName.size() >= OddBytes<>::kBlock) return d.convertedName;
  return {d.decodedName.data(), OddBytes<>::kBlock};
}

// The date and the account number side by side, blanks after them: one
// block for the plain test in place of two short stretches of the record.
inline std::array<char, OddBytes<>::kBlock> dateAndAccountNumber(MasterRecordBytes record) {
  constexpr std::size_t kDate = StandardView::entryDate.width;
  constexpr std::size_t kAccountNumber = StandardView::userField7.width;
  static_assert(kDate + kAccountNumber <= OddBytes<>::kBlock);
  std::array<char, OddBytes<>::kBlock> block;
  block.fill(' ');
  std::memcpy(block.data(), fieldBytes<StandardView::entryDate>(record), kDate);
  std::memcpy(block.data() + kDate, fieldBytes<StandardView::userField7>(record), kAccountNumber);
  return block;
}

// Which parts of an entry are plain: its fields but the name, and its
// name. Fields that are not plain have the entry written from its texts; a
// name that alone is not plain is written with its quotes, escapes or
// glyphs, the rest from the record.
struct PlainParts {
  bool fields = false;
  bool name = false;
};

// The parts of the entry of the usual layout, unpacked into d, in which every byte that its
// texts are made of is plain ASCII and none of marks. Its other texts add
// to these bytes only blanks, hyphens, slashes, "Entry N" and hexadecimal
// digits.
template <char... marks>
PlainParts plainPartsOf(MasterRecordBytes record, const DisplayRecord& d) {
  // A five-line entry has a test of its own, isPlainFiveLineEntry.
  if (d.fiveLineLayout == 1) return {};
  static_assert(StandardView::phoneNumber.position + StandardView::phoneNumber.width == StandardView::userField1.position);
  constexpr std::size_t kStreetToComments =
      StandardView::userField1.position + StandardView::userField1.width - StandardView::street.position;
  OddBytes<marks...> fields;
  fields.template testStretch<kStreetToComments>(fieldBytes<StandardView::street>(record));
  fields.testBlock(dateAndAccountNumber(record).data());
  OddBytes<marks...> name;
  name.testShortText(nameToTest(d));
  return {fields.none(), name.none()};
}

// A five-line entry's fifth line as the plain test takes it: in a room of
// two blocks, blanks after it, and the comma between its city and its state
// blanked, as the export writes that one as a separator or escaped.
inline std::array<char, 2 * OddBytes<>::kBlock> fifthLineToTest(MasterRecordBytes record, const FifthLine& fifth) {
  static_assert(FiveLineView::freeLine5.width <= 2 * OddBytes<>::kBlock);
  std::array<char, 2 * OddBytes<>::kBlock> room;
  room.fill(' ');
  std::memcpy(room.data(), fieldBytes<FiveLineView::freeLine5>(record), FiveLineView::freeLine5.width);
  if (fifth.commaAt != std::string_view::npos) room[fifth.commaAt] = ' ';
  return room;
}

// True when every byte that the texts of a five-line entry, just read, are
// made of is plain ASCII and none of marks, fifth its fifth line.
template <char... marks>
bool isPlainFiveLineEntry(MasterRecordBytes record, const FifthLine& fifth) {
  constexpr std::size_t kFirstFourLines = FiveLineView::freeLine5.position - FiveLineView::freeLine1.position;
  OddBytes<marks...> bytes;
  bytes.template testStretch<kFirstFourLines>(fieldBytes<FiveLineView::freeLine1>(record));
  bytes.template testStretch<2 * OddBytes<>::kBlock>(fifthLineToTest(record, fifth).data());
  bytes.template testStretch<StandardView::userField1.width>(fieldBytes<StandardView::userField1>(record));
  bytes.testBlock(dateAndAccountNumber(record).data());
  return bytes.none();
}

}  // namespace addrlist
