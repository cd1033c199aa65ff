#pragma once
// Where printed bytes go: a file or device, or a print command. A port
// reports failures as PlatformErrors with the printer codes 25 and 27.
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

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

 private:
  std::string path_;
  int fd_ = -1;
};

// A command run by /bin/sh -c that reads the printed bytes on its standard
// input ("lp", "lp -d QUEUE", ...).
class CommandPrinterPort final : public PrinterPort {
 public:
  explicit CommandPrinterPort(std::string command) : command_(std::move(command)) {}
  ~CommandPrinterPort() override { close(); }
  void open() override;
  bool isOpen() const override { return fd_ >= 0; }
  std::size_t write(std::string_view bytes) override;
  void close() override;

 private:
  std::string command_;
  int fd_ = -1;
  int child_ = -1;
};

// The port for a destination as ADDRLIST_PRINTER gives it: "|COMMAND" or a
// path.
std::unique_ptr<PrinterPort> makePrinterPort(const std::string& destination);

}  // namespace addrlist
