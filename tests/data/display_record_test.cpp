/*
 * Checks how unpackRecord turns a raw master record into a DisplayRecord, and which codes
 * decodedNameMark accepts as marks in a name. Each unpack test puts fields into a RecordBuilder,
 * copies its bytes to a fixed buffer and unpacks that buffer. Entry kind and layout marker
 * together choose the result: five free lines, a name key converted to three pieces, or a standard
 * record that leaves the name pieces alone. Parts of the result are views, so the buffer must live
 * as long as they are read.
 */
#include "data/display_record.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>

#include "tools/record_builder.h"

namespace addrlist {
namespace {

// Bytes after the copied ones are zero. std::copy checks no bound, so the input must fit into a
// MasterRecordBuffer.
MasterRecordBuffer bufferOf(const std::string& bytes) {
  MasterRecordBuffer buffer{};
  std::copy(bytes.begin(), bytes.end(), buffer.begin());
  return buffer;
}

// Pads with blanks, or cuts, to the 25 bytes of a stored name key, so that the whole field can be
// compared.
std::string key(std::string bytes) {
  bytes.resize(25, ' ');
  return bytes;
}

struct NameCase {
  const char* what;
  std::string kind;
  std::string nameKey;
  // 28 is the '\x1c' of the five-line tests; one case sets it to show that kind L is converted all
  // the same.
  char marker;
  std::string namePart1;
  std::string namePart2;
  std::string namePart3;
};

TEST(UnpackRecord, SplitsConvertedNameKeysAtTheirFirstTwoMarks) {
  // A mark ends its piece and is replaced by its decoded letter: 9 + 63 = 72 is H and 168 - 90 =
  // 78 is N, so ABCD, 9, EFG, 168, J gives ABCDH, EFGN and J. Literals are split after an escape
  // where the next letter, such as E, would be read as another hex digit. The case with code 0
  // passes its length 5, because a plain C string would end at the zero.
  const NameCase cases[] = {
      {"two marks and an initial", "L", key("ABCD\x09" "EFG\xa8" "J"), ' ', "ABCDH", "EFGN", "J"},
      {"a blank after the second mark", "L", key("ABCD\x09" "EFG\xa8"), ' ', "ABCDH", "EFGN", " "},
      {"second mark at position 25", "L", "A\x02" + std::string(22, 'B') + "\xa8", ' ', "AA", std::string(22, 'B') + "N", ""},
      {"a mark at position 1", "L", key("\x05" "XY\x06" "Q"), ' ', "D", "XYE", "Q"},
      {"adjacent marks", "L", key("AB\x02\x03Z"), ' ', "ABA", "B", "Z"},
      {"codes 225 and 135 are plain", "L", key("\xe1\x87X\x02Y\x03Q"), ' ', "\xe1\x87XA", "YB", "Q"},
      {"< and = are marks", "L", key("AB<CD=E"), ' ', "AB\xe1", "CD\x87", "E"},
      {"a mark after the second mark is kept", "L", key("A\x02" "B\x03\x04" "C"), ' ', "AA", "BB", "\x04"},
      {"codes 0 and 1", "L", key(std::string("X\0Y\x01Z", 5)), ' ', "X.", "Y?", "Z"},
      {"the ends of the high ranges", "L", key("A\xa6" "B\xe0" "C"), ' ', "AL", std::string("B\x86"), "C"},
      {"codes 226 and 255", "L", key("A\xe2" "B\xff" "C"), ' ', "A\x88", "B\xa5", "C"},
      {"one mark only", "L", key("SMIT\x09" "JOHN"), ' ', "SMITH", "", ""},
      {"no mark", "L", key("PLAIN NAME"), ' ', key("PLAIN NAME"), "", ""},
      {"kind L with the five-line marker", "L", key("AB\x02" "CD\x03" "E"), 28, "ABA", "CDB", "E"},
      {"any other kind is converted", "Q", key("AB\x02" "CD\x03" "E"), ' ', "ABA", "CDB", "E"},
  };
  for (const NameCase& c : cases) {
    RecordBuilder record;
    record.put(StandardView::entryKind, c.kind).put(StandardView::nameKey, c.nameKey).put(StandardView::layoutMarker, c.marker);
    DisplayRecord d;
    // Old values show that a key with fewer than two marks clears pieces 2 and 3 instead of
    // leaving them.
    d.namePart2 = "stale";
    d.namePart3 = "s";
    const MasterRecordBuffer buffer = bufferOf(record.bytes());  // the views of d look into it
    unpackRecord(buffer, d);
    EXPECT_EQ(d.namePart1, c.namePart1) << c.what;
    EXPECT_EQ(d.namePart2, c.namePart2) << c.what;
    EXPECT_EQ(d.namePart3, c.namePart3) << c.what;
    // The two joining blanks stay even when pieces are empty: SMIT, 9, JOHN gives SMITH followed
    // by two blanks.
    EXPECT_EQ(d.convertedName, c.namePart1 + " " + c.namePart2 + " " + c.namePart3) << c.what;
    EXPECT_EQ(d.fiveLineLayout, 0) << c.what;
    EXPECT_EQ(d.nameKey, c.nameKey) << c.what << ": the key itself stays as stored";
  }
}

TEST(UnpackRecord, CopiesTheStandardFieldsAtTheirWidths) {
  RecordBuilder record;
  record.put(StandardView::entryKind, 'L')
      .put(StandardView::street, "12 MAIN STREET")
      .put(StandardView::city, "SPRINGFIELD")
      .put(StandardView::state, "IL")
      .put(StandardView::zipCode, "627011234")
      .put(StandardView::areaCode, "217")
      .put(StandardView::phoneNumber, "5551234")
      .put(StandardView::userField1, "COMMENT")
      .put(StandardView::entryDate, "122226")
      .put(StandardView::entryStatus, 'A')
      .put(StandardView::userField7, "ACC00001");
  DisplayRecord d;
  const MasterRecordBuffer buffer = bufferOf(record.bytes());  // the views of d look into it
    unpackRecord(buffer, d);
  // Fields keep their trailing blanks: 14 characters and 17 blanks fill the 31 bytes of the
  // street.
  EXPECT_EQ(d.street, "12 MAIN STREET" + std::string(17, ' '));
  EXPECT_EQ(d.city, "SPRINGFIELD     ");
  EXPECT_EQ(d.state, "IL");
  EXPECT_EQ(d.zipCode, "627011234");
  EXPECT_EQ(d.areaCode, "217");
  EXPECT_EQ(d.phoneNumber, "5551234");
  EXPECT_EQ(d.userField1, "COMMENT" + std::string(10, ' '));
  EXPECT_EQ(d.entryDate, "122226");
  EXPECT_EQ(d.entryStatus, "A");
  EXPECT_EQ(d.userField7, "ACC00001");
}

TEST(UnpackRecord, AFiveLineRecordShowsItsFreeLines) {
  RecordBuilder record;
  // The five-line layout needs both kind F and the marker; either one alone gives a standard
  // record.
  record.put(StandardView::entryKind, 'F')
      .put(FiveLineView::freeLine1, "FIRST LINE OF THIRTY-ONE BYTES!")
      .put(FiveLineView::freeLine4, "FOURTH LINE")
      .put(FiveLineView::freeLine5, "FIFTH LINE")
      .put(StandardView::layoutMarker, '\x1c');
  DisplayRecord d;
  d.namePart2 = "stale";
  const MasterRecordBuffer buffer = bufferOf(record.bytes());  // the views of d look into it
    unpackRecord(buffer, d);
  EXPECT_EQ(d.fiveLineLayout, 1);
  EXPECT_EQ(d.namePart1, "FIRST LINE OF THIRTY-ONE BYTES!");
  // The key field and the first free line both start at byte 2, so the key shows the first 25 of
  // the line's 31 bytes.
  EXPECT_EQ(d.nameKey, "FIRST LINE OF THIRTY-ONE ");
  EXPECT_EQ(d.street, "FOURTH LINE" + std::string(20, ' '));
  EXPECT_EQ(d.city, "FIFTH LINE" + std::string(21, ' '));
  // State and zip code become empty, while area code and phone number become blanks at their full
  // widths of 3 and 7.
  EXPECT_EQ(d.state, "");
  EXPECT_EQ(d.zipCode, "");
  EXPECT_EQ(d.areaCode, "   ");
  EXPECT_EQ(d.phoneNumber, "       ");
  EXPECT_EQ(d.namePart2, "stale") << "a kind F record writes no second piece";
}

TEST(UnpackRecord, StandardKindFAndBlankKindAreNotConverted) {
  for (const char* kind : {"F", " "}) {
    RecordBuilder record;
    // The key holds two marks, so a conversion by mistake would show as ABA, CDB and E in place of
    // the old pieces.
    record.put(StandardView::entryKind, kind).put(StandardView::nameKey, key("AB\x02" "CD\x03" "E")).put(StandardView::state, "NY");
    DisplayRecord d;
    d.namePart1 = "old 1";
    d.namePart2 = "old 2";
    d.namePart3 = "3";
    const MasterRecordBuffer buffer = bufferOf(record.bytes());  // the views of d look into it
    unpackRecord(buffer, d);
    EXPECT_EQ(d.fiveLineLayout, 0) << kind;
    EXPECT_EQ(d.state, "NY") << kind;
    EXPECT_EQ(d.namePart1, "old 1") << kind;
    EXPECT_EQ(d.namePart2, "old 2") << kind;
    EXPECT_EQ(d.namePart3, "3") << kind;
  }
}

// The first line of a five-line entry stays namePart1 for the records
// after it that set no name piece, also when its record is gone.
TEST(UnpackRecord, TheFirstLineOfAFiveLineEntryOutlastsItsRecord) {
  RecordBuilder fiveLine;
  fiveLine.put(StandardView::entryKind, 'F').put(FiveLineView::freeLine1, "FIRST LINE").put(StandardView::layoutMarker, '\x1c');
  RecordBuilder standard;
  standard.put(StandardView::entryKind, 'F').put(StandardView::nameKey, "PLAIN NAME");
  DisplayRecord d;
  MasterRecordBuffer buffer = bufferOf(fiveLine.bytes());
  unpackRecord(buffer, d);
  // Overwriting the same buffer is the point: a namePart1 that merely viewed it would now show
  // bytes of the second record.
  buffer = bufferOf(standard.bytes());
  unpackRecord(buffer, d);
  EXPECT_EQ(d.fiveLineLayout, 0);
  EXPECT_EQ(d.nameKey, key("PLAIN NAME"));
  EXPECT_EQ(d.namePart1, "FIRST LINE" + std::string(21, ' '));
}

TEST(DecodedNameMark, FollowsTheMarkTableForEveryCode) {
  for (int code = 0; code < 256; ++code) {
    const auto c = static_cast<unsigned char>(code);
    // Stays empty for a code that is no mark.
    std::optional<int> expected;
    if (code == 0) expected = '.';
    if (code == 1) expected = '?';
    if (code >= 2 && code <= 12) expected = code + 63;
    if (code == 60) expected = 225;
    if (code == 61) expected = 135;
    // 225 is left out: 225 - 90 would be 135, which code 61 already gives. The range starts at 166
    // - 90 = 76, L, right after the K that code 12 gives.
    if ((code >= 166 && code <= 224) || code >= 226) expected = code - 90;
    const auto decoded = decodedNameMark(c);
    // Widened to int so that codes above 127 compare and print as numbers.
    EXPECT_EQ(decoded ? std::optional<int>(*decoded) : std::nullopt, expected) << code;
  }
}

}  // namespace
}  // namespace addrlist
