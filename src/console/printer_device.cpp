#include "console/printer_device.h"

#include <cstdint>
#include <cstring>
#include <stdexcept>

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
// How far past the end of the buffer a composition asks for the bytes
// that the next ones will be written to: two or three entries ahead.
constexpr std::size_t kPrefetchAhead = 512;

// Plain ASCII (32 to 126) is the same in UTF-8, and nearly every text a
// listing prints is plain. Every byte that a listing prints is tested
// here, so bytes are tested many at once: in blocks of 16, four blocks a
// step, where the processor can; else 8 in a 64-bit word.
bool isPlain(char ch) { return ch >= 32 && ch < 127; }

constexpr std::uint64_t kOnes = 0x0101010101010101ULL;
constexpr std::uint64_t kHigh = 0x8080808080808080ULL;

// The high bit of each byte of the word that is not plain.
std::uint64_t oddBytesOfWord(const char* bytes) {
  std::uint64_t w;
  std::memcpy(&w, bytes, 8);
  const std::uint64_t below32 = (w - kOnes * 0x20) & ~w;  // high bit set where a byte < 32 (or >= 128)
  const std::uint64_t del = w ^ (kOnes * 0x7F);
  const std::uint64_t is127 = (del - kOnes) & ~del;       // high bit set where a byte == 127
  return (w | below32 | is127) & kHigh;
}

#if defined(__SSE2__)
// Less 32, the plain bytes are 0 to 94 and all others above, unsigned: a
// text is plain when the largest of its bytes so taken is at most 94.
__m128i lessBlank(const char* bytes) {
  return _mm_sub_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes)), _mm_set1_epi8(32));
}

bool isPlainText(std::string_view text) {
  const char* const bytes = text.data();
  const std::size_t size = text.size();
  if (size < 16) {
    if (size >= 8) return (oddBytesOfWord(bytes) | oddBytesOfWord(bytes + size - 8)) == 0;
    for (const char ch : text) {
      if (!isPlain(ch)) return false;
    }
    return true;
  }
  // The bytes after the whole blocks are taken as one more block that
  // overlaps the last; the blocks go four at a time, then one by one.
  __m128i largest = lessBlank(bytes + size - 16);
  std::size_t i = 0;
  for (; i + 64 <= size; i += 64) {
    const __m128i first = _mm_max_epu8(lessBlank(bytes + i), lessBlank(bytes + i + 16));
    const __m128i second = _mm_max_epu8(lessBlank(bytes + i + 32), lessBlank(bytes + i + 48));
    largest = _mm_max_epu8(largest, _mm_max_epu8(first, second));
  }
  for (; i + 16 <= size; i += 16) largest = _mm_max_epu8(largest, lessBlank(bytes + i));
  const __m128i mostPlain = _mm_set1_epi8(94);
  return _mm_movemask_epi8(_mm_cmpeq_epi8(_mm_max_epu8(largest, mostPlain), mostPlain)) == 0xFFFF;
}
#else
bool isPlainText(std::string_view text) {
  const char* const bytes = text.data();
  const std::size_t size = text.size();
  if (size < 8) {
    for (const char ch : text) {
      if (!isPlain(ch)) return false;
    }
    return true;
  }
  std::uint64_t odd = oddBytesOfWord(bytes + size - 8);
  for (std::size_t i = 0; i + 8 <= size; i += 8) odd |= oddBytesOfWord(bytes + i);
  return odd == 0;
}
#endif

// Appends run with every byte that is not plain as its glyph in UTF-8.
void appendAsUtf8(ByteBuffer& out, std::string_view run) {
  if (isPlainText(run)) {
    out.append(run.data(), run.size());
    return;
  }
  constexpr std::size_t kLongestGlyph = 3;
  char* const begin = out.roomAtEnd(run.size() * kLongestGlyph);
  char* to = begin;
  for (const char ch : run) {
    if (isPlain(ch)) {
      *to++ = ch;
    } else {
      const std::string_view glyph = cp437::glyphUtf8(static_cast<unsigned char>(ch));
      std::memcpy(to, glyph.data(), glyph.size());
      to += glyph.size();
    }
  }
  out.grown(static_cast<std::size_t>(to - begin));
}

}  // namespace

