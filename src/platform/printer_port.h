#pragma once
// Where printed bytes go: a file or device, or a print command. A port
// reports failures as PlatformErrors with the printer codes 25 and 27.
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/error_output_capture.h"

namespace addrlist {

class PrinterPort {
 public:
  virtual ~PrinterPort() = default;
  virtual void open() = 0;
  virtual bool isOpen() const = 0;
  // Writes a first part of bytes (at least one byte) and says how much;
  // throws, having written nothing, when the printer fails.
  virtual std::size_t write(std::string_view bytes) = 0;
  // Ends the output; a print command is waited for.
  virtual void close() = 0;
  // Whether the printer is a device that moves paper (a character
  // device), which a page eject waits for; a file or a print command has
  // none. Known once the port is open.
  virtual bool movesPaper() const { return false; }
};

// A path: a file opened for appending and created when missing, or a
// device such as a USB printer.
class FilePrinterPort final : public PrinterPort {
 public:
  explicit FilePrinterPort(std::string path) : path_(std::move(path)) {}
  ~FilePrinterPort() override { close(); }
  void open() override;
  bool isOpen() const override { return fd_ >= 0; }
  std::size_t write(std::string_view bytes) override;
  void close() override;
  bool movesPaper() const override { return characterDevice_; }

 private:
  std::string path_;
  int fd_ = -1;
  bool characterDevice_ = false;
};

// What the program tells a print command and learns from it.
struct PrintCommandHooks {
  // The printer's line width, given to the command as ADDRLIST_LINE_WIDTH
  // when it is started; 80 without it.
  std::function<int()> lineWidth;
  // Told the cause when the command ends with a status other than 0 or by
  // a signal after its output was all sent (a failure meanwhile is a
  // PlatformError that says the same).
  std::function<void(const std::string&)> reportFailedEnd;
};

// A command run by /bin/sh -c that reads the printed bytes on its standard
// input ("lp", "lp -d QUEUE", ...).
class CommandPrinterPort final : public PrinterPort {
 public:
  explicit CommandPrinterPort(std::string command, PrintCommandHooks hooks = {})
      : command_(std::move(command)), hooks_(std::move(hooks)) {}
  ~CommandPrinterPort() override { close(); }
  void open() override;
  bool isOpen() const override { return fd_ >= 0; }
  std::size_t write(std::string_view bytes) override;
  void close() override;

 private:
  // The cause of a failed write: the OS error, and how the command ended
  // with the last lines of its error output when it has.
  std::string writeFailure(int osError);
  // Waits for the command, long or only briefly, and keeps in ended_ how
  // it ended unless it ended well.
  void awaitEnd(bool waitLong);

  std::string command_;
  PrintCommandHooks hooks_;
  ErrorOutputCapture errors_;
  std::string ended_;
  int fd_ = -1;
  int child_ = -1;
};

// The port for a destination as ADDRLIST_PRINTER gives it: "|COMMAND" or a
// path.
std::unique_ptr<PrinterPort> makePrinterPort(const std::string& destination, PrintCommandHooks hooks = {});

}  // namespace addrlist
