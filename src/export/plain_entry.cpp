#include "export/plain_entry.h"

#include <cstring>

#include "device/copy_bytes.h"

namespace addrlist {

std::optional<std::string_view> joinedEntryTexts(const EntryTexts& t, JoinedEntryRoom& room) {
  constexpr std::size_t kBlock = 16;
  std::memset(room.data(), ' ', room.size());
  std::size_t used = 0;
  for (const std::string_view text : {t.kind, t.name, t.familyName, t.givenName, t.middleInitial, t.street, t.city,
                                      t.state, t.zipCode, t.telephone, t.accountNumber, t.comments, t.date}) {
    if (text.size() > room.size() - used) return std::nullopt;
    copyBytes(room.data() + used, text.data(), text.size());
    used += text.size();
  }
  const std::size_t blocks = (used + kBlock - 1) / kBlock;
  return std::string_view(room.data(), blocks * kBlock);
}

}  // namespace addrlist
