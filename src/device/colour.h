#pragma once
// The 16 colours of the text palette, by the numbers the screen counts them
// in; a foreground colour may blink.
#include <cstdint>

namespace addrlist {

enum class Colour : std::uint8_t {
  black,
  blue,
  green,
  cyan,
  red,
  magenta,
  brown,
  white,
  grey,
  brightBlue,
  brightGreen,
  brightCyan,
  brightRed,
  brightMagenta,
  yellow,
  brightWhite,
};

// What text is written in: a colour, steady or blinking. A colour stands
// for its steady ink, so setColours(Colour::white, Colour::black) reads as
// the screen is described.
struct Ink {
  constexpr Ink(Colour colour_) : colour(colour_) {}  // NOLINT: implicit on purpose
  constexpr Ink(Colour colour_, bool blinks_) : colour(colour_), blinks(blinks_) {}

  // The palette number of a cell's foreground: 0 to 15, 16 more when it
  // blinks.
  constexpr std::uint8_t number() const { return static_cast<std::uint8_t>(static_cast<int>(colour) + (blinks ? 16 : 0)); }

  Colour colour;
  bool blinks = false;
};

constexpr Ink blinking(Colour colour) { return Ink(colour, true); }

}  // namespace addrlist
