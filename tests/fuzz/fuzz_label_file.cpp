// The field-label file: any content gives seven labels of 20 bytes.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>
#include <unistd.h>

#include "data/field_labels.h"
#include "data/record_files.h"
#include "platform/error_trap.h"
#include "platform/file_store.h"

namespace {

// mkdtemp fills in the X characters of the string in place. The folder is made on the first call
// only, so each later input overwrites the same labels.dat.
const std::string& labelPath() {
  static const std::string path = [] {
    std::string folder = "/tmp/addrlist-fuzz-XXXXXX";
    if (::mkdtemp(folder.data()) == nullptr) std::abort();
    return folder + "/labels.dat";
  }();
  return path;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  {
    // The inner block closes the stream, so the bytes are in the file before it is read.
    std::ofstream out(labelPath(), std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  }
  addrlist::TrapSlot trap;
  addrlist::PosixFileStore store;
  addrlist::RecordFiles files(store, trap);
  const addrlist::FieldLabels labels = addrlist::loadFieldLabels(files, labelPath());
  // Labels are counted from 1. An abort is what the fuzzer records as a failure.
  for (std::size_t i = 1; i <= 7; ++i) {
    if (labels[i].size() != addrlist::kLabelLength) std::abort();
  }
  return 0;
}
