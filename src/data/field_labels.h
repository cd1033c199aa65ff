#pragma once
// The field-label file: the names of the seven user-defined fields of the
// master records.
#include <array>
#include <string>

namespace addrlist {

class RecordFiles;

// Labels 1 to 7 at positions 1 to 7; each is exactly 20 characters.
using FieldLabels = std::array<std::string, 8>;

inline constexpr std::size_t kLabelRecordLength = 163;
inline constexpr std::size_t kLabelLength = 20;

// The labels used when the file is empty.
FieldLabels defaultFieldLabels();

// Reads record 1 of the label file named name: label i is the 20 bytes at
// record position 23 * i - 21. A missing file is created empty by the open
// and left in place; an empty file gives the defaults, and so does each
// label that a file shorter than one record does not hold whole. An empty
// name gives the defaults and opens nothing.
FieldLabels loadFieldLabels(RecordFiles& files, const std::string& name);

// The same without changing anything on the disk: a missing file gives the
// defaults and is not created; a named pipe or a device is refused by the
// open, as in loadFieldLabels. Other files stay open.
FieldLabels readFieldLabels(RecordFiles& files, const std::string& name);

}  // namespace addrlist
