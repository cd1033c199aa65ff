#include "app/json_syntax_error.h"

#include "device/escaped_text.h"

namespace addrlist {
namespace {

struct Place {
  std::size_t line = 1;
  std::size_t column = 1;
};

// Line and column (from 1, counted in bytes) of the byte at offset.
Place placeOf(std::string_view text, std::size_t offset) {
  Place place;
  for (std::size_t i = 0; i < offset && i < text.size(); ++i) {
    if (text[i] == '\n') {
      ++place.line;
      place.column = 1;
    } else {
      ++place.column;
    }
  }
  return place;
}

// What the parser wanted, from the part of its message after "expected ".
std::string expectedThing(std::string_view message) {
  const std::size_t at = message.rfind("expected ");
  // Without an "expected" (a misspelt literal, say) a value was wanted.
  if (at == std::string_view::npos) return "a value (a number, a text in double quotes, an array or an object)";
  const std::string_view wanted = message.substr(at + 9);
  if (wanted.starts_with("end of input")) return "nothing after the end of the object";
  if (wanted.starts_with("string literal")) return "a key in double quotes";
  if (wanted.starts_with("':'")) return "a colon after the key";
  if (wanted.find("'}'") != std::string_view::npos) return "a comma or the closing brace '}'";
  if (wanted.find("']'") != std::string_view::npos) return "a comma or the closing bracket ']'";
  return "a value (a number, a text in double quotes, an array or an object)";
}

std::string foundThing(std::string_view text, std::size_t offset) {
  if (offset >= text.size()) return "the end of the file";
  const char ch = text[offset];
  if (ch == '"') return "a text in double quotes that is not closed or holds a control character";
  // Appended piece by piece: GCC 12 at -O3 warns falsely of overlapping
  // copies when a short literal is joined in front of a string.
  std::string found(1, '\'');
  found += escapedText(std::string_view(&ch, 1));
  found += '\'';
  return found;
}

}  // namespace

std::string jsonSyntaxError(std::string_view text, std::size_t errorByte, std::string_view libraryMessage) {
  // The parser counts the byte it stopped at from 1; it may point one past
  // the end of the text.
  const std::size_t offset = errorByte > 0 ? errorByte - 1 : 0;
  const Place place = placeOf(text, offset);
  std::string message = "line ";
  message += std::to_string(place.line);
  message += ", column ";
  message += std::to_string(place.column);
  message += ": expected ";
  message += expectedThing(libraryMessage);
  message += ", found ";
  message += foundThing(text, offset);
  return message;
}

}  // namespace addrlist
