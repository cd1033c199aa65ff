#pragma once
// Turns the bytes that a terminal sends into keys. Escape sequences become
// one key each (function key 1 in its three spellings, or Other); UTF-8
// characters become their code page 437 byte.
#include <string>
#include <string_view>
#include <vector>

#include "device/key.h"

namespace addrlist {

class KeyDecoder {
 public:
  void feed(std::string_view bytes) { pending_.append(bytes); }

  // Decodes what has been fed. A sequence that may still go on is kept for
  // the next call unless burstEnded says that no more bytes are coming soon,
  // in which case a lone ESC is the Esc key.
  void takeKeys(bool burstEnded, std::vector<Key>& out);

  // True when bytes wait for the rest of their sequence.
  bool hasPartialSequence() const { return !pending_.empty(); }

 private:
  enum class Step { Key, NeedMore };
  Step decodeOne(std::string_view input, bool burstEnded, std::size_t& used, Key& key) const;
  static Step decodeEscape(std::string_view input, bool burstEnded, std::size_t& used, Key& key);

  std::string pending_;
};

}  // namespace addrlist
