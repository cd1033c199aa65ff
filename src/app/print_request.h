#pragma once
// A listing asked for on the command line (--print): the answers that the
// dialogs would otherwise be given, and where the output goes.
#include <optional>
#include <string>
#include <vector>

#include "device/number_text.h"
#include "run/menu_context.h"

namespace addrlist {

struct PrintRequest {
  Option option = Option::masterListing;
  LineWidth lineWidth = LineWidth::columns80;
  // Option 11: the format, '1', '2' or '3'.
  char formatChoice = '1';
  // Option 11: the field numbers to suppress, in order, as the number entry
  // takes them; nothing without --suppress, as if the suppression question
  // had been answered N.
  std::optional<std::vector<int>> suppressedFields;
  // The entry number as the starting-entry prompt takes it, and as it was
  // written, for the message that refuses it; 0 without --start.
  DecimalNumber startNumber;
  std::string startText = "0";
  // A path, or "-" for the standard output; nothing: the printer that
  // ADDRLIST_PRINTER names.
  std::optional<std::string> output;
};

}  // namespace addrlist
