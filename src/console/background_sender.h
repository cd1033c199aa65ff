#pragma once
// Sends the printer's output from a thread of its own, so that a long
// listing composes its next lines while the last ones are being written:
// to a file, the writing takes about as long as the listing's own work.
//
// One buffer is under way at a time, and the port is used by one thread at
// a time: by the worker while a buffer is under way, by the caller
// otherwise. When a sending fails, the bytes it did not send are kept with
// the failure. The next wait reports the failure, once; the wait after
// that sends those bytes first, in the calling thread, so that nothing is
// lost, printed twice or put out of order.
#include <exception>

#include "console/background_worker.h"
#include "console/byte_buffer.h"
#include "console/printer_port.h"

namespace addrlist {

class BackgroundSender {
 public:
  explicit BackgroundSender(PrinterPort& port) : port_(port) {}

  // Waits until the buffer under way is sent. Throws the failure of its
  // sending once; the next call sends what was left of it (and throws if
  // that fails).
  void waitUntilSent();
  // waitUntilSent(), then takes the bytes of buffer, which is left empty,
  // and sends them in the background.
  void startSending(ByteBuffer& buffer);
  // waitUntilSent(), then sends the bytes of buffer from this thread; on a
  // failure the bytes not sent stay in buffer.
  void sendNow(ByteBuffer& buffer);
  // Waits for the write under way and forgets whatever was not sent.
  void drop();

 private:

  PrinterPort& port_;
  // The bytes under way, or those left by a failed sending.
  ByteBuffer sending_;
  std::exception_ptr failure_;
  bool failureReported_ = false;
  // Last, so that it ends, and its job with it, before the rest goes.
  BackgroundWorker worker_;
};

}  // namespace addrlist
