/*
 * Splits the fed bytes into keys, front to back. takeKeys hands the unread rest to decodeOne,
 * which treats single bytes and UTF-8 itself and passes whatever starts with ESC to decodeEscape.
 * Both report how many bytes they used, or NeedMore when the input stops inside a sequence.
 * NeedMore comes only while burstEnded is false, so a call with true leaves nothing pending.
 */
#include "tty/key_decoder.h"

#include "device/cp437.h"

namespace addrlist {
namespace {

// Bounds the CSI scan: a run of parameter bytes without end is cut off as an unknown key instead
// of being kept as pending.
constexpr std::size_t kLongestSequence = 32;

bool isParameterByte(unsigned char b) { return b >= 0x30 && b <= 0x3F; }
bool isIntermediateByte(unsigned char b) { return b >= 0x20 && b <= 0x2F; }
bool isFinalByte(unsigned char b) { return b >= 0x40 && b <= 0x7E; }

}  // namespace

KeyDecoder::Step KeyDecoder::decodeEscape(std::string_view input, bool burstEnded, std::size_t& used, Key& key) {
  // input[0] is ESC.
  if (input.size() < 2) {
    if (!burstEnded) return Step::NeedMore;
    used = 1;
    key = Key::ofByte(kEscape);
    return Step::Key;
  }
  const char introducer = input[1];
  if (introducer == 'O') {  // SS3: one more byte names the key
    if (input.size() < 3) {
      if (!burstEnded) return Step::NeedMore;
      used = 2;
      key = Key::other();
      return Step::Key;
    }
    used = 3;
    key = input[2] == 'P' ? Key::functionKey1() : Key::other();
    return Step::Key;
  }
  // Only the ESC is used up: ESC q gives Esc now and q on the next round.
  if (introducer != '[') {  // Esc typed on its own, followed by another key
    used = 1;
    key = Key::ofByte(kEscape);
    return Step::Key;
  }
  // '[' is itself in the final-byte range, so the CSI scan below would end at it and leave the 'A'
  // of F1 as a typed letter.
  if (input.size() >= 3 && input[2] == '[') {  // the Linux console's F1 to F5
    if (input.size() < 4) {
      if (!burstEnded) return Step::NeedMore;
      used = 3;
      key = Key::other();
      return Step::Key;
    }
    used = 4;
    key = input[3] == 'A' ? Key::functionKey1() : Key::other();
    return Step::Key;
  }
  // CSI: parameter bytes, intermediate bytes, one final byte.
  std::size_t k = 2;
  while (k < input.size() && k < kLongestSequence && isParameterByte(static_cast<unsigned char>(input[k]))) ++k;
  while (k < input.size() && k < kLongestSequence && isIntermediateByte(static_cast<unsigned char>(input[k]))) ++k;
  if (k >= input.size()) {
    if (!burstEnded) return Step::NeedMore;
    used = k;
    key = Key::other();
    return Step::Key;
  }
  if (isFinalByte(static_cast<unsigned char>(input[k]))) {
    used = k + 1;
    key = input.substr(0, used) == "\x1b[11~" ? Key::functionKey1() : Key::other();
    return Step::Key;
  }
  // The byte that broke it is not used up: after ESC [ 1 CR, used is 3 and the CR is then read as
  // Enter.
  used = k;  // a broken sequence: what came so far is one unknown key
  key = Key::other();
  return Step::Key;
}

KeyDecoder::Step KeyDecoder::decodeOne(std::string_view input, bool burstEnded, std::size_t& used, Key& key) const {
  const auto lead = static_cast<unsigned char>(input[0]);
  if (lead == kEscape) return decodeEscape(input, burstEnded, used, key);
  used = 1;
  if (lead == '\r' || lead == '\n') {
    key = Key::ofByte(kEnter);
  } else if (lead == 127 || lead == kBackspace) {
    key = Key::ofByte(kBackspace);
  } else if (lead < 0x80) {
    key = Key::ofByte(lead);
  } else {
    const std::size_t length = cp437::utf8SequenceLength(lead);
    if (length == 0) {
      key = Key::other();
      return Step::Key;
    }
    if (input.size() < length) {
      if (!burstEnded) return Step::NeedMore;
      used = input.size();
      key = Key::other();
      return Step::Key;
    }
    const auto c = cp437::decodeUtf8(input.substr(0, length));
    const auto b = c ? cp437::byteOf(*c) : std::nullopt;
    // A malformed sequence gives up only its lead byte, so the bytes after it are read afresh; a
    // valid character without a code page 437 byte is used up whole.
    used = c ? length : 1;
    key = b ? Key::ofByte(*b) : Key::other();
  }
  return Step::Key;
}

void KeyDecoder::takeKeys(bool burstEnded, std::vector<Key>& out) {
  std::string_view input = pending_;
  while (!input.empty()) {
    std::size_t used = 0;
    Key key;
    if (decodeOne(input, burstEnded, used, key) == Step::NeedMore) break;
    out.push_back(key);
    input.remove_prefix(used);
  }
  // input views pending_, so the used bytes can be erased only after the loop; what stays is the
  // unfinished sequence.
  pending_.erase(0, pending_.size() - input.size());
}

}  // namespace addrlist
