#include "export/plain_entry.h"

#include <cstring>

namespace addrlist {
namespace {

constexpr std::size_t kBlock = 16;

// texts side by side in room, then blanks up to a whole number of blocks.
template <typename... Texts>
std::optional<std::string_view> joined(JoinedEntryRoom& room, Texts... texts) {
  const std::size_t length = (texts.size() + ...);
  if (length > room.size() - kBlock) return std::nullopt;
  char* to = room.data();
  ((to = putText(to, texts)), ...);
  std::memset(to, ' ', kBlock);
  return std::string_view(room.data(), (length + kBlock - 1) / kBlock * kBlock);
}

}  // namespace

std::optional<std::string_view> joinedEntryTexts(const EntryTexts& t, JoinedEntryRoom& room) {
  // The full name is made of the name's bytes (or is "Entry N"), and the
  // UID of hexadecimal digits: neither needs a test of its own.
  return joined(room, t.kind, t.name, t.familyName, t.givenName, t.middleInitial, t.line2, t.line3, t.street,
                t.lastLine, t.city, t.state, t.zipCode, t.telephone, t.accountNumber, t.comments, t.date);
}

}  // namespace addrlist
