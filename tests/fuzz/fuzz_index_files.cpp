// The sorted-name index: any bytes, split at the first line end into the
// header file and the entry file, are listed as option 12 lists them, on
// the printer at 80 columns.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "index_listing/index_header.h"
#include "support/test_run.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size > 64 * 1024) return 0;
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const auto lineEnd = bytes.find('\n');
  const std::string_view header = bytes.substr(0, lineEnd == std::string_view::npos ? size : lineEnd + 1);
  const std::string_view entries = lineEnd == std::string_view::npos ? std::string_view() : bytes.substr(lineEnd + 1);
  addrlist::test_support::TestPlatform p(std::chrono::microseconds{0});
  p.folder.write("index.hdr", header);
  p.folder.write("index.dat", entries.empty() ? std::string_view("x") : entries);
  // The device, the starting entry and the key for the notice; a report of
  // a missing file waits for one more key later on.
  p.terminal.type("80\r0\r ");
  p.terminal.typeLater(addrlist::Key::ofByte('x'), std::chrono::hours(1));
  addrlist::test_support::ProgramRun run(p);
  run.start(nlohmann::json({{"contextPresent", 1},
                            {"optionNumber", 12},
                            {"indexHeaderFileName", p.folder.path("index.hdr")},
                            {"indexFileName", p.folder.path("index.dat")}})
                .dump());
  (void)addrlist::headerFieldsOf(header);
  return 0;
}
