#pragma once
// The checks that the file an option lists exists and has content, and the
// screens that report a missing file.
#include <string>

namespace addrlist {

struct Run;

// Each check closes all files first. A file that is absent or empty is
// missing: an empty one is deleted, the report is shown and fileMissing is
// set to 1. A file with content is left exactly as it is. A name that is
// no regular file (a named pipe, a device) is missing too, and left alone.
void checkMasterFile(Run& run);
void checkIndexFile(Run& run);

// Four empty lines, the blinking message, three beeps, the return prompt,
// one key; fileMissing becomes 1.
void reportMissingMasterFile(Run& run);
void reportMissingIndexFile(Run& run);
// The two-row screen for a missing index header file; then back to the
// menu.
[[noreturn]] void reportMissingIndexHeader(Run& run);

// True when the file named name is absent, empty or no regular file; only
// an empty regular file is deleted. All files are closed.
bool requiredFileMissing(Run& run, const std::string& name);

}  // namespace addrlist
