#include "export/record_number_texts.h"

#include <algorithm>

namespace addrlist {

RecordNumberTexts::RecordNumberTexts() {
  decimal_.fill('0');
  std::string_view("8000-000000000000").copy(uidPart_.data(), uidPart_.size());
}

// Adds one to the last digit of each text and carries: nines become zeros
// in decimal, "f"s in hexadecimal, where the hyphen is passed over.
void RecordNumberTexts::countUp() {
  ++number_;
  std::size_t at = decimal_.size() - 1;
  for (; decimal_[at] == '9'; --at) decimal_[at] = '0';
  ++decimal_[at];
  first_ = std::min(first_, at);
  at = uidPart_.size() - 1;
  for (; uidPart_[at] == 'f' || uidPart_[at] == '-'; --at) {
    if (uidPart_[at] == 'f') uidPart_[at] = '0';
  }
  uidPart_[at] = uidPart_[at] == '9' ? 'a' : static_cast<char>(uidPart_[at] + 1);
}

}  // namespace addrlist
