#include <array>
#include <optional>

#include "data/display_record.h"

namespace addrlist {
namespace {

constexpr char kFiveLineMarker = 28;
constexpr std::size_t kNameKeyLength = 25;

void copyStandardFields(const MasterRecordBuffer& record, DisplayRecord& d) {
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

void applyFiveLineView(const MasterRecordBuffer& record, DisplayRecord& d) {
  d.fiveLineLayout = 1;
  d.namePart1.assign(fieldOf(record, FiveLineView::freeLine1));
  d.street = fieldOf(record, FiveLineView::freeLine4);
  d.city = fieldOf(record, FiveLineView::freeLine5);
  d.state = {};
  d.zipCode = {};
  d.areaCode = blanks(3);
  d.phoneNumber = blanks(7);
}

// Splits the name key at its first two marks. A key with one mark gives an
// empty second piece; a key without marks is shown whole, as stored.
void convertNameKey(DisplayRecord& d) {
  const std::string_view key = d.nameKey;
  std::size_t pieceStart = 0;
  int marks = 0;
  d.namePart2.clear();
  d.namePart3.clear();
  for (std::size_t k = 0; k < key.size() && marks < 2; ++k) {
    const auto mark = decodedNameMark(static_cast<unsigned char>(key[k]));
    if (!mark) continue;
    std::string& piece = marks == 0 ? d.namePart1 : d.namePart2;
    piece.assign(key.substr(pieceStart, k - pieceStart));
    piece.push_back(static_cast<char>(*mark));
    pieceStart = k + 1;
    ++marks;
  }
  if (marks == 0) d.namePart1.assign(key);
  // The character after the second mark, as stored, when the key has one.
  if (marks == 2 && d.namePart1.size() + d.namePart2.size() < kNameKeyLength) {
    d.namePart3.assign(1, key[pieceStart]);
  }
}

}  // namespace

std::string_view blanks(std::size_t count) {
  static const std::string kBlanks(255, ' ');
  return std::string_view(kBlanks).substr(0, count);
}

namespace {

// What each code shows as when it is a name mark; 0 for a plain code (no
// mark decodes to code 0).
constexpr std::array<unsigned char, 256> kDecodedMark = [] {
  std::array<unsigned char, 256> decoded{};
  decoded[0] = '.';
  decoded[1] = '?';
  for (int c = 2; c <= 12; ++c) decoded[static_cast<std::size_t>(c)] = static_cast<unsigned char>(c + 63);
  decoded[60] = 225;
  decoded[61] = 135;
  for (int c = 166; c <= 255; ++c) {
    if (c != 225) decoded[static_cast<std::size_t>(c)] = static_cast<unsigned char>(c - 90);
  }
  return decoded;
}();

}  // namespace

std::optional<unsigned char> decodedNameMark(unsigned char code) {
  const unsigned char decoded = kDecodedMark[code];
  if (decoded == 0) return std::nullopt;
  return decoded;
}

void unpackRecord(const MasterRecordBuffer& record, DisplayRecord& d) {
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
