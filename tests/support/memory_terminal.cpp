#include "support/memory_terminal.h"

#include <stdexcept>

#include "tty/key_decoder.h"

namespace addrlist::test_support {
namespace {

// A test that waits this long for a key that its script never types has a
// fault; it fails instead of hanging.
constexpr std::chrono::hours kLongestIdleWait{24};

}  // namespace

void MemoryTerminal::type(std::string_view bytes) {
  KeyDecoder decoder;
  decoder.feed(bytes);
  std::vector<Key> keys;
  decoder.takeKeys(true, keys);
  for (const Key& key : keys) type(key);
}

void MemoryTerminal::typeLater(Key key, std::chrono::microseconds after) {
  script_.push_back({key, clock_.now() + after, {}});
}

void MemoryTerminal::typeAfterPolls(Key key, int polls) { script_.push_back({key, std::nullopt, polls_ + polls}); }

void MemoryTerminal::handOverDue(std::vector<Key>& keys) {
  // Keys arrive in script order: one that is not due yet holds back those
  // typed after it.
  while (!script_.empty()) {
    const Scripted& next = script_.front();
    if (next.at && *next.at > clock_.now()) break;
    if (next.afterPolls && polls_ <= *next.afterPolls) break;
    keys.push_back(next.key);
    script_.pop_front();
  }
}

void MemoryTerminal::poll(ScreenModel&, std::vector<Key>& keys) {
  ++polls_;
  handOverDue(keys);
}

void MemoryTerminal::wait(ScreenModel&, std::chrono::milliseconds timeout, std::vector<Key>& keys) {
  ++waits_;
  ++polls_;
  if (onWait_) onWait_();
  const std::size_t before = keys.size();
  handOverDue(keys);
  if (keys.size() > before) {
    idleWaited_ = {};
    return;
  }
  auto step = std::chrono::duration_cast<std::chrono::microseconds>(timeout);
  if (!script_.empty() && script_.front().at && *script_.front().at - clock_.now() < step) {
    step = std::chrono::duration_cast<std::chrono::microseconds>(*script_.front().at - clock_.now());
  }
  clock_.advance(step);
  idleWaited_ += step;
  if (idleWaited_ > kLongestIdleWait) throw std::logic_error("the program waits for a key that the test never types");
  handOverDue(keys);
}

}  // namespace addrlist::test_support
