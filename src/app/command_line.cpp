#include "app/command_line.h"

#include <string_view>

namespace addrlist {

const char* const kUsageLine =
    "usage: addrlist CONTEXT_FILE  or  addrlist --export=csv|vcard CONTEXT_FILE [OUTPUT]   (addrlist --help for more)";

const char* const kHelpText = R"(usage: addrlist CONTEXT_FILE
       addrlist --export=csv|vcard CONTEXT_FILE [OUTPUT]
       addrlist --help | --version

addrlist is the report program of the name-and-address file system. The
menu program MENU starts it with a menu context; it carries out option 11
(list the master data file in format 1, 2 or 3) or option 12 (list the
sorted-name index) on the screen or the printer, then starts MENU again with
the context file as its one argument.

The context file is one JSON object. Its keys are
  indexKeyLength contextPresent entryCount suppressCount masterEntryCount
  optionNumber answerKey startEntry fileMissing lineWidth headingText
  indexHeaderFileName indexFileName labelFileName masterFileName
  suppressedFields
Numbers are JSON numbers, texts JSON strings (each character one byte of
code page 437), suppressedFields an array of numbers. A missing key reads as
0, the empty text or the empty list. optionNumber 11 selects option 11, any
other value option 12; contextPresent 0 only clears the screen and ends.
File names are paths relative to the working directory and hold no NUL
(\u0000), which would cut them short. When control goes
back to MENU the file is rewritten atomically with the values this run
changed; every other key and value is handed back as it came.

Environment:
  ADDRLIST_PRINTER           where printed output goes: a path (a file or a
                             device, appended to and created when missing)
                             or |COMMAND, run by /bin/sh -c with the output
                             on its standard input (|lp prints on the default
                             printer). Default: printer.txt
  ADDRLIST_PRINTER_ENCODING  utf8 (default: every byte as its code page 437
                             glyph, line ends LF) or cp437 (the bytes as they
                             are, line ends CR LF). Form feeds are byte 12.
  ADDRLIST_DELAY_STEP_US     length of one delay step in microseconds
                             (default 500: 10000 steps are five seconds)
  ADDRLIST_LOG               the log of printer faults and errors, with
                             their causes. Default: addrlist.log in
                             $XDG_STATE_HOME/addrlist (~/.local/state/addrlist)
  ADDRLIST_LINE_WIDTH        set to 80 or 132 for a print command, not read
  NO_COLOR                   set and not empty: no colours on the screen
  PATH                       where MENU is found

The terminal must be at least 80 columns by 25 rows. Function key 1 returns
to the menu at any moment; while the program waits on the printer, F1 and R
give the printer up. A printer that takes nothing for 30 s, and a print
command that fails, is a device fault. Every process of a print command's
group ends with the run (SIGTERM, SIGKILL 1 s later): use setsid to outlive it.

The context file: a regular file of at most 64 MB, nested at most 256 deep.

Export:
  --export=csv CONTEXT_FILE [OUTPUT]
  --export=vcard CONTEXT_FILE [OUTPUT]
                             write the entries of the master file that the
                             context names (kind L or F, status A or D, in
                             file order) to OUTPUT, or to standard output
                             when OUTPUT is - or absent. csv: RFC 4180, a
                             header row with the label file's labels, rows
                             ended by CR LF. vcard: vCard 3.0, one card per
                             entry; the account number and the date as
                             X-ACCOUNT-NUMBER and X-ENTRY-DATE. Texts are
                             UTF-8, every byte as its code page 437 glyph,
                             trailing blanks left out. No terminal is needed,
                             no dialog is shown, the context file is not
                             written back and MENU is not started. A file
                             OUTPUT is written beside itself and renamed into
                             place at the end, so a failed export leaves none.
                             An OUTPUT or a standard output that is the
                             context file or a file it names (master, label,
                             index, index header), by any name and also when
                             it is not there yet, is refused before anything
                             is written: the export writes over none of them.

Exit status:
  0    ended without a context (contextPresent 0); on success the process
       becomes MENU and has no status of its own
  1    an error the program cannot recover from, for example no MENU on
       PATH ("addrlist: error CODE: WHAT" on standard error); for an
       export, OUTPUT could not be written
  2    wrong command line, unreadable or malformed context file, bad
       environment setting, or no terminal of 80x25; for an export, a
       missing master file, a master or label file that cannot be read
       or is no regular file (a named pipe, a device), an output that is
       the context or a file it names
  128+N  ended by signal N (SIGTERM, SIGHUP, SIGINT, SIGQUIT, SIGPIPE,
       SIGALRM, SIGUSR1, ...; SIGPIPE only until a printer is opened); the
       terminal is put back and the context file is left as it was
)";

namespace {

constexpr std::string_view kExportOption = "--export=";

// --export=FORMAT CONTEXT_FILE [OUTPUT]
CommandLine parseExport(const std::vector<std::string>& arguments) {
  CommandLine line;
  const auto format = exportFormatNamed(std::string_view(arguments.front()).substr(kExportOption.size()));
  if (!format || arguments.size() < 2 || arguments.size() > 3 || arguments[1].empty() ||
      (arguments.size() == 3 && arguments[2].empty())) {
    return line;
  }
  line.action = CommandLine::Action::Export;
  line.exportFormat = *format;
  line.contextPath = arguments[1];
  if (arguments.size() == 3) line.outputPath = arguments[2];
  return line;
}

}  // namespace

CommandLine parseCommandLine(const std::vector<std::string>& arguments) {
  CommandLine line;
  if (!arguments.empty() && arguments.front().starts_with(kExportOption)) return parseExport(arguments);
  if (arguments.size() != 1) return line;
  const std::string& argument = arguments.front();
  if (argument == "--help" || argument == "-h") {
    line.action = CommandLine::Action::Help;
  } else if (argument == "--version") {
    line.action = CommandLine::Action::Version;
  } else if (!argument.empty() && argument.front() == '-' && argument != "-") {
    line.action = CommandLine::Action::Usage;
  } else {
    line.action = CommandLine::Action::Run;
    line.contextPath = argument;
  }
  return line;
}

}  // namespace addrlist
