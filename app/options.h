#pragma once
// The program's command line. Each option is one row of OptionTable(): add a row (and a field
// of Options) to add an option; --help lists the table.
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace App {

struct Options {
  bool help = false;
  bool headless = false;
  int frames = -1;  // -1: run until quit or the window closes
  std::string dataDir;
  std::vector<std::string> resources;  // resource roots, searched in order
  int width = 540;                     // window or screenshot size in pixels
  int height = 960;
  std::string screenshot;              // PNG written after the last frame (headless)
  bool testPanels = false;             // open the developer panels over the difficulty menu
  std::vector<int> safeArea;           // a notched device's insets left, top, right, bottom; or none
};

struct OptionSpec {
  const char* name;      // "--frames"
  const char* argument;  // "N", or nullptr for a flag
  const char* help;
  // Applies the argument (empty for a flag); returns an error text, empty when fine.
  std::function<std::string(Options&, const std::string&)> apply;
};

const std::vector<OptionSpec>& OptionTable();
// Null with `error` set when the arguments are not understood.
std::optional<Options> ParseOptions(const std::vector<std::string>& args, std::string& error);
std::string Usage(const std::string& program);

}  // namespace App
