#pragma once
// One key as the system sees it: a code page 437 byte (Enter is 13,
// Backspace 8), function key 1, or any other key that sends a sequence
// (arrows, other function keys), which answers no question.
namespace addrlist {

struct Key {
  enum class Kind { Byte, FunctionKey1, Other };
  Kind kind = Kind::Byte;
  unsigned char byte = 0;

  static Key ofByte(unsigned char b) { return Key{Kind::Byte, b}; }
  static Key functionKey1() { return Key{Kind::FunctionKey1, 0}; }
  static Key other() { return Key{Kind::Other, 0}; }
  bool isByte(unsigned char b) const { return kind == Kind::Byte && byte == b; }
  // The key of a letter, given in upper case, in either case: the answers
  // and run-control keys are taken so.
  bool isLetter(char upper) const { return isByte(static_cast<unsigned char>(upper)) || isByte(static_cast<unsigned char>(upper - 'A' + 'a')); }
  friend bool operator==(const Key&, const Key&) = default;
};

inline constexpr unsigned char kEnter = 13;
inline constexpr unsigned char kBackspace = 8;
inline constexpr unsigned char kEscape = 27;

}  // namespace addrlist
