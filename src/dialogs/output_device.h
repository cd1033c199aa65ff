#pragma once
// The output-device dialog: the screen, or the printer at 80 or 132
// columns.
namespace addrlist {

struct Run;

// Asks for the device from row 5 on, as often as needed, sets lineWidth
// and opens the output channel.
void selectOutputDevice(Run& run);

}  // namespace addrlist
