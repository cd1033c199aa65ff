#pragma once
// The menu context file: one JSON object whose keys are the MenuContext
// field names. It is read once at the start; when control goes back to the
// menu program it is written again with the values this run changed, and
// every other key and value exactly as it came.
#include <cstddef>
#include <nlohmann/json.hpp>
#include <string>
#include <variant>

#include "run/menu_context.h"

namespace addrlist {

// The largest context file that is read, and the deepest nesting of arrays
// and objects in it; a file beyond either is malformed.
inline constexpr std::size_t kLongestContext = std::size_t{64} << 20;
inline constexpr int kDeepestNesting = 256;

class ContextDocument {
 public:
  // Reads and checks the file, a regular file of at most kLongestContext
  // bytes. Returns the document, or a message naming what is wrong (the
  // file is then left as it was).
  static std::variant<ContextDocument, std::string> load(const std::string& path);
  // The same from the file's text.
  static std::variant<ContextDocument, std::string> parse(std::string_view text);

  const MenuContext& context() const { return asRead_; }
  // The file's new text: as read, with the fields whose values differ in
  // now set to those values; one key a line, each value compact.
  std::string render(const MenuContext& now) const;
  // Writes render(now) over the file at path, atomically.
  void save(const std::string& path, const MenuContext& now) const;

 private:
  nlohmann::ordered_json original_;
  MenuContext asRead_;
};

}  // namespace addrlist
