#include "export/entry_uid.h"

#include <cstring>

namespace addrlist {
namespace {

constexpr std::uint64_t kFnvOffsetBasis = 0xcbf29ce484222325;
constexpr std::uint64_t kFnvPrime = 0x100000001b3;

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

std::string_view entryUid(std::uint64_t recordNumber, std::string_view nameKey, UidRoom& room) {
  const std::uint64_t hash = fnv1aHash(nameKey);
  // The first half: 48 bits of the hash, the version 8, 12 bits more. The
  // second: the variant (binary 10), then the record number.
  const std::uint64_t high = (hash & 0xFFFF'FFFF'FFFF'0000) | 0x8000 | ((hash >> 4) & 0x0FFF);
  const std::uint64_t low = 0x8000'0000'0000'0000 | (recordNumber & 0x3FFF'FFFF'FFFF'FFFF);
  char* to = room.data();
  to = putHex(to, high >> 32, 4);
  *to++ = '-';
  to = putHex(to, high >> 16, 2);
  *to++ = '-';
  to = putHex(to, high, 2);
  *to++ = '-';
  to = putHex(to, low >> 48, 2);
  *to++ = '-';
  putHex(to, low, 6);
  return {room.data(), room.size()};
}

}  // namespace addrlist
