#include "export/plain_entry.h"

#include <cstring>

namespace addrlist {
namespace {

constexpr std::size_t kBlock = 16;

// The bytes of record from field first to the end of field last.
std::string_view stretch(MasterRecordBytes record, RecordField first, RecordField last) {
  return fieldOf(record, {first.position, last.position + last.width - first.position});
}

}  // namespace

std::string_view entrySourceBytes(const EntryTexts& t, EntrySourceRoom& room) {
  const std::string_view lines = t.fiveLine ? stretch(t.record, FiveLineView::freeLine2, StandardView::userField1)
                                            : stretch(t.record, StandardView::street, StandardView::userField1);
  char* to = putText(room.data(), t.name);
  to = putText(to, lines);
  to = putText(to, fieldOf(t.record, StandardView::entryDate));
  to = putText(to, fieldOf(t.record, StandardView::userField7));
  std::memset(to, ' ', kBlock);
  const auto length = static_cast<std::size_t>(to - room.data());
  return {room.data(), (length + kBlock - 1) / kBlock * kBlock};
}

}  // namespace addrlist
