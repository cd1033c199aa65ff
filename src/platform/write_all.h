#pragma once
// Writing a whole piece of bytes to a file descriptor.
#include <string_view>

namespace addrlist {

// Writes every byte of bytes to fd, again after an interrupted or short
// write. Returns 0, or the OS error number of the write that failed.
int writeAll(int fd, std::string_view bytes);

}  // namespace addrlist
