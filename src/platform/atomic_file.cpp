/*
 * Replaces a file by passing its whole content through one ReplacementFile and committing it.
 */
#include "platform/atomic_file.h"

#include "platform/replacement_file.h"

namespace addrlist {

void replaceFileAtomically(const std::string& path, std::string_view content) {
  ReplacementFile file(path);
  file.write(content);
  file.commit();
}

}  // namespace addrlist
