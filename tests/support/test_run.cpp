/*
 * Backs a test run with real files in a temporary folder and with simulated devices for the rest.
 * ProgramRun::start writes and loads the context, builds a Run over the platform's devices and
 * enters runProgram, with RecordingTransfer as the way out. The row helpers give the actual and
 * the expected screen as vectors of the same length, so that a test can compare them whole.
 */
#include "support/test_run.h"

#include <fstream>
#include <sstream>
#include <stdexcept>
#include <stdlib.h>

#include "app/program.h"

namespace addrlist::test_support {

TemporaryFolder::TemporaryFolder() {
  std::string pattern = (std::filesystem::temp_directory_path() / "addrlist-test-XXXXXX").string();
  // mkdtemp replaces the X's in pattern itself, so the folder's real name is known only after the
  // call.
  if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot make a temporary folder");
  root_ = pattern;
}

TemporaryFolder::~TemporaryFolder() {
  std::error_code ignored;
  // The overload with an error code keeps a failed removal from throwing out of the destructor.
  std::filesystem::remove_all(root_, ignored);
}

void TemporaryFolder::write(const std::string& name, std::string_view bytes) const {
  std::ofstream out(root_ / name, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

void TemporaryFolder::writeSparse(const std::string& name, std::uint64_t size,
                                  const std::vector<std::pair<std::uint64_t, std::string>>& pieces) const {
  {
    // The inner block closes the stream, and so flushes the pieces, before the file is resized by
    // name.
    std::ofstream out(root_ / name, std::ios::binary | std::ios::trunc);
    for (const auto& [offset, bytes] : pieces) {
      out.seekp(static_cast<std::streamoff>(offset));
      out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }
    if (!out) throw std::runtime_error("cannot write " + name);
  }
  // Sets the final length: it adds zeros after the last piece, or cuts off what lies beyond size.
  std::filesystem::resize_file(root_ / name, size);
}

std::optional<std::string> TemporaryFolder::read(const std::string& name) const {
  std::ifstream in(root_ / name, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream content;
  content << in.rdbuf();
  return content.str();
}

void RecordingTransfer::transfer(const std::string& programName, const std::string& argument_) {
  // Thrown before anything is recorded, so after a failed transfer program still holds what it
  // held before.
  if (programMissing) throw PlatformError(errorCode::fileNotFound, "cannot start " + programName + ": not found");
  program = programName;
  argument = argument_;
  // The argument is taken as a file's path and its content copied now, so tests can check it
  // without the file. A file that cannot be opened leaves the content empty.
  std::ifstream in(argument_, std::ios::binary);
  std::ostringstream content;
  content << in.rdbuf();
  contextHandedOver = content.str();
}

// With EveryStep the printer's buffer and the record files' block are both given size 1, which
// leaves no room to gather several outputs or records into one step.
TestPlatform::TestPlatform(std::chrono::microseconds delayStep, Buffering buffering, PrinterEncoding encoding)
    : printer(printerPort, encoding, clock, trap, keyboard,
              buffering == Buffering::EveryStep ? 1 : PrinterDevice::kBufferBytes),
      console(screen, keyboard, printer, terminal, clock, delayStep),
      files(store, trap, buffering == Buffering::EveryStep ? 1 : RecordFiles::kBlockBytes) {}

std::optional<Key> pollKey(Console& console) {
  if (!console.keyTyped()) return std::nullopt;
  return console.takeTypedKey();
}

std::vector<std::string> screenRows(const ScreenModel& screen) {
  std::vector<std::string> rows;
  for (int r = 1; r <= ScreenModel::kRows; ++r) {
    std::string row = screen.rowText(r);
    // For a row of blanks find_last_not_of gives npos, and npos + 1 wraps to 0, so the whole row
    // is erased.
    row.erase(row.find_last_not_of(' ') + 1);
    rows.push_back(row);
  }
  return rows;
}

std::vector<std::string> rowsOf(std::vector<std::string> rows) {
  rows.resize(ScreenModel::kRows);
  return rows;
}

std::vector<std::string> rowsAt(const std::vector<std::pair<int, std::string>>& rows) {
  std::vector<std::string> all(ScreenModel::kRows);
  // Rows count from 1 and must lie within the screen, as the index is not checked; a row given
  // twice keeps the later text.
  for (const auto& [row, text] : rows) all[static_cast<std::size_t>(row - 1)] = text;
  return all;
}

std::vector<std::string> rowsAfterLines(std::vector<std::string> lines) {
  lines.push_back("");
  if (lines.size() > ScreenModel::kRows) lines.erase(lines.begin(), lines.end() - ScreenModel::kRows);
  lines.resize(ScreenModel::kRows);
  for (std::string& line : lines) line.erase(line.find_last_not_of(' ') + 1);
  return lines;
}

int ProgramRun::start(const std::string& contextJson) {
  platform.folder.write("context.json", contextJson);
  auto loaded = ContextDocument::load(platform.folder.path("context.json"));
  // A context that does not load is a mistake in the test, so it throws rather than giving an exit
  // code.
  if (auto* message = std::get_if<std::string>(&loaded)) throw std::runtime_error("bad test context: " + *message);
  // Document and run are kept as members, so a test can still look at them after start has
  // returned.
  document = std::make_unique<ContextDocument>(std::move(std::get<ContextDocument>(loaded)));
  run = std::make_unique<Run>(platform.console, platform.printer, platform.files, platform.trap);
  // The context must be in place before runProgram, which is handed the run and, for the way back,
  // the document with the path of its file.
  run->context = document->context();
  return runProgram(*run, MenuHandOver{*document, platform.folder.path("context.json"), platform.transfer});
}

}  // namespace addrlist::test_support
