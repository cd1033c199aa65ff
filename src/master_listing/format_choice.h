#pragma once
// The format question of option 11.
namespace addrlist {

struct Run;

// Shows the three formats and waits for "1", "2" or "3", which it returns.
char chooseFormat(Run& run);

}  // namespace addrlist
