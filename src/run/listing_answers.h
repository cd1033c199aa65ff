#pragma once
// What the dialogs of a listing answer: all that the listing depends on
// besides its files, the labels and the day. The dialogs supply the
// answers as the user types them, a listing from the command line as they
// are given there; the listing itself is the same code either way.
#include <cstdint>
#include <string>
#include <vector>

#include "run/menu_context.h"

namespace addrlist {

struct ListingAnswers {
  // The output device: the screen, or the printer at 80 or 132 columns.
  LineWidth lineWidth = LineWidth::screen;
  // The entries passed over: the first entry listed is startEntry + 1.
  std::int64_t startEntry = 0;
  // Option 11 only: the format ('1', '2' or '3'), the key answered at the
  // suppression question (a "Y" or "y" is followed by the number entry)
  // and the field numbers accepted there, in the order typed.
  char formatChoice = '1';
  std::string answerKey = "N";
  std::vector<int> suppressedFields;
};

struct Run;

// Puts the output device and the starting entry of the answers into the
// run, as the dialogs leave them: lineWidth and startEntry in the context,
// the printer at the width.
void takeDeviceAndStart(Run& run, const ListingAnswers& answers);

}  // namespace addrlist
