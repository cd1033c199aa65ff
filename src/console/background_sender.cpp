#include "console/background_sender.h"

#include <utility>

namespace addrlist {

void BackgroundSender::waitUntilSent() {
  worker_.wait();
  if (!failure_) return;
  if (!failureReported_) {
    failureReported_ = true;
    std::rethrow_exception(failure_);
  }
  send();
  failure_ = nullptr;
}

void BackgroundSender::send() {
  std::size_t sent = 0;
  try {
    while (sent < sending_.size()) sent += port_.write(sending_.view().substr(sent));
  } catch (...) {
    sending_.dropFront(sent);
    throw;
  }
  sending_.clear();
}

void BackgroundSender::startSending(ByteBuffer& buffer) {
  waitUntilSent();
  std::swap(sending_, buffer);
  buffer.clear();
  const auto sendAndKeepFailure = [this] {
    try {
      send();
    } catch (...) {
      failure_ = std::current_exception();
      failureReported_ = false;
    }
  };
  // Without a thread the bytes are sent here, and a failure is reported as
  // it would be from the background.
  if (!worker_.start(sendAndKeepFailure)) sendAndKeepFailure();
}

void BackgroundSender::drop() {
  worker_.wait();
  sending_.clear();
  failure_ = nullptr;
}

}  // namespace addrlist
