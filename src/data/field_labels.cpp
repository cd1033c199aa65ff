#include "data/field_labels.h"

#include <array>

#include "data/record_files.h"

namespace addrlist {

FieldLabels defaultFieldLabels() {
  return {"",
          "Comments.......(17).",
          "Miscell.#-1....(31).",
          "Miscell.#-2....(30).",
          "Category-1-Code.(1).",
          "Category-2-Code.(1).",
          "Category-3-Code.(1).",
          "Account-No......(8)."};
}

namespace {

// The labels of the open label file.
FieldLabels labelsOf(RecordFiles& files, RecordFiles::FileId file) {
  FieldLabels labels = defaultFieldLabels();
  const std::uint64_t length = files.length(file);
  if (length == 0) return labels;
  std::array<char, kLabelRecordLength> record{};
  files.read(file, 1, record);
  for (std::size_t i = 1; i <= 7; ++i) {
    const std::size_t start = 23 * i - 22;  // 0-based: record position 23 * i - 21
    if (start + kLabelLength <= length) labels[i].assign(record.data() + start, kLabelLength);
  }
  return labels;
}

}  // namespace

FieldLabels loadFieldLabels(RecordFiles& files, const std::string& name) {
  files.closeAll();
  // A context without a label file name has no labels of its own.
  if (name.empty()) return defaultFieldLabels();
  return labelsOf(files, files.open(name, kLabelRecordLength));
}

FieldLabels readFieldLabels(RecordFiles& files, const std::string& name) {
  if (name.empty() || !files.isPresent(name)) return defaultFieldLabels();
  return labelsOf(files, files.openPresent(name, kLabelRecordLength));
}

}  // namespace addrlist
