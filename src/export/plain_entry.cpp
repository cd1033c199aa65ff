/*
 * Packs an entry's texts end to end and pads them with blanks, so that one pass tests them all.
 */
#include "export/plain_entry.h"

#include <cstring>

namespace addrlist {
namespace {

constexpr std::size_t kBlock = 16;

}  // namespace

std::string_view entrySourceBytes(const EntryTexts& t, EntrySourceRoom& room) {
  char* to = room.data();
  for (const std::string_view text : {t.name, t.line2, t.line3, t.street, t.city, t.state, t.zipCode, t.telephone,
                                      t.accountNumber, t.comments, t.date}) {
    to = putText(to, text);
  }
  // The view takes in at most 15 of these blanks: 35 bytes of text give 48.
  std::memset(to, ' ', kBlock);
  const auto length = static_cast<std::size_t>(to - room.data());
  return {room.data(), (length + kBlock - 1) / kBlock * kBlock};
}

}  // namespace addrlist
