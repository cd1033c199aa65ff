#include "console/byte_buffer.h"

#if defined(__x86_64__)
#include <cpuid.h>
#endif

namespace addrlist {
namespace {

#if defined(__x86_64__)
// PREFETCHW fetches a line in a state for writing, so that the first store
// to it does not wait for the other processors to give it up. Not every
// processor has it, and the compiler's plain x86-64 has none, so the
// processor is asked once, and the instruction is written in assembly.
bool processorPrefetchesForWriting() {
  unsigned eax = 0;
  unsigned ebx = 0;
  unsigned ecx = 0;
  unsigned edx = 0;
  return __get_cpuid(0x80000001, &eax, &ebx, &ecx, &edx) != 0 && (ecx & bit_PRFCHW) != 0;
}
const bool kHasPrefetchForWriting = processorPrefetchesForWriting();
#endif

}  // namespace

void ByteBuffer::grow(std::size_t count) {
  bytes_.resize(std::max(2 * bytes_.size(), size_ + count + kSlack));
  prefetchedTo_ = 0;  // the bytes have moved
}

// Addresses past the buffer are never read or written: a prefetch only
// asks for a line and cannot fault.
void ByteBuffer::prefetch(std::size_t from, std::size_t to) const {
  const auto base = reinterpret_cast<std::uintptr_t>(bytes_.data());
#if defined(__x86_64__)
  if (kHasPrefetchForWriting) {
    for (std::size_t at = from; at < to; at += kLineBytes) {
      __asm__ __volatile__("prefetchw (%0)" : : "r"(base + at));
    }
    return;
  }
#endif
  for (std::size_t at = from; at < to; at += kLineBytes) __builtin_prefetch(reinterpret_cast<const void*>(base + at), 1);
}

}  // namespace addrlist
