// addrlist: wires the real platform services to the program and turns its
// outcome into an exit status.
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "app/context_document.h"
#include "app/print_run.h"
#include "app/program.h"
#include "app/settings.h"
#include "device/escaped_text.h"
#include "device/event_log.h"
#include "device/headless_terminal.h"
#include "device/keyboard.h"
#include "device/screen_model.h"
#include "export/master_export.h"
#include "platform/clock.h"
#include "platform/ending_signals.h"
#include "platform/file_store.h"
#include "platform/printer_port.h"
#include "platform/program_transfer.h"
#include "platform/standard_output_port.h"
#include "run/run.h"
#include "tty/posix_terminal.h"
#include "version.h"

namespace {

constexpr int kExitError = 1;
constexpr int kExitUsage = 2;

// Names and texts in a message may hold control bytes: they are shown
// escaped (\x1b), never raw.
void report(const std::string& message) {
  std::fprintf(stderr, "addrlist: %s\n", addrlist::escapedText(message).c_str());
}

// The causes that the run's screens could not name.
void reportEndNotes(addrlist::Run& run) {
  for (const std::string& note : run.endNotes) report(note);
  // Said once, also when the transfer to MENU fails after saying them.
  run.endNotes.clear();
}

int fail(const std::string& message) {
  report(message);
  return kExitUsage;
}

// The export: no terminal, no write-back, no MENU.
int runExport(const addrlist::CommandLine& line) {
  using namespace addrlist;
  auto loaded = ContextDocument::load(line.contextPath);
  if (auto* message = std::get_if<std::string>(&loaded)) return fail(line.contextPath + ": " + *message);
  const MenuContext& context = std::get<ContextDocument>(loaded).context();
  PosixFileStore store;
  const ExportOutcome outcome =
      exportMasterFile(ExportRequest{line.exportFormat, context.masterFileName, context.labelFileName, line.outputPath,
                                     line.contextPath, context.indexFileName, context.indexHeaderFileName},
                       store);
  for (const std::string& message : outcome.messages) std::fprintf(stderr, "addrlist: %s\n", message.c_str());
  return outcome.status;
}

// Where a listing from the command line prints: its --output, else the
// printer of ADDRLIST_PRINTER.
std::unique_ptr<addrlist::PrinterPort> printPort(const addrlist::PrintRequest& request,
                                                 const addrlist::Settings& setting) {
  using namespace addrlist;
  if (!request.output) return makePrinterPort(setting.printerDestination);
  if (*request.output == "-") return std::make_unique<StandardOutputPort>();
  return std::make_unique<FilePrinterPort>(*request.output);
}

// A listing from the command line: no terminal, no dialog, no write-back,
// no MENU. The console is there for the listing code, over a terminal
// that shows nothing and has no keys.
int runPrint(const addrlist::CommandLine& line) {
  using namespace addrlist;
  auto settings = readSettings([](const char* name) { return std::getenv(name); });
  if (auto* message = std::get_if<std::string>(&settings)) return fail(*message);
  const Settings& setting = std::get<Settings>(settings);
  auto loaded = ContextDocument::load(line.contextPath);
  if (auto* message = std::get_if<std::string>(&loaded)) return fail(line.contextPath + ": " + *message);
  const MenuContext& context = std::get<ContextDocument>(loaded).context();
  PosixFileStore store;
  if (auto refusal = refusedPrintOutput(line.print, line.contextPath, context, store)) return fail(*refusal);

  SystemClock clock;
  TrapSlot trap;
  const EventLog log(logLocation([](const char* name) { return std::getenv(name); }));
  auto port = printPort(line.print, setting);
  ScreenModel screen;
  HeadlessTerminal terminal;
  Keyboard keyboard(terminal, clock, screen);
  PrinterDevice printer(*port, setting.printerEncoding, clock, trap, keyboard);
  Console console(screen, keyboard, printer, terminal, clock, setting.delayStep);
  RecordFiles files(store, trap);
  Run printRun(console, printer, files, trap);
  printRun.context = context;
  printRun.log = &log;
  try {
    return runPrintRequest(printRun, line.print, line.contextPath, report);
  } catch (const std::exception& error) {
    const std::string message = std::string("error: ") + error.what();
    report(message);
    printRun.record(message);
    return kExitError;
  }
}

int runInTerminal(addrlist::PosixTerminal& terminal, const addrlist::Settings& setting,
                  const addrlist::ContextDocument& document, const std::string& contextPath, bool noMenu);

int run(const std::string& contextPath, bool noMenu) {
  using namespace addrlist;
  auto settings = readSettings([](const char* name) { return std::getenv(name); });
  if (auto* message = std::get_if<std::string>(&settings)) return fail(*message);
  const Settings& setting = std::get<Settings>(settings);

  auto loaded = ContextDocument::load(contextPath);
  if (auto* message = std::get_if<std::string>(&loaded)) return fail(contextPath + ": " + *message);
  const ContextDocument& document = std::get<ContextDocument>(loaded);

  PosixTerminal terminal;
  if (const std::string problem = terminal.open(); !problem.empty()) return fail(problem);
  try {
    return runInTerminal(terminal, setting, document, contextPath, noMenu);
  } catch (const std::exception& error) {
    // Raw mode is set: whatever went wrong, the terminal is put back.
    terminal.restore();
    report(std::string("error: ") + error.what());
    return kExitError;
  }
}

int runInTerminal(addrlist::PosixTerminal& terminal, const addrlist::Settings& setting,
                  const addrlist::ContextDocument& document, const std::string& contextPath, bool noMenu) {
  using namespace addrlist;
  SystemClock clock;
  TrapSlot trap;
  const EventLog log(logLocation([](const char* name) { return std::getenv(name); }));
  auto port = makePrinterPort(setting.printerDestination);
  ScreenModel screen;
  Keyboard keyboard(terminal, clock, screen);
  PrinterDevice printer(*port, setting.printerEncoding, clock, trap, keyboard);
  Console console(screen, keyboard, printer, terminal, clock, setting.delayStep);
  PosixFileStore store;
  RecordFiles files(store, trap);
  Run programRun(console, printer, files, trap);
  // The terminal is handed over as it was found, and what the screens
  // could not say is said, before MENU starts or, without it, the program
  // ends.
  const auto beforeHandOver = [&terminal, &programRun] {
    terminal.restore();
    reportEndNotes(programRun);
  };
  ExecTransfer toMenu(beforeHandOver);
  NoProgramTransfer withoutMenu(beforeHandOver);
  ProgramTransfer& transfer = noMenu ? static_cast<ProgramTransfer&>(withoutMenu) : toMenu;

  programRun.context = document.context();
  programRun.log = &log;
  try {
    return runProgram(programRun, MenuHandOver{document, contextPath, transfer});
  } catch (const PlatformError& error) {
    console.present();
    terminal.restore();
    reportEndNotes(programRun);
    const std::string message = "error " + std::to_string(error.code()) + ": " + error.what();
    report(message);
    programRun.record(message);
    return kExitError;
  } catch (const std::exception& error) {
    terminal.restore();
    reportEndNotes(programRun);
    const std::string message = std::string("error: ") + error.what();
    report(message);
    programRun.record(message);
    return kExitError;
  }
}

// --help and --version: a text that did not reach its reader (a full
// disk, a closed pipe) is an error, as in every GNU program.
int writeToStandardOutput(const std::string& text) {
  if (std::fputs(text.c_str(), stdout) == EOF || std::fflush(stdout) != 0) {
    report(std::string("cannot write to the standard output: ") + std::strerror(errno));
    return kExitError;
  }
  return 0;
}

}  // namespace

int dispatchCommandLine(int argc, char** argv) {
  using addrlist::CommandLine;
  const auto line = addrlist::parseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
  switch (line.action) {
    case CommandLine::Action::Help:
      return writeToStandardOutput(addrlist::kHelpText);
    case CommandLine::Action::Version:
      return writeToStandardOutput(std::string("addrlist ") + ADDRLIST_VERSION + "\n");
    case CommandLine::Action::Usage:
      // The problem quotes what was typed: escaped, as every name is.
      std::fputs(addrlist::usageMessage(addrlist::escapedText(line.problem)).c_str(), stderr);
      return kExitUsage;
    case CommandLine::Action::Export:
      return runExport(line);
    case CommandLine::Action::Print:
      return runPrint(line);
    case CommandLine::Action::Run:
      break;
  }
  return run(line.contextPath, line.noMenu);
}

int main(int argc, char** argv) {
  addrlist::installEndingSignalHandlers();
  try {
    return dispatchCommandLine(argc, argv);
  } catch (const std::exception& error) {
    // Out of memory before the run began, say; the terminal is still as it
    // was found (a run puts it back itself).
    report(std::string("error: ") + error.what());
    return kExitError;
  }
}
