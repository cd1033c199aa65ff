#pragma once
// The notice that names the output device, below the starting screen.
namespace addrlist {

struct Run;

// Shows the notice and waits for one key, which becomes keyIn.
void showDestinationNotice(Run& run);

}  // namespace addrlist
