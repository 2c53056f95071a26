// minesweeper: see README.md for the options, or run with --help.
#include <cstdio>
#include <string>
#include <vector>

#include "app/app.h"
#include "app/options.h"

int main(int argc, char** argv) {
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
