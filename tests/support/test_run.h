#pragma once
// A whole run over the in-memory platform: the screen, the keyboard, the
// virtual clock, the printer that records its bytes, files in a temporary
// folder, and a transfer to MENU that only records what it was handed.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/context_document.h"
#include "data/record_files.h"
#include "device/console.h"
#include "device/keyboard.h"
#include "device/printer_device.h"
#include "device/screen_model.h"
#include "platform/file_store.h"
#include "platform/program_transfer.h"
#include "run/menu_context.h"
#include "run/return_to_menu.h"
#include "run/run.h"
#include "run/run_keys.h"
#include "support/failing_file_store.h"
#include "support/memory_printer_port.h"
#include "support/memory_terminal.h"
#include "support/virtual_clock.h"

namespace addrlist::test_support {

// A folder that exists for the life of the object.
class TemporaryFolder {
 public:
  TemporaryFolder();
  ~TemporaryFolder();
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;
  std::string path(const std::string& name) const { return (root_ / name).string(); }
  void write(const std::string& name, std::string_view bytes) const;
  // A file of size bytes, all of code 0 but the pieces written at their
  // offsets. The folder's file system stores only the pieces (a sparse
  // file), so a file of millions of records costs no disk and no time.
  void writeSparse(const std::string& name, std::uint64_t size,
                   const std::vector<std::pair<std::uint64_t, std::string>>& pieces) const;
  std::optional<std::string> read(const std::string& name) const;
  bool exists(const std::string& name) const { return std::filesystem::exists(root_ / name); }

 private:
  std::filesystem::path root_;
};

class RecordingTransfer final : public ProgramTransfer {
 public:
  void transfer(const std::string& program, const std::string& argument) override;
  std::optional<std::string> program;
  std::string argument;
  // When set, the transfer fails as a missing program does.
  bool programMissing = false;
  std::string contextHandedOver;
};

// How the platform buffers: as in the program, or every printer output
// sent on its own and every record read from the file, so that a fault can
// be made at every single step.
enum class Buffering { AsInTheProgram, EveryStep };

struct TestPlatform {
  explicit TestPlatform(std::chrono::microseconds delayStep = std::chrono::microseconds{500},
                        Buffering buffering = Buffering::AsInTheProgram,
                        PrinterEncoding encoding = PrinterEncoding::Utf8);

  VirtualClock clock;
  MemoryTerminal terminal{clock};
  TrapSlot trap;
  ScreenModel screen;
  Keyboard keyboard{terminal, clock, screen};
  MemoryPrinterPort printerPort;
  PrinterDevice printer;
  Console console;
  FailingFileStore store;
  RecordFiles files;
  TemporaryFolder folder;
  RecordingTransfer transfer;

  // The text of screen row r (1 to 25), 80 bytes.
  std::string row(int r) const { return screen.rowText(r); }
};

// The next key typed ahead, or nothing when none is; never waits: a
// listing's look after an entry, in one call.
std::optional<Key> pollKey(Console& console);

// The 25 rows of a screen, each without its trailing blanks, for checking a
// screen row by row.
std::vector<std::string> screenRows(const ScreenModel& screen);
// 25 rows: those given, in order from row 1, then empty ones.
std::vector<std::string> rowsOf(std::vector<std::string> rows);
// 25 rows, all empty but the given ones.
std::vector<std::string> rowsAt(const std::vector<std::pair<int, std::string>>& rows);
// The 25 rows that a screen shows after these lines were written one below
// the other from row 1, each ended, so that the cursor stands on the row
// after the last: the screen has scrolled when there are more than 24.
// Trailing blanks are left out, as in screenRows.
std::vector<std::string> rowsAfterLines(std::vector<std::string> lines);

// A platform with a run over it, for the dialogs and listings.
struct RunFixture {
  TestPlatform p;
  Run run{p.console, p.printer, p.files, p.trap};
  // Runs an activity that is to end by returning to the menu, hearing keys
  // as the program does; gives its page-eject flag, or nothing when it came
  // back normally.
  template <class Activity>
  std::optional<bool> leaveOf(Activity&& activity) {
    try {
      hearingKeys(run, activity);
    } catch (const ReturnToMenu& leave) {
      return leave.ejectPage;
    }
    return std::nullopt;
  }
};

// Runs the whole program for a context over a test platform: the context
// file is written to the folder, read as the program reads it, and the run
// hands back through the recording transfer.
struct ProgramRun {
  explicit ProgramRun(TestPlatform& onPlatform) : platform(onPlatform) {}
  int start(const std::string& contextJson);

  TestPlatform& platform;
  std::unique_ptr<ContextDocument> document;
  std::unique_ptr<Run> run;
};

}  // namespace addrlist::test_support
