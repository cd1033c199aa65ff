#pragma once
// Format 1: one line per entry with record number, name, user field 7,
// telephone number and user field 1, in pages of 50 entries.
namespace addrlist {

struct Run;

// Lists from recordNumber to the end of the master file; never returns.
[[noreturn]] void listFormat1(Run& run);

}  // namespace addrlist
