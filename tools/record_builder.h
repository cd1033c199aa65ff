#pragma once
// A fixed-length record that starts as all blanks and is filled field by
// field: for writing sample data and test fixtures.
#include <stdexcept>
#include <string>
#include <string_view>

#include "data/master_file.h"

namespace addrlist {

class RecordBuilder {
 public:
  explicit RecordBuilder(std::size_t length = kMasterRecordLength) : bytes_(length, ' ') {}

  // Places text at field, blank-padded to the field's width.
  RecordBuilder& put(RecordField field, std::string_view text) {
    if (field.position == 0 || field.position - 1 + field.width > bytes_.size() || text.size() > field.width) {
      throw std::logic_error("text does not fit its field: " + std::string(text));
    }
    std::string padded(text);
    padded.resize(field.width, ' ');
    bytes_.replace(field.position - 1, field.width, padded);
    return *this;
  }

  RecordBuilder& put(RecordField field, char ch) { return put(field, std::string_view(&ch, 1)); }

  const std::string& bytes() const { return bytes_; }

 private:
  std::string bytes_;
};

}  // namespace addrlist
