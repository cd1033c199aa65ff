// What a user types: key bytes from the terminal, and typed lines read as
// numbers.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "device/number_text.h"
#include "tty/key_decoder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  addrlist::KeyDecoder decoder;
  std::vector<addrlist::Key> keys;
  // Fed in two parts, as reads may split a sequence anywhere.
  decoder.feed(bytes.substr(0, size / 2));
  decoder.takeKeys(false, keys);
  decoder.feed(bytes.substr(size / 2));
  decoder.takeKeys(true, keys);
  if (decoder.hasPartialSequence()) std::abort();
  const float leading = addrlist::leadingNumber(bytes);
  if (std::isnan(leading)) std::abort();
  (void)addrlist::numberForm(leading);
  // The exact reading agrees with itself: a number is equal to its whole
  // part only without a fraction.
  if (const auto typed = addrlist::numberOfLine(bytes)) {
    const std::int64_t whole = typed->towardZero();
    if (typed->whole <= static_cast<std::uint64_t>(INT64_MAX) && (typed->compare(whole) == 0) == typed->fraction) std::abort();
    (void)addrlist::numberForm(whole);
  }
  return 0;
}
