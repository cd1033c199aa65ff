// make-sample-data DIR: writes a small set of data files and a menu context
// into DIR, for trying the program out by hand.
#include <cstdio>
#include <exception>

#include "tools/sample_data.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: make-sample-data DIR\n");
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
