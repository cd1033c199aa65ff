// The menu context file: any bytes are read, refused with a message or
// taken, and a taken context is written back.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "app/context_document.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  auto result = addrlist::ContextDocument::parse(std::string_view(reinterpret_cast<const char*>(data), size));
  if (auto* document = std::get_if<addrlist::ContextDocument>(&result)) {
    addrlist::MenuContext changed = document->context();
    changed.startEntry ^= 1;
    changed.answerKey = "Y";
    changed.setSuppressedField(changed.suppressedFields.size() + 1, 3);
    (void)document->render(changed);
  }
  return 0;
}
