#include "console/printer_device.h"

#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "console/cp437.h"

namespace addrlist {
namespace {

constexpr std::size_t kBufferBytes = 64 * 1024;
constexpr std::chrono::milliseconds kFlushInterval{50};
// Reading the clock is cheap but not free; a fast listing looks at it every
// so many operations only.
constexpr unsigned kOperationsPerClockCheck = 32;
constexpr char kFormFeed = 12;

// The length of the leading part of text that is printable ASCII (32 to
// 126) and so is the same in UTF-8. This runs over every byte that a
// listing prints, so it tests 16 bytes at a time where the processor can
// (taken as signed, the bytes from 128 up are below 32 too), else 8 at a
// time in a 64-bit word.
std::size_t plainAsciiPrefix(std::string_view text) {
  std::size_t i = 0;
#if defined(__SSE2__)
  const __m128i space = _mm_set1_epi8(32);
  const __m128i del = _mm_set1_epi8(127);
  const auto isPlainBlock = [&](std::size_t at) {
    const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text.data() + at));
    return _mm_movemask_epi8(_mm_or_si128(_mm_cmplt_epi8(block, space), _mm_cmpeq_epi8(block, del))) == 0;
  };
  while (i + 16 <= text.size() && isPlainBlock(i)) i += 16;
  // When every whole block is plain, the bytes left are tested in one more
  // block that overlaps the last one.
  const bool wholeBlocksPlain = i + 16 > text.size();
  if (wholeBlocksPlain && i < text.size() && text.size() >= 16 && isPlainBlock(text.size() - 16)) return text.size();
#else
  constexpr std::uint64_t kOnes = 0x0101010101010101ULL;
  constexpr std::uint64_t kHigh = 0x8080808080808080ULL;
  for (; i + 8 <= text.size(); i += 8) {
    std::uint64_t w;
    std::memcpy(&w, text.data() + i, 8);
    const std::uint64_t below32 = (w - kOnes * 0x20) & ~w;  // high bit set where a byte < 32 (or >= 128)
    const std::uint64_t is127 = ((w ^ (kOnes * 0x7F)) - kOnes) & ~(w ^ (kOnes * 0x7F));  // where a byte == 127
    if (((w | below32 | is127) & kHigh) != 0) break;
  }
#endif
  auto isPlain = [](char ch) { return ch >= 32 && ch < 127; };
  while (i < text.size() && isPlain(text[i])) ++i;
  return i;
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
    pending_.append(run);
    return;
  }
  // Plain ASCII goes out in one piece; every other byte as its glyph.
  while (!run.empty()) {
    const std::size_t plain = plainAsciiPrefix(run);
    pending_.append(run.data(), plain);
    run.remove_prefix(plain);
    if (run.empty()) break;
    cp437::appendGlyphUtf8(pending_, static_cast<unsigned char>(run.front()));
    run.remove_prefix(1);
  }
}

void PrinterDevice::putLineEnd() {
  pending_.append(encoding_ == PrinterEncoding::Cp437 ? "\r\n" : "\n");
}

void PrinterDevice::formFeed() {
  beforeOperation();
  pending_.push_back(kFormFeed);
  afterOperation();
}

void PrinterDevice::sendPending() {
  std::size_t sent = 0;
  try {
    while (sent < pending_.size()) sent += port_.write(std::string_view(pending_).substr(sent));
  } catch (...) {
    pending_.erase(0, sent);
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
