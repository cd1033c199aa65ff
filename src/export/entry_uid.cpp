#include "export/entry_uid.h"

#include <cstring>

namespace addrlist {
namespace {

// The two hexadecimal digits of each byte value, side by side.
constexpr std::array<char, 512> kHexPairs = [] {
  constexpr char kHex[] = "0123456789abcdef";
  std::array<char, 512> pairs{};
  for (std::size_t b = 0; b < 256; ++b) {
    pairs[2 * b] = kHex[b >> 4];
    pairs[2 * b + 1] = kHex[b & 0xF];
  }
  return pairs;
}();

// Writes the hexadecimal digits of the low bytes of value at to, bytes of
// them, and says where they end.
char* putHex(char* to, std::uint64_t value, int bytes) {
  for (int i = bytes - 1; i >= 0; --i) {
    std::memcpy(to, kHexPairs.data() + 2 * ((value >> (8 * i)) & 0xFF), 2);
    to += 2;
  }
  return to;
}

}  // namespace

// Eight bytes a step, then the rest one by one: the same hash, with an
// eighth of the loop's own steps.
std::uint64_t fnv1aHash(std::string_view bytes) {
  std::uint64_t hash = kFnvOffsetBasis;
  const auto hashByte = [&hash](char ch) { hash = (hash ^ static_cast<unsigned char>(ch)) * kFnvPrime; };
  std::size_t at = 0;
  for (; at + 8 <= bytes.size(); at += 8) {
    for (std::size_t k = 0; k < 8; ++k) hashByte(bytes[at + k]);
  }
  for (; at < bytes.size(); ++at) hashByte(bytes[at]);
  return hash;
}

char* putUidHashPart(char* to, std::uint64_t nameKeyHash) {
  // 48 bits of the hash, the version 8, 12 bits more.
  const std::uint64_t high = (nameKeyHash & 0xFFFF'FFFF'FFFF'0000) | 0x8000 | ((nameKeyHash >> 4) & 0x0FFF);
  to = putHex(to, high >> 32, 4);
  *to++ = '-';
  to = putHex(to, high >> 16, 2);
  *to++ = '-';
  to = putHex(to, high, 2);
  *to++ = '-';
  return to;
}

std::string_view entryUid(std::uint64_t recordNumber, std::string_view nameKey, UidRoom& room) {
  // The second half: the variant (binary 10), then the record number.
  const std::uint64_t low = 0x8000'0000'0000'0000 | (recordNumber & 0x3FFF'FFFF'FFFF'FFFF);
  char* to = putUidHashPart(room.data(), fnv1aHash(nameKey));
  to = putHex(to, low >> 48, 2);
  *to++ = '-';
  putHex(to, low, 6);
  return {room.data(), room.size()};
}

}  // namespace addrlist
