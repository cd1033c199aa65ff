#pragma once
// A JSON syntax error in words a user can act on: where it is (line and
// column) and what was expected there, or which escape is half of a
// surrogate pair, in place of the JSON library's own message.
#include <cstddef>
#include <string>
#include <string_view>

namespace addrlist {

// text is what was parsed; errorByte the position (from 1) of the byte at
// which the parser gave up; libraryMessage the parser's message, from which
// only what it expected is taken.
std::string jsonSyntaxError(std::string_view text, std::size_t errorByte, std::string_view libraryMessage);

}  // namespace addrlist
