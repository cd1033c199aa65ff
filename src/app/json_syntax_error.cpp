#include "app/json_syntax_error.h"

#include <algorithm>
#include <charconv>
#include <optional>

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

// The value of the \u escape at offset (four hex digits), if one is there.
std::optional<unsigned> escapeValueAt(std::string_view text, std::size_t offset) {
  if (offset + 6 > text.size() || text[offset] != '\\' || text[offset + 1] != 'u') return std::nullopt;
  const char* digits = text.data() + offset + 2;
  unsigned value = 0;
  const auto [end, error] = std::from_chars(digits, digits + 4, value, 16);
  if (error != std::errc{} || end != digits + 4) return std::nullopt;
  return value;
}

// A backslash begins an escape when the backslashes right before it pair
// off as escapes of their own.
bool beginsAnEscape(std::string_view text, std::size_t offset) {
  std::size_t before = 0;
  while (before < offset && text[offset - before - 1] == '\\') ++before;
  return before % 2 == 0;
}

// The offset of the last \u escape at or before offset whose value lies
// in [first, last]: the half of a surrogate pair that the parser stopped
// on, or just after.
std::optional<std::size_t> surrogateEscapeBefore(std::string_view text, std::size_t offset, unsigned first,
                                                 unsigned last) {
  for (std::size_t at = std::min(offset + 1, text.size()); at-- > 0;) {
    const auto value = escapeValueAt(text, at);
    if (value && *value >= first && *value <= last && beginsAnEscape(text, at)) return at;
  }
  return std::nullopt;
}

struct UnpairedSurrogate {
  std::size_t offset;  // of the escape's backslash
  const char* rule;
};

// The parser says that half of a surrogate pair came without the other.
std::optional<UnpairedSurrogate> unpairedSurrogate(std::string_view text, std::size_t offset,
                                                   std::string_view message) {
  if (message.find("surrogate U+D800..U+DBFF must be followed by") != std::string_view::npos) {
    if (const auto at = surrogateEscapeBefore(text, offset, 0xD800, 0xDBFF)) {
      return UnpairedSurrogate{*at, "it must be followed by a low surrogate (\\udc00 to \\udfff)"};
    }
  }
  if (message.find("surrogate U+DC00..U+DFFF must follow") != std::string_view::npos) {
    if (const auto at = surrogateEscapeBefore(text, offset, 0xDC00, 0xDFFF)) {
      return UnpairedSurrogate{*at, "it must follow a high surrogate (\\ud800 to \\udbff)"};
    }
  }
  return std::nullopt;
}

std::string placeText(const Place& place) {
  std::string text = "line ";
  text += std::to_string(place.line);
  text += ", column ";
  text += std::to_string(place.column);
  return text;
}

}  // namespace

std::string jsonSyntaxError(std::string_view text, std::size_t errorByte, std::string_view libraryMessage) {
  // The parser counts the byte it stopped at from 1; it may point one past
  // the end of the text.
  const std::size_t offset = errorByte > 0 ? errorByte - 1 : 0;
  if (const auto surrogate = unpairedSurrogate(text, offset, libraryMessage)) {
    std::string message = placeText(placeOf(text, surrogate->offset));
    message += ": the escape ";
    message += text.substr(surrogate->offset, 6);
    message += " is an unpaired surrogate: ";
    message += surrogate->rule;
    return message;
  }
  std::string message = placeText(placeOf(text, offset));
  message += ": expected ";
  message += expectedThing(libraryMessage);
  message += ", found ";
  message += foundThing(text, offset);
  return message;
}

}  // namespace addrlist
