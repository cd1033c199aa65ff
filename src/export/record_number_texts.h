#pragma once
// The record number as the export writes it: in decimal (the CSV's first
// column, "Entry N") and in hexadecimal after the variant, the last part of
// the UID. Both are counted up in place from one entry to the next, so
// that no entry converts its number.
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace addrlist {

class RecordNumberTexts {
 public:
  // Record number 0.
  RecordNumberTexts();

  // Counts up to number (below 2 to the 62nd, as in any file), which is
  // this number or a later one.
  void countUpTo(std::uint64_t number) {
    while (number_ < number) countUp();
  }

  std::uint64_t number() const { return number_; }
  std::string_view decimal() const { return {decimal_.data() + first_, decimal_.size() - first_}; }
  // "8nnn-nnnnnnnnnnnn": the variant (binary 10) and the 62 bits of the
  // number.
  std::string_view uidPart() const { return {uidPart_.data(), uidPart_.size()}; }
  // Writes uidPart() at to, a copy of a length known when compiled, and
  // says where it ends.
  char* putUidPart(char* to) const {
    std::memcpy(to, uidPart_.data(), uidPart_.size());
    return to + uidPart_.size();
  }

 private:
  void countUp();

  std::uint64_t number_ = 0;
  // The digits, right-aligned; the number's begin at first_.
  std::array<char, 20> decimal_;
  std::size_t first_ = decimal_.size() - 1;
  std::array<char, 17> uidPart_;
};

}  // namespace addrlist
