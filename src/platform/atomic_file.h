#pragma once
// Replacing a file's content so that a crash leaves the old or the new
// file, never a part of one.
#include <string>
#include <string_view>

namespace addrlist {

// Writes content to a temporary file in the same folder, flushes it to the
// disk, gives it the old file's permissions and renames it over path.
// Throws PlatformError when any step fails; the old file is then unchanged.
void replaceFileAtomically(const std::string& path, std::string_view content);

}  // namespace addrlist
