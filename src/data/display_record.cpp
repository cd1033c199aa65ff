#include <algorithm>
#include <array>
#include <cstring>
#include <optional>

#include "data/display_record.h"
#include "data/name_marks.h"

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
// out as convertedName: piece 1 runs up to and with the first mark, piece
// 2 from there up to and with the second, piece 3 is the one character
// after it. A key with one mark gives an empty second piece; a key without
// marks is shown whole, as stored.
void convertNameKey(MasterRecordBytes record, DisplayRecord& d) {
  const char* const key = record.data() + StandardView::nameKey.position - 1;
  const FirstTwoMarks marks = findFirstTwoMarks({key, kNameKeyLength});
  const std::size_t end1 = marks.count >= 1 ? marks.at[0] + 1 : kNameKeyLength;
  const std::size_t end2 = marks.count == 2 ? marks.at[1] + 1 : end1;
  const std::size_t end3 = marks.count == 2 ? std::min(end2 + 1, kNameKeyLength) : end2;
  // Each piece is copied with the rest of the key after it, in one move of
  // the key's length (other fields of the record follow the key), and the
  // next piece goes over what runs past it.
  char* const out = d.decodedName.data();
  std::memcpy(out, key, kNameKeyLength);
  out[end1] = ' ';
  std::memcpy(out + end1 + 1, key + end1, kNameKeyLength);
  out[end2 + 1] = ' ';
  out[end2 + 2] = key[end2];
  if (marks.count >= 1) out[end1 - 1] = static_cast<char>(kDecodedNameMark[static_cast<unsigned char>(key[end1 - 1])]);
  if (marks.count == 2) out[end2] = static_cast<char>(kDecodedNameMark[static_cast<unsigned char>(key[end2 - 1])]);
  d.namePart1 = {out, end1};
  d.namePart2 = {out + end1 + 1, end2 - end1};
  d.namePart3 = {out + end2 + 2, end3 - end2};
  d.convertedName = {out, end3 + 2};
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
  const char kind = record[0];
  d.kind = kind;
  if (kind == 'F' && d.layoutMarker[0] == kFiveLineMarker) {
    applyFiveLineView(record, d);
  } else {
    d.fiveLineLayout = 0;
  }
  if (kind == 'F' || kind == ' ') return;
  convertNameKey(record, d);
}

}  // namespace addrlist
