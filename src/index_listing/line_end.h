#pragma once
// The end of a listing line: a line that reached the device width has
// already ended there; a shorter one ends with an explicit line end. For a
// device and for a line composed for one alike.
namespace addrlist {

template <class Line>
void endLineUnlessFull(Line& out) {
  if (out.column() != 1) out.lineEnd();
}

}  // namespace addrlist
