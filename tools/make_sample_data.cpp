// make-sample-data DIR: writes a small set of data files and a menu context
// into DIR, for trying the program out by hand.
#include <cstdio>
#include <cstring>
#include <exception>

#include "tools/sample_data.h"

namespace {

constexpr const char* kUsage =
    "usage: make-sample-data DIR\n"
    "Writes sample data files (master file, labels, sorted-name index) and a\n"
    "menu context, context.json, into the folder DIR, made when missing.\n";

}  // namespace

int main(int argc, char** argv) {
  if (argc == 2 && (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0)) {
    std::fputs(kUsage, stdout);
    return 0;
  }
  // Any other option is a mistake, not a folder name.
  if (argc != 2 || argv[1][0] == '-') {
    std::fputs(kUsage, stderr);
    return 2;
  }
  try {
    sample_data::writeSampleData(argv[1]);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "make-sample-data: %s\n", error.what());
    return 1;
  }
  std::printf("sample data written to %s\n", argv[1]);
  return 0;
}
