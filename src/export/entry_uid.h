#pragma once
// The UID of an entry's card: the same for the same record of the same
// master file in every export, so that a contacts program that imports the
// file again updates its cards instead of doubling them, and different for
// every record of the file.
//
// It is a UUID of version 8 (RFC 9562: the bits other than the version and
// the variant are the maker's) made of two things: its last 62 bits are
// the record number, which no other record of the file has, and its first
// 60 bits (around the version digit) the first 60 bits of the 64-bit
// FNV-1a hash of record positions 2 to 26 as stored (the name key; of a
// five-line entry the start of its first line). The name key is in it so
// that a number that a rebuilt file gives to another entry does not take
// over the card of the entry it held before. A name-based UUID of version
// 5 would serve as well, but its block of SHA-1 took some 2,000
// instructions an entry (callgrind, 2026-12-24), more than the 1,800 of
// all the rest of the export; this takes about 250.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace addrlist {

// "hhhhhhhh-hhhh-8hhh-Nnnn-nnnnnnnnnnnn" in small hexadecimal letters: h
// the hash, n the record number, N its first bits after the variant's.
inline constexpr std::size_t kUidLength = 36;
using UidRoom = std::array<char, kUidLength>;

inline constexpr std::uint64_t kFnvOffsetBasis = 0xcbf29ce484222325;
inline constexpr std::uint64_t kFnvPrime = 0x100000001b3;

// The 64-bit FNV-1a hash of bytes.
std::uint64_t fnv1aHash(std::string_view bytes);

// The same of count bytes at bytes, a length known when compiled: eight
// bytes a step of the loop, whose steps the compiler writes out, then the
// rest.
template <std::size_t count>
std::uint64_t fnv1aHashOf(const char* bytes) {
  std::uint64_t hash = kFnvOffsetBasis;
  const auto hashByte = [&hash](char ch) { hash = (hash ^ static_cast<unsigned char>(ch)) * kFnvPrime; };
  std::size_t at = 0;
  for (; at + 8 <= count; at += 8) {
    for (std::size_t k = 0; k < 8; ++k) hashByte(bytes[at + k]);
  }
  for (; at < count; ++at) hashByte(bytes[at]);
  return hash;
}

// The UID's first part, "hhhhhhhh-hhhh-8hhh-" from the hash of the name
// key, written at to; says where it ends.
char* putUidHashPart(char* to, std::uint64_t nameKeyHash);

// The UID of record recordNumber (below 2 to the 62nd, as in any file)
// whose positions 2 to 26 are nameKey, made in room.
std::string_view entryUid(std::uint64_t recordNumber, std::string_view nameKey, UidRoom& room);

}  // namespace addrlist
