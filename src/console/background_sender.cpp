#include "console/background_sender.h"

#include <utility>

namespace addrlist {
namespace {

// Sends the bytes of buffer; on a failure the bytes not sent stay there.
void sendAll(PrinterPort& port, ByteBuffer& buffer) {
  std::size_t sent = 0;
  try {
    while (sent < buffer.size()) sent += port.write(buffer.view().substr(sent));
  } catch (...) {
    buffer.dropFront(sent);
    throw;
  }
  buffer.clear();
}

}  // namespace

void BackgroundSender::waitUntilSent() {
  worker_.wait();
  if (!failure_) return;
  if (!failureReported_) {
    failureReported_ = true;
    std::rethrow_exception(failure_);
  }
  sendAll(port_, sending_);
  failure_ = nullptr;
}

void BackgroundSender::sendNow(ByteBuffer& buffer) {
  waitUntilSent();
  sendAll(port_, buffer);
}

void BackgroundSender::startSending(ByteBuffer& buffer) {
  waitUntilSent();
  std::swap(sending_, buffer);
  buffer.clear();
  const auto sendAndKeepFailure = [this] {
    try {
      sendAll(port_, sending_);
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
