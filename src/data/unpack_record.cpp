#include <optional>

#include "data/display_record.h"

namespace addrlist {
namespace {

constexpr char kFiveLineMarker = 28;
constexpr std::size_t kNameKeyLength = 25;

void copyStandardFields(const MasterRecordBuffer& record, DisplayRecord& d) {
  d.entryKind.assign(fieldOf(record, StandardView::entryKind));
  d.nameKey.assign(fieldOf(record, StandardView::nameKey));
  d.street.assign(fieldOf(record, StandardView::street));
  d.city.assign(fieldOf(record, StandardView::city));
  d.state.assign(fieldOf(record, StandardView::state));
  d.zipCode.assign(fieldOf(record, StandardView::zipCode));
  d.areaCode.assign(fieldOf(record, StandardView::areaCode));
  d.phoneNumber.assign(fieldOf(record, StandardView::phoneNumber));
  d.userField1.assign(fieldOf(record, StandardView::userField1));
  d.entryDate.assign(fieldOf(record, StandardView::entryDate));
  d.layoutMarker.assign(fieldOf(record, StandardView::layoutMarker));
  d.entryStatus.assign(fieldOf(record, StandardView::entryStatus));
  d.userField7.assign(fieldOf(record, StandardView::userField7));
}

void applyFiveLineView(const MasterRecordBuffer& record, DisplayRecord& d) {
  d.fiveLineLayout = 1;
  d.namePart1.assign(fieldOf(record, FiveLineView::freeLine1));
  d.street.assign(fieldOf(record, FiveLineView::freeLine4));
  d.city.assign(fieldOf(record, FiveLineView::freeLine5));
  d.state.clear();
  d.zipCode.clear();
  d.areaCode.assign(3, ' ');
  d.phoneNumber.assign(7, ' ');
}

// Splits the name key at its first two marks. A key with one mark gives an
// empty second piece; a key without marks is shown whole, as stored.
void convertNameKey(DisplayRecord& d) {
  const std::string& key = d.nameKey;
  std::size_t pieceStart = 0;
  int marks = 0;
  d.namePart2.clear();
  d.namePart3.clear();
  for (std::size_t k = 0; k < key.size() && marks < 2; ++k) {
    const auto mark = decodedNameMark(static_cast<unsigned char>(key[k]));
    if (!mark) continue;
    std::string& piece = marks == 0 ? d.namePart1 : d.namePart2;
    piece.assign(key, pieceStart, k - pieceStart);
    piece.push_back(static_cast<char>(*mark));
    pieceStart = k + 1;
    ++marks;
  }
  if (marks == 0) d.namePart1 = key;
  // The character after the second mark, as stored, when the key has one.
  if (marks == 2 && d.namePart1.size() + d.namePart2.size() < kNameKeyLength) {
    d.namePart3.assign(1, key[pieceStart]);
  }
}

}  // namespace

std::optional<unsigned char> decodedNameMark(unsigned char code) {
  if (code == 0) return '.';
  if (code == 1) return '?';
  if (code >= 2 && code <= 12) return static_cast<unsigned char>(code + 63);
  if (code == 60) return 225;
  if (code == 61) return 135;
  if (code >= 166 && code != 225) return static_cast<unsigned char>(code - 90);
  return std::nullopt;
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
