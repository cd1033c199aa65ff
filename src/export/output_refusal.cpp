#include "export/output_refusal.h"

#include "platform/platform_error.h"

namespace addrlist {
namespace {

// A name that cannot be looked at (no permission to its folder) has no
// identity to compare; its name is still compared.
std::optional<FileIdentity> identityIfKnown(FileStore& store, const std::string& name) {
  try {
    return store.identityOf(name);
  } catch (const PlatformError&) {
    return std::nullopt;
  }
}

std::string quoted(const std::string& name) { return "'" + name + "'"; }

}  // namespace

std::optional<std::string> outputRefusal(const std::string& outputPath, const std::vector<ContextFile>& files,
                                         FileStore& store) {
  const bool standardOutput = outputPath == "-";
  // The same file is the same device and inode, whatever the path (a
  // link, a hard link, "..") or the open (a standard output appended to
  // it). A file that is not there yet has neither: a file written at the
  // output's name would be made at the same place when the resolved names
  // are the same.
  const auto outputIdentity = standardOutput ? store.standardOutputIdentity() : identityIfKnown(store, outputPath);
  const std::string outputName = standardOutput ? std::string() : store.resolvedName(outputPath);
  for (const ContextFile& file : files) {
    if (file.name.empty()) continue;
    const auto identity = identityIfKnown(store, file.name);
    const bool sameFile = outputIdentity && identity && *outputIdentity == *identity;
    if (!sameFile && (standardOutput || store.resolvedName(file.name) != outputName)) continue;
    const std::string output = standardOutput ? "the standard output" : "the output " + quoted(outputPath);
    return "refused: " + output + " is the " + file.what + " " + quoted(file.name);
  }
  return std::nullopt;
}

}  // namespace addrlist
