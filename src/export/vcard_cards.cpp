#include "export/vcard_cards.h"

#include <array>
#include <string_view>

#include "device/cp437.h"
#include "export/plain_entry.h"
#include "export/plain_record.h"
#include "export/plain_text.h"
#include "export/vcard_lines.h"
#include "export/vcard_record_cards.h"

namespace addrlist {
namespace {

// The bytes of a card besides its texts: BEGIN and END, the property
// names, the separators and the line ends; they come to less than 200.
constexpr std::size_t kLongestFrame = 256;

constexpr std::string_view kNone;

// The escaped line end of a text value.
constexpr std::string_view kValueLineEnd = "\\n";

// Texts written as one text value, a line each: joined by escaped line
// ends, the empty ones left out.
struct TextLines {
  std::array<std::string_view, 5> lines{};
};

bool isEmpty(std::string_view text) { return text.empty(); }

bool isEmpty(const TextLines& text) {
  for (const std::string_view line : text.lines) {
    if (!line.empty()) return false;
  }
  return true;
}

// The most bytes that a card takes: its frame and its texts, each text at
// most kLongestEntryText bytes and each byte at most a glyph or an escaped
// byte; the name is written in FN, ORG and the label, the lines of a
// five-line entry in the address and in its label.
constexpr std::size_t kTextsOfACard = 22;
constexpr std::size_t kLongestCard =
    foldedLength(kLongestFrame + kTextsOfACard * kLongestEntryText * cp437::kLongestGlyph);

// Writes the content lines of one card into room made for the card at its
// longest, folded. The texts of a plain entry (plain) need no escape and
// are copied as they are; others are escaped and written as their glyphs.
// The choice is made once a card, not once a text.
template <bool plain>
class CardWriter {
 public:
  // line is room for a line to be folded.
  CardWriter(ByteBuffer& out, ByteBuffer& line)
      : out_(out), line_(line), begin_(out.roomAtEnd(kLongestCard)), to_(begin_) {}

  // Lines of the card's frame, as they are.
  void put(std::string_view lines) { to_ = putText(to_, lines); }

  // One property whose value is the texts given, joined by semicolons (a
  // structured value).
  template <typename First, typename... Parts>
  void property(std::string_view name, const First& first, const Parts&... rest) {
    char* const line = to_;
    to_ = putText(to_, name);
    *to_++ = ':';
    putValue(first);
    ((*to_++ = ';', putValue(rest)), ...);
    endLine(line);
  }

  // The same, left out when every text is empty.
  template <typename First, typename... Parts>
  void propertyIfAny(std::string_view name, const First& first, const Parts&... rest) {
    if (!isEmpty(first) || (!isEmpty(rest) || ...)) property(name, first, rest...);
  }

  // Adds what was written to out.
  void finish() { out_.grown(static_cast<std::size_t>(to_ - begin_)); }

 private:
  void putValue(std::string_view text) { to_ = plain ? putText(to_, text) : putVcardText(to_, text); }

  void putValue(const TextLines& text) {
    bool first = true;
    for (const std::string_view line : text.lines) {
      if (line.empty()) continue;
      if (!first) to_ = putText(to_, kValueLineEnd);
      first = false;
      putValue(line);
    }
  }

  void endLine(char* line) { to_ = endContentLine(line, to_, line_); }

  ByteBuffer& out_;
  ByteBuffer& line_;
  char* const begin_;
  char* to_;
};

template <bool plain>
void writeCard(ByteBuffer& out, ByteBuffer& line, const EntryTexts& t) {
  CardWriter<plain> card(out, line);
  card.put("BEGIN:VCARD\r\nVERSION:3.0\r\n");
  if (t.firm) {
    card.property("N", kNone, kNone, kNone, kNone, kNone);
    card.property("FN", t.fullName);
    card.propertyIfAny("ORG", t.name);
  } else {
    card.property("N", t.familyName, t.givenName, t.middleInitial, kNone, kNone);
    card.property("FN", t.fullName);
  }
  // The entry's address lines: the five-line entry's second and third in
  // the extended address, and all of them as they stand in its label.
  const TextLines extended{{t.line2, t.line3}};
  card.propertyIfAny(t.firm ? "ADR;TYPE=WORK" : "ADR;TYPE=HOME", kNone, extended, t.street, t.city, t.state,
                     t.zipCode, kNone);
  if (t.fiveLine) {
    card.propertyIfAny(t.firm ? "LABEL;TYPE=WORK" : "LABEL;TYPE=HOME",
                       TextLines{{t.name, t.line2, t.line3, t.street, t.lastLine}});
  }
  card.propertyIfAny(t.firm ? "TEL;TYPE=WORK" : "TEL;TYPE=HOME", t.telephone);
  card.propertyIfAny("NOTE", t.comments);
  card.propertyIfAny("X-ACCOUNT-NUMBER", t.accountNumber);
  card.propertyIfAny("X-ENTRY-DATE", t.date);
  card.property("UID", t.uid);
  card.put("END:VCARD\r\n");
  card.finish();
}

}  // namespace

void appendVcard(ByteBuffer& out, ByteBuffer& line, const EntryTexts& t) {
  if (isPlainEntry<'\\', ',', ';'>(t) && isPlainWithout<'\\', ',', ';'>(t.lastLine)) {
    writeCard<true>(out, line, t);
  } else {
    writeCard<false>(out, line, t);
  }
}

void appendVcardEntry(ByteBuffer& out, ByteBuffer& line, const RecordNumberTexts& number, MasterRecordBytes record,
                      const DisplayRecord& d, EntryTexts& texts) {
  if (d.fiveLineLayout == 1) {
    if (const FifthLine fifth = fifthLineOf(record); isPlainFiveLineEntry<'\\', ',', ';'>(record, fifth)) {
      appendPlainFiveLineVcard(out, line, number, record, fifth);
      return;
    }
  } else if (const PlainParts plain = plainPartsOf<'\\', ',', ';'>(record, d); plain.fields) {
    appendPlainVcard(out, line, number, record, d, plain.name ? PlainName::yes : PlainName::no);
    return;
  }
  fillEntryTexts(number.number(), record, d, texts);
  appendVcard(out, line, texts);
}

}  // namespace addrlist
