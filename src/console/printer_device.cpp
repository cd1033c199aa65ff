#include "console/printer_device.h"

#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "console/cp437.h"

namespace addrlist {
namespace {

constexpr std::size_t kBufferBytes = 256 * 1024;
constexpr std::chrono::milliseconds kFlushInterval{50};
// Reading the clock is cheap but not free; a fast listing looks at it every
// so many operations only.
constexpr unsigned kOperationsPerClockCheck = 32;
constexpr char kFormFeed = 12;

// Plain ASCII (32 to 126) is the same in UTF-8. Every byte that a listing
// prints passes here, so blocks of bytes are tested and copied at once: 16
// where the processor can (taken as signed, the bytes from 128 up are
// below 32 too), else 8 in a 64-bit word.
#if defined(__SSE2__)
constexpr std::size_t kBlock = 16;
bool isPlainBlock(const char* bytes) {
  const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes));
  const __m128i odd = _mm_or_si128(_mm_cmplt_epi8(block, _mm_set1_epi8(32)), _mm_cmpeq_epi8(block, _mm_set1_epi8(127)));
  return _mm_movemask_epi8(odd) == 0;
}
#else
constexpr std::size_t kBlock = 8;
bool isPlainBlock(const char* bytes) {
  constexpr std::uint64_t kOnes = 0x0101010101010101ULL;
  constexpr std::uint64_t kHigh = 0x8080808080808080ULL;
  std::uint64_t w;
  std::memcpy(&w, bytes, 8);
  const std::uint64_t below32 = (w - kOnes * 0x20) & ~w;  // high bit set where a byte < 32 (or >= 128)
  const std::uint64_t del = w ^ (kOnes * 0x7F);
  const std::uint64_t is127 = (del - kOnes) & ~del;       // high bit set where a byte == 127
  return ((w | below32 | is127) & kHigh) == 0;
}
#endif

bool isPlain(char ch) { return ch >= 32 && ch < 127; }

// Appends run with every byte as its glyph in UTF-8.
void appendAsUtf8(ByteBuffer& out, std::string_view run) {
  constexpr std::size_t kLongestGlyph = 3;
  char* const begin = out.roomAtEnd(run.size() * kLongestGlyph);
  char* to = begin;
  const char* from = run.data();
  const std::size_t size = run.size();
  std::size_t i = 0;
  while (i + kBlock <= size && isPlainBlock(from + i)) {
    std::memcpy(to, from + i, kBlock);
    to += kBlock;
    i += kBlock;
  }
  // All whole blocks were plain, so far the output stands where the input
  // does: the bytes left are tested and copied as one more block that
  // overlaps the last.
  if (i < size && i + kBlock > size && size >= kBlock && isPlainBlock(from + size - kBlock)) {
    std::memcpy(begin + size - kBlock, from + size - kBlock, kBlock);
    to = begin + size;
    i = size;
  }
  for (; i < size; ++i) {
    if (isPlain(from[i])) {
      *to++ = from[i];
    } else {
      const std::string_view glyph = cp437::glyphUtf8(static_cast<unsigned char>(from[i]));
      std::memcpy(to, glyph.data(), glyph.size());
      to += glyph.size();
    }
  }
  out.grown(static_cast<std::size_t>(to - begin));
}

}  // namespace

PrinterDevice::PrinterDevice(PrinterPort& port, PrinterEncoding encoding, Clock& clock, TrapSlot& trap)
    : LineDevice(80), port_(port), encoding_(encoding), clock_(clock), trap_(trap) {
  pending_.reserve(kBufferBytes + 1024);
}

void PrinterDevice::beforeOperation() {
  if (operationHook_) operationHook_();
  openIfNeeded();
}

void PrinterDevice::afterOperation() {
  if (flushEveryOperation_ || pending_.size() >= kBufferBytes) {
    flush();
    return;
  }
  if (++operationsSinceClockCheck_ < kOperationsPerClockCheck) return;
  operationsSinceClockCheck_ = 0;
  if (clock_.now() - lastFlush_ >= kFlushInterval) flush();
}

void PrinterDevice::openIfNeeded() {
  if (portOpen_) return;
  trap_.performStep([&] { guardedAgainstReentry([&] { port_.open(); }); });
  portOpen_ = true;
  lastFlush_ = clock_.now();
}

void PrinterDevice::open() {
  if (operationHook_) operationHook_();
  openIfNeeded();
}

void PrinterDevice::putRun(std::string_view run) {
  if (encoding_ == PrinterEncoding::Cp437) {
    pending_.append(run.data(), run.size());
  } else {
    appendAsUtf8(pending_, run);
  }
}

void PrinterDevice::putLineEnd() {
  if (encoding_ == PrinterEncoding::Cp437) {
    pending_.append("\r\n", 2);
  } else {
    pending_.append("\n", 1);
  }
}

// The whole composition in one call, so that its pieces cost no calls
// through the device's table.
void PrinterDevice::putComposition(const LineComposer& composed) {
  composed.forEachPiece([this](std::string_view run) { putRun(run); }, [this] { putLineEnd(); });
  column_ = composed.column();
}

void PrinterDevice::formFeed() {
  beforeOperation();
  pending_.append(&kFormFeed, 1);
  afterOperation();
}

void PrinterDevice::sendPending() {
  std::size_t sent = 0;
  try {
    while (sent < pending_.size()) sent += port_.write(pending_.view().substr(sent));
  } catch (...) {
    pending_.dropFront(sent);
    throw;
  }
  pending_.clear();
}

void PrinterDevice::flush() {
  if (!portOpen_) {
    if (pending_.empty()) return;
    openIfNeeded();
  }
  if (!pending_.empty()) trap_.performStep([&] { guardedAgainstReentry([&] { sendPending(); }); });
  lastFlush_ = clock_.now();
  operationsSinceClockCheck_ = 0;
}

void PrinterDevice::flushBeforeWait() {
  // While the error trap handles a failed step, its warning pauses; the
  // failed step is performed again after the warning, not from its pause.
  if (failing_) return;
  flush();
}

template <class Step>
void PrinterDevice::guardedAgainstReentry(Step&& step) {
  failing_ = true;
  step();
  failing_ = false;
}

void PrinterDevice::finish() {
  flush();
  port_.close();
  portOpen_ = false;
}

void PrinterDevice::abandon() {
  pending_.clear();
  port_.close();
  portOpen_ = false;
  failing_ = false;
  column_ = 1;
}

}  // namespace addrlist
