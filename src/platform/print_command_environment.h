#pragma once
// The environment a print command runs in: the program's own, with
// ADDRLIST_LINE_WIDTH set to the printer's line width, so that the command
// can choose its options by it (a smaller pitch at 132 columns), and
// ADDRLIST_TITLE set to the job's title, for the spooler (lp -t).
#include <ctime>
#include <string>
#include <sys/types.h>
#include <vector>

namespace addrlist {

// Every entry of `environment` (a null-ended array as environ is) but an
// earlier ADDRLIST_LINE_WIDTH or ADDRLIST_TITLE, then
// ADDRLIST_LINE_WIDTH=lineWidth and ADDRLIST_TITLE=title.
std::vector<std::string> printCommandEnvironment(char* const* environment, int lineWidth, const std::string& title);

// The title of a job that starts at `start` in process `pid`: what is
// printed, the local date and time, and the process number, as in
// "addrlist option 11 format 2 2026-12-22 14:03:07 pid 4711". A spooler
// that names its output after the title (cups-pdf writes NAME.pdf) so
// keeps every job: two runs never print in the same second under one
// process number. It holds no dot and no slash, which such a spooler would
// take for a file name's extension or folder.
std::string uniqueJobTitle(const std::string& title, std::time_t start, pid_t pid);

}  // namespace addrlist
