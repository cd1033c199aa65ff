#pragma once
// The master data file: 255-byte records, one entry each, numbered from 1.
// Both record views are laid over the record read last at all times.
#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "data/record_files.h"

namespace addrlist {

inline constexpr std::size_t kMasterRecordLength = 255;

// A fixed-width field of a record, by its 1-based position.
struct RecordField {
  std::size_t position;
  std::size_t width;
};

using MasterRecordBuffer = std::array<char, kMasterRecordLength>;

// The reading of positions 2 to 156 for ordinary entries, with the first
// byte and the tail that both views share.
class StandardView {
 public:
  static constexpr RecordField entryKind{1, 1};
  static constexpr RecordField nameKey{2, 25};
  static constexpr RecordField otherText1{27, 31};
  static constexpr RecordField otherText2{58, 31};
  static constexpr RecordField street{89, 31};
  static constexpr RecordField city{120, 16};
  static constexpr RecordField state{136, 2};
  static constexpr RecordField zipCode{138, 9};
  static constexpr RecordField areaCode{147, 3};
  static constexpr RecordField phoneNumber{150, 7};
  static constexpr RecordField userField1{157, 17};
  static constexpr RecordField userField2{174, 31};
  static constexpr RecordField userField3{205, 30};
  static constexpr RecordField entryDate{235, 6};
  static constexpr RecordField userField4{241, 1};
  static constexpr RecordField userField5{242, 1};
  static constexpr RecordField userField6{243, 1};
  static constexpr RecordField layoutMarker{244, 1};
  static constexpr RecordField entryStatus{245, 1};
  static constexpr RecordField userField7{246, 8};
  static constexpr RecordField trailingField{254, 2};
};

// The reading of positions 2 to 156 for five-line entries.
class FiveLineView {
 public:
  static constexpr RecordField freeLine1{2, 31};
  static constexpr RecordField freeLine2{33, 31};
  static constexpr RecordField freeLine3{64, 31};
  static constexpr RecordField freeLine4{95, 31};
  static constexpr RecordField freeLine5{126, 31};
};

// The bytes of a whole record.
using MasterRecordBytes = std::span<const char, kMasterRecordLength>;

// The bytes of field in a record.
inline std::string_view fieldOf(MasterRecordBytes record, RecordField field) {
  return std::string_view(record.data() + field.position - 1, field.width);
}

struct MasterDataFile {
  RecordFiles::FileId file = 0;
  // The record read last: viewed in the file's block where that holds it
  // whole, else read into buffer. Good until the next read.
  MasterRecordBytes record() const { return MasterRecordBytes(recordBytes ? recordBytes : buffer.data(), kMasterRecordLength); }
  const char* recordBytes = nullptr;
  MasterRecordBuffer buffer{};
};

// The number of whole records in a file of length bytes.
std::uint64_t wholeRecords(std::uint64_t length, std::size_t recordLength);

}  // namespace addrlist