PrinterDevice::PrinterDevice(PrinterPort& port, PrinterEncoding encoding, Clock& clock, TrapSlot& trap)
    : LineDevice(80), port_(port), encoding_(encoding), clock_(clock), trap_(trap), sender_(port) {
  pending_.reserve(kBufferBytes + 1024);
}

void PrinterDevice::refuseWhileComposing() const {
  if (composing_) throw std::logic_error("the printer was written to while a composition was made");
}

void PrinterDevice::beforeOperation() {
  refuseWhileComposing();
  if (operationHook_) operationHook_();
  openIfNeeded();
}

void PrinterDevice::afterOperation() {
  if (flushEveryOperation_) {
    flush();
    return;
  }
  if (pending_.size() >= kBufferBytes) {
    sendBuffered();
    return;
  }
  if (++operationsSinceClockCheck_ < kOperationsPerClockCheck) return;
  operationsSinceClockCheck_ = 0;
  if (clock_.now() - lastFlush_ >= kFlushInterval) sendBuffered();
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

// In UTF-8 a line end is LF; it is first composed as a blank, so that a
// plain composition is one plain text to test, and the blanks then become
// line ends. (A byte 10 within a line is a glyph.)
void PrinterDevice::beginComposition(LineComposer& composer) {
  beforeOperation();
  pending_.prepareToAppend(kPrefetchAhead);
  compositionStart_ = pending_.size();
  composer.startIn(pending_, column_, width_, encoding_ == PrinterEncoding::Cp437 ? "\r\n" : " ");
  composing_ = &composer;
}

void PrinterDevice::endComposition(LineComposer& composer) {
  if (composing_ != &composer) throw std::logic_error("a composition that the printer did not begin");
  composing_ = nullptr;
  try {
    if (encoding_ == PrinterEncoding::Utf8) {
      if (isPlainText(composer.text())) {
        composer.replaceLineEndBytes("\n");
      } else {
        encodeComposition(composer);
      }
    }
  } catch (...) {
    pending_.truncate(compositionStart_);
    composer.release();
    throw;
  }
  column_ = composer.column();
  composer.release();
  afterOperation();
}

void PrinterDevice::encodeComposition(LineComposer& composer) {
  composer.releaseKeepingCopy();
  pending_.truncate(compositionStart_);
  composer.forEachPiece([this](std::string_view run) { appendAsUtf8(pending_, run); }, [this] { putLineEnd(); });
}

void PrinterDevice::dropComposition(LineComposer& composer) {
  if (composing_ == &composer) {
    pending_.truncate(compositionStart_);
    composing_ = nullptr;
  }
  composer.release();
}

void PrinterDevice::formFeed() {
  beforeOperation();
  pending_.append(&kFormFeed, 1);
  afterOperation();
}

void PrinterDevice::flush() {
  refuseWhileComposing();
  if (!portOpen_) {
    if (pending_.empty()) return;
    openIfNeeded();
  }
  // A buffer may still be under way in the background, so the step is
  // performed even when nothing is buffered here.
  trap_.performStep([&] { guardedAgainstReentry([&] { sender_.sendNow(pending_); }); });
  lastFlush_ = clock_.now();
  operationsSinceClockCheck_ = 0;
}

void PrinterDevice::sendBuffered() {
  if (!sendInBackground_) {
    flush();
    return;
  }
  if (!pending_.empty()) trap_.performStep([&] { guardedAgainstReentry([&] { sender_.startSending(pending_); }); });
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
  if (composing_) {
    composing_->release();
    composing_ = nullptr;
  }
  sender_.drop();
  pending_.clear();
  port_.close();
  portOpen_ = false;
  failing_ = false;
  column_ = 1;
}

}  // namespace addrlist
