#include "platform/atomic_file.h"

#include "platform/platform_error.h"
#include "platform/replacement_file.h"
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace addrlist {

void replaceFileAtomically(const std::string& path, std::string_view content) {
  ReplacementFile file(path);
  file.write(content);
  file.commit();
}

}  // namespace addrlist
