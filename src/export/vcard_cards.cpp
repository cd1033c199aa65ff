#include "export/vcard_cards.h"

#include <string_view>

#include "device/cp437.h"
#include "export/plain_entry.h"
#include "export/plain_text.h"
#include "export/vcard_lines.h"

namespace addrlist {
namespace {

// The bytes of a card besides its texts: BEGIN and END, the property
// names, the separators and the line ends; they come to less than 200.
constexpr std::size_t kLongestFrame = 256;

constexpr std::string_view kNone;

// The most bytes that the texts of a card take: the name is written twice
// (FN, and ORG or the pieces in N), each byte at most a glyph with its
// escape.
std::size_t longestTexts(const EntryTexts& t) {
  const std::size_t bytes = 2 * t.name.size() + t.familyName.size() + t.givenName.size() + t.middleInitial.size() +
                            t.street.size() + t.city.size() + t.state.size() + t.zipCode.size() + t.telephone.size() +
                            t.comments.size() + t.accountNumber.size() + t.date.size();
  return bytes * cp437::kLongestGlyph;
}

// Writes the content lines of one card into room made for the card at its
// longest, folded. The texts of a plain entry need no escape and are
// copied as they are; others are escaped and written as their glyphs.
class CardWriter {
 public:
  // line is room for a line to be folded.
  CardWriter(ByteBuffer& out, ByteBuffer& line, const EntryTexts& t)
      : out_(out),
        line_(line),
        plain_(isPlainEntry<'\\', ',', ';'>(t)),
        begin_(out.roomAtEnd(foldedLength(kLongestFrame + longestTexts(t)))),
        to_(begin_) {}

  // Lines of the card's frame, as they are.
  void put(std::string_view lines) { to_ = putText(to_, lines); }

  // One property whose value is the texts given, joined by semicolons (a
  // structured value).
  template <typename... Parts>
  void property(std::string_view name, std::string_view first, Parts... rest) {
    char* const line = to_;
    to_ = putText(to_, name);
    *to_++ = ':';
    putValue(first);
    ((*to_++ = ';', putValue(rest)), ...);
    endLine(line);
  }

  // The same, left out when every text is empty.
  template <typename... Parts>
  void propertyIfAny(std::string_view name, std::string_view first, Parts... rest) {
    if (!first.empty() || (!std::string_view(rest).empty() || ...)) property(name, first, rest...);
  }

  // Adds what was written to out.
  void finish() { out_.grown(static_cast<std::size_t>(to_ - begin_)); }

 private:
  void putValue(std::string_view text) { to_ = plain_ ? putText(to_, text) : putVcardText(to_, text); }

  // Ends the line that begins at line; one longer than a line may be is
  // taken again through line_ and folded.
  void endLine(char* line) {
    const auto length = static_cast<std::size_t>(to_ - line);
    if (length <= kLongestVcardLine) {
      to_ = putText(to_, kVcardLineEnd);
      return;
    }
    line_.clear();
    line_.append(line, length);
    to_ = putFoldedLine(line, line_.view());
  }

  ByteBuffer& out_;
  ByteBuffer& line_;
  const bool plain_;
  char* const begin_;
  char* to_;
};

}  // namespace

void appendVcard(ByteBuffer& out, ByteBuffer& line, const EntryTexts& t) {
  CardWriter card(out, line, t);
  card.put("BEGIN:VCARD\r\nVERSION:3.0\r\n");
  if (t.kind == "L") {
    card.property("N", t.familyName, t.givenName, t.middleInitial, kNone, kNone);
    card.property("FN", t.name);
  } else {
    card.property("N", kNone, kNone, kNone, kNone, kNone);
    card.property("FN", t.name);
    card.property("ORG", t.name);
  }
  card.propertyIfAny("ADR", kNone, kNone, t.street, t.city, t.state, t.zipCode, kNone);
  card.propertyIfAny("TEL;TYPE=VOICE", t.telephone);
  card.propertyIfAny("NOTE", t.comments);
  card.propertyIfAny("X-ACCOUNT-NUMBER", t.accountNumber);
  card.propertyIfAny("X-ENTRY-DATE", t.date);
  card.put("END:VCARD\r\n");
  card.finish();
}

}  // namespace addrlist
