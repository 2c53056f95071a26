// minesweeper: see README.md for the options, or run with --help.
#include <malloc.h>

#include <cstdio>
#include <string>
#include <vector>

#include "app/app.h"
#include "app/options.h"

int main(int argc, char** argv) {
  // Decoded pictures are megabytes each and short-lived: a fixed threshold keeps them in their
  // own mappings, handed back when freed, instead of growing the heap with holes (glibc's
  // threshold otherwise rises after the first such free).
  mallopt(M_MMAP_THRESHOLD, 128 * 1024);
  std::vector<std::string> args(argv + 1, argv + argc);
  std::string error;
  auto options = App::ParseOptions(args, error);
  if (!options) {
    std::fprintf(stderr, "%s: %s\n\n%s", argv[0], error.c_str(), App::Usage(argv[0]).c_str());
    return 2;
  }
  if (options->help) {
    std::fputs(App::Usage(argv[0]).c_str(), stdout);
    return 0;
  }
  return App::Run(*options);
}
