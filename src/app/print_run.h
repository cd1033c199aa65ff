#pragma once
// A listing from the command line (--print): option 11 or 12 listed from
// the answers of the request, by the listing code of a run from the menu,
// with no terminal, no dialog and no hand-over. The context file is read
// only; no file is created, changed or deleted but the printer's output.
#include <functional>
#include <optional>
#include <string>

#include "app/print_request.h"
#include "platform/file_store.h"

namespace addrlist {

struct Run;

// Lists to run.printer from run.context as the request asks, and says on
// the standard error, a line each through say, what went wrong. Returns
// the exit status: 0 listed (the page eject and the printer's end as in a
// run from the menu); 1 the printer failed again after its pause, or
// failed at its second chance; 2 a file that is missing, empty or cannot
// be read, or a starting entry that the prompt would refuse.
// contextPath names the context in messages about it.
int runPrintRequest(Run& run, const PrintRequest& request, const std::string& contextPath,
                    const std::function<void(const std::string&)>& say);

// Nothing when the request may write its --output; otherwise the line that
// says which file of the context it is (the listing never writes one).
std::optional<std::string> refusedPrintOutput(const PrintRequest& request, const std::string& contextPath,
                                              const MenuContext& context, FileStore& store);

}  // namespace addrlist
