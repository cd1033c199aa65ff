#include <algorithm>
#include <array>
#include <optional>

#include "data/display_record.h"
#include "data/name_marks.h"
#include "device/copy_bytes.h"

namespace addrlist {
namespace {

constexpr char kFiveLineMarker = 28;
constexpr std::size_t kNameKeyLength = 25;

void copyStandardFields(MasterRecordBytes record, DisplayRecord& d) {
  d.entryKind = fieldOf(record, StandardView::entryKind);
  d.nameKey = fieldOf(record, StandardView::nameKey);
  d.street = fieldOf(record, StandardView::street);
  d.city = fieldOf(record, StandardView::city);
  d.state = fieldOf(record, StandardView::state);
  d.zipCode = fieldOf(record, StandardView::zipCode);
  d.areaCode = fieldOf(record, StandardView::areaCode);
  d.phoneNumber = fieldOf(record, StandardView::phoneNumber);
  d.userField1 = fieldOf(record, StandardView::userField1);
  d.entryDate = fieldOf(record, StandardView::entryDate);
  d.layoutMarker = fieldOf(record, StandardView::layoutMarker);
  d.entryStatus = fieldOf(record, StandardView::entryStatus);
  d.userField7 = fieldOf(record, StandardView::userField7);
}

void applyFiveLineView(MasterRecordBytes record, DisplayRecord& d) {
  d.fiveLineLayout = 1;
  // Kept in the area's own copy: namePart1 outlasts the record when the
  // next records are neither five-line entries nor converted.
  const std::string_view freeLine1 = fieldOf(record, FiveLineView::freeLine1);
  std::copy(freeLine1.begin(), freeLine1.end(), d.freeLine1.begin());
  d.namePart1 = std::string_view(d.freeLine1.data(), d.freeLine1.size());
  d.street = fieldOf(record, FiveLineView::freeLine4);
  d.city = fieldOf(record, FiveLineView::freeLine5);
  d.state = {};
  d.zipCode = {};
  d.areaCode = blanks(3);
  d.phoneNumber = blanks(7);
}

// Splits the name key at its first two marks into the pieces, decoded, laid
// out as convertedName. A key with one mark gives an empty second piece; a
// key without marks is shown whole, as stored.
void convertNameKey(DisplayRecord& d) {
  // The key field is 25 characters; no longer key can overrun the pieces.
  const std::string_view key = d.nameKey.substr(0, kNameKeyLength);
  char* const out = d.decodedName.data();
  const FirstTwoMarks found = findFirstTwoMarks(key);
  const int marks = found.count;
  const std::size_t* const marksAt = found.at;
  const auto decodedMark = [&](int mark) {
    return static_cast<char>(kDecodedNameMark[static_cast<unsigned char>(key[marksAt[mark]])]);
  };
  // Piece 1 is the key up to its first mark, with the mark decoded; piece
  // 2 runs from there to the second mark. Without a mark, piece 1 is the
  // whole key and piece 2 is empty.
  const std::size_t length1 = marks >= 1 ? marksAt[0] + 1 : key.size();
  const std::size_t length2 = marks == 2 ? marksAt[1] - marksAt[0] : 0;
  copyBytes(out, key.data(), length1);
  if (marks >= 1) out[length1 - 1] = decodedMark(0);
  out[length1] = ' ';
  copyBytes(out + length1 + 1, key.data() + length1, length2);
  if (marks == 2) out[length1 + length2] = decodedMark(1);
  out[length1 + length2 + 1] = ' ';
  // The character after the second mark, as stored, when the key has one.
  const std::size_t length3 = marks == 2 && length1 + length2 < key.size() ? 1 : 0;
  if (length3 == 1) out[length1 + length2 + 2] = key[length1 + length2];
  const std::string_view decoded(out, length1 + length2 + length3 + 2);
  d.namePart1 = decoded.substr(0, length1);
  d.namePart2 = decoded.substr(length1 + 1, length2);
  d.namePart3 = decoded.substr(length1 + length2 + 2, length3);
  d.convertedName = decoded;
}

}  // namespace

std::string_view blanks(std::size_t count) {
  static constexpr std::array<char, 255> kBlanks = [] {
    std::array<char, 255> text{};
    text.fill(' ');
    return text;
  }();
  return std::string_view(kBlanks.data(), std::min(count, kBlanks.size()));
}

std::optional<unsigned char> decodedNameMark(unsigned char code) {
  const unsigned char decoded = kDecodedNameMark[code];
  if (decoded == 0) return std::nullopt;
  return decoded;
}

void unpackRecord(MasterRecordBytes record, DisplayRecord& d) {
  copyStandardFields(record, d);
  if (d.entryKind == "F" && d.layoutMarker[0] == kFiveLineMarker) {
    applyFiveLineView(record, d);
  } else {
    d.fiveLineLayout = 0;
  }
  if (d.entryKind == "F" || d.entryKind == " ") return;
  convertNameKey(d);
}

}  // namespace addrlist
