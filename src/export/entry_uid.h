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

// The 64-bit FNV-1a hash of bytes.
std::uint64_t fnv1aHash(std::string_view bytes);

// The UID of record recordNumber (below 2 to the 62nd, as in any file)
// whose positions 2 to 26 are nameKey, made in room.
std::string_view entryUid(std::uint64_t recordNumber, std::string_view nameKey, UidRoom& room);

}  // namespace addrlist
