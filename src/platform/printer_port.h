#pragma once
// Where printed bytes go: a file or device, or a print command. A port
// reports failures as PlatformErrors with the printer codes 25 and 27.
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/error_output_capture.h"
#include "platform/platform_error.h"
#include "platform/printer_wait.h"

namespace addrlist {

class PrinterPort {
 public:
  // stallTimeout: how long a printer may take no byte before it is a
  // device fault.
  explicit PrinterPort(std::chrono::milliseconds stallTimeout = PrinterWait::kDefaultStallTimeout)
      : wait_(stallTimeout) {}
  virtual ~PrinterPort() = default;
  virtual void open() = 0;
  // Writes a first part of bytes (at least one byte) and says how much;
  // throws, having written nothing, when the printer fails. A printer that
  // takes nothing is waited for (see setWaitHook), for at most the stall
  // time-out; then it is a device fault.
  virtual std::size_t write(std::string_view bytes) = 0;
  // Ends the output. A pipe (a print command or a named pipe) is first
  // waited for until its reader has taken everything: a reader that goes
  // with output unread has not printed it, which is a device fault. A
  // print command is then waited for, and one that ends with a status other
  // than 0 or by a signal is a device fault too.
  virtual void close() = 0;
  // Whether the printer is a device that moves paper (a character
  // device), which a page eject waits for; a file or a print command has
  // none. Known once the port is open.
  virtual bool movesPaper() const { return false; }
  // How much output is collected before it is handed over, known once the
  // port is open. A file takes large writes. A printer that prints as it
  // takes (a device, a named pipe, a print command) is handed little at a
  // time, and a pipe's own buffer is shrunk to match, so that what it has
  // been handed ahead of the paper stays within about a page: S stops the
  // paper there, at any printer speed.
  virtual std::size_t batchBytes() const { return kLargeBatchBytes; }
  static constexpr std::size_t kLargeBatchBytes = 256 * 1024;
  // With a pipe buffer of one memory page (4 KB) about 8 KB ahead of the
  // paper, as much as a page of 66 lines of 132 columns.
  static constexpr std::size_t kPacedBatchBytes = 4096;
  // Ends the output at once, whatever the printer has taken: every
  // process of a print command's group is ended. Never throws.
  virtual void abandon() { close(); }

  // Runs about every 100 ms while the port waits for its printer; it may
  // throw to end the wait (the port is then to be abandoned).
  void setWaitHook(std::function<void()> hook) { wait_.setHook(std::move(hook)); }
  // The printer's line width (80 or 132), which a print command is given
  // as ADDRLIST_LINE_WIDTH when it is started.
  void setLineWidth(int width) { lineWidth_ = width; }
  // What is printed ("addrlist option 11 format 2"), which a print command
  // is given in its job's title, ADDRLIST_TITLE, when it is started.
  void setJobTitle(std::string title) { jobTitle_ = std::move(title); }

 protected:
  PrinterWait wait_;
  int lineWidth_ = 80;
  std::string jobTitle_ = "addrlist";
};

// A path: a file opened for appending and created when missing, or a
// device such as a USB printer.
class FilePrinterPort final : public PrinterPort {
 public:
  explicit FilePrinterPort(std::string path, std::chrono::milliseconds stallTimeout = PrinterWait::kDefaultStallTimeout)
      : PrinterPort(stallTimeout), path_(std::move(path)) {}
  ~FilePrinterPort() override { closeNow(); }
  void open() override;
  std::size_t write(std::string_view bytes) override;
  // A named pipe whose reader left output unread stays open after the
  // fault: the bytes wait in the pipe for a reader that comes back, and
  // the close performed again waits for that one.
  void close() override;
  void abandon() override { closeNow(); }
  bool movesPaper() const override { return characterDevice_; }
  std::size_t batchBytes() const override { return regularFile_ ? kLargeBatchBytes : kPacedBatchBytes; }

 private:
  int openWhenReady() const;
  void closeNow();

  std::string path_;
  int fd_ = -1;
  bool characterDevice_ = false;
  bool namedPipe_ = false;
  bool regularFile_ = true;
};

// A command run by /bin/sh -c that reads the printed bytes on its standard
// input ("lp", "lp -d QUEUE", ...). It is started with the first output,
// when what is printed is known for its title, and not at all for a run
// that prints nothing, which so sends no empty job. It runs in a process
// group of its own,
// and that group is part of the run: when the command has ended well, is
// given up or fails, and when the program ends, every process of it is
// ended (see child_processes.h), what the shell started in the background
// included.
//
// A command that fails (its pipe breaks, or it ends with a status other
// than 0) is a device fault; the step that met it may be performed again.
// Then a new command is started and given again all that the failed one
// had been given, so that the paper holds what a fault-free run prints. The
// port keeps the output for that up to kKeptBytes; a command that fails
// after more cannot be given its output again, and the retry fails too.
// The fault's text says how the command ended and the last lines of its
// error output, which is kept for that and never shown.
class CommandPrinterPort final : public PrinterPort {
 public:
  static constexpr std::size_t kKeptBytes = std::size_t{4} << 20;

  explicit CommandPrinterPort(std::string command,
                              std::chrono::milliseconds stallTimeout = PrinterWait::kDefaultStallTimeout)
      : PrinterPort(stallTimeout), command_(std::move(command)) {}
  ~CommandPrinterPort() override;
  void open() override;
  std::size_t write(std::string_view bytes) override;
  void close() override;
  void abandon() override;
  std::size_t batchBytes() const override { return kPacedBatchBytes; }

 private:
  void startCommand();
  // Waits until the command has read its input, closes it and waits for
  // the command to end; true when it read everything and ended with status
  // 0. The fault's text says what it left unread and how it ended
  // otherwise.
  bool commandSucceeded(std::string& fault);
  void keep(std::string_view sent);
  // After a failure: a new command that has been given all the failed one
  // had. Throws when that output was not kept whole.
  void startAgainWithKeptOutput();
  void sendKept();
  // Closes the command's input and ends every process of its group.
  void endCommandNow();
  // The fault of a write that failed: the command is marked failed, and
  // the cause says how it ended, when it has, and what it said.
  PlatformError failedWrite(const PlatformError& error);
  // cause, with the last lines of the command's error output when it said
  // anything.
  std::string withErrorOutput(std::string cause) const;

  std::string command_;
  ErrorOutputCapture errors_;
  int fd_ = -1;
  int child_ = -1;          // the command's shell, until it is reaped
  int group_ = -1;          // its process group, until every process of it is ended
  bool opened_ = false;     // opened, and not closed or given up since
  std::string kept_;        // what the command running now has been given
  bool keptWhole_ = true;   // kept_ holds all of it
  bool failed_ = false;     // the command failed; the next step starts again
};

// The port for a destination as ADDRLIST_PRINTER gives it: "|COMMAND" or a
// path.
std::unique_ptr<PrinterPort> makePrinterPort(const std::string& destination);

}  // namespace addrlist
