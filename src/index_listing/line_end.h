#pragma once
// The end of a listing line: a line that reached the device width has
// already ended there; a shorter one ends with an explicit line end.
#include "device/line_device.h"

namespace addrlist {

inline void endLineUnlessFull(LineDevice& out) {
  if (out.column() != 1) out.lineEnd();
}

}  // namespace addrlist
