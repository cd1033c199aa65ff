#pragma once
// The field-suppression question of option 11 and its number entry.
namespace addrlist {

struct Run;

// Asks whether fields are to be suppressed and, on Y, reads field numbers
// one key at a time until E. Writes answerKey, suppressCount and
// suppressedFields, and maxFieldNumber when the number entry is shown.
void chooseSuppressedFields(Run& run, char formatChoice);

}  // namespace addrlist
