#pragma once
// The export writes no file of the context it reads: an output (a path, or
// the standard output) that is the context or a file it names, by whatever
// name, is refused before anything is read or written.
#include <optional>
#include <string>
#include <vector>

#include "platform/file_store.h"

namespace addrlist {

struct ContextFile {
  const char* what;  // "master file"
  std::string name;  // as the context gives it; empty when it names none
};

// Nothing when the output may be written; otherwise the line that says
// which file it is. outputPath "-" is the standard output.
std::optional<std::string> outputRefusal(const std::string& outputPath, const std::vector<ContextFile>& files,
                                         FileStore& store);

}  // namespace addrlist
