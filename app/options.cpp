/*
 * Turns the argument list into an Options value or a single error text, and prints the help from
 * the same table. ParseOptions finds the row for each argument, settles where its value comes from
 * and lets the row's apply function check and store it. The small parsers return an empty string
 * for success and write their outputs only then, so a refused value leaves the defaults in place.
 * Rules that span several options, such as insets against the size, wait until all the arguments
 * have been read.
 */
#include "app/options.h"

#include <algorithm>
#include <charconv>
#include <filesystem>

namespace App {
namespace {

// from_chars takes no leading blank or plus sign and reports overflow through ec. The end test
// refuses trailing text: "12x" parses as 12 but stops at the x. Refusing negatives also keeps -1,
// the default for running without a limit, from being typed in.
std::string ParseCount(const std::string& text, int& out) {
  int v = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
  if (ec != std::errc() || end != text.data() + text.size() || v < 0) return "expects a whole number of frames, not \"" + text + "\"";
  out = v;
  return "";
}

// For "540x960" the first number stops at the x and the second must use up the rest, so "540x960x"
// and "540x" both fail. Each side has to lie between 1 and 16384.
std::string ParseSize(const std::string& text, int& w, int& h) {
  const char* end = text.data() + text.size();
  int a = 0, b = 0;
  auto first = std::from_chars(text.data(), end, a);
  // The end test comes before the dereference, since "540" alone leaves the pointer at the end of
  // the text.
  bool ok = first.ec == std::errc() && first.ptr != end && *first.ptr == 'x';
  if (ok) {
    auto second = std::from_chars(first.ptr + 1, end, b);
    ok = second.ec == std::errc() && second.ptr == end;
  }
  if (!ok || a <= 0 || b <= 0 || a > 16384 || b > 16384)
    return "expects WIDTHxHEIGHT in pixels, like 540x960, not \"" + text + "\"";
  w = a, h = b;
  return "";
}

std::string ParseInsets(const std::string& text, std::vector<int>& out) {
  std::vector<int> v;
  const char* p = text.data();
  const char* end = p + text.size();
  while (v.size() < 4) {
    int n = 0;
    auto r = std::from_chars(p, end, n);
    if (r.ec != std::errc() || n < 0 || n > 16384) break;
    v.push_back(n);
    p = r.ptr;
    // Steps over the comma after the first three numbers only. With "0,88,0,68," the fourth number
    // leaves the last comma unread, so p is not at the end and the text is refused; "0,88" stops
    // here with two numbers.
    if (v.size() < 4 && (p == end || *p++ != ',')) break;
  }
  if (v.size() != 4 || p != end) return "expects L,T,R,B in pixels, like 0,88,0,68, not \"" + text + "\"";
  out = v;
  return "";
}

// The insets must leave part of the screen, whichever option came first.
std::string CheckInsets(const Options& o) {
  // Each inset is at most 16384, so the sums cannot overflow an int. On a 540 pixel wide screen,
  // left 270 and right 270 are refused, because the sum must stay below the width.
  const std::vector<int>& s = o.safeArea;
  if (s.empty() || (s[0] + s[2] < o.width && s[1] + s[3] < o.height)) return "";
  return "--safe-area " + std::to_string(s[0]) + "," + std::to_string(s[1]) + "," + std::to_string(s[2]) + "," +
         std::to_string(s[3]) + " leaves no area on a " + std::to_string(o.width) + "x" + std::to_string(o.height) +
         " screen";
}

}  // namespace

const std::vector<OptionSpec>& OptionTable() {
  // Built once on the first call and kept until exit, so ParseOptions can hold pointers to its
  // rows.
  static const std::vector<OptionSpec> table = {
      {"--help", nullptr, "list the options and exit", [](Options& o, const std::string&) { o.help = true; return std::string(); }},
      {"--headless", nullptr, "run without a window (also when there is no display)",
       [](Options& o, const std::string&) {
         o.headless = true;
         return std::string();
       }},
      {"--frames", "N", "stop after N frames; headless runs then step 1/60 s per frame without waiting",
       [](Options& o, const std::string& v) { return ParseCount(v, o.frames); }},
      {"--data-dir", "DIR", "persistent data folder (the preference file sits beside it)",
       [](Options& o, const std::string& v) {
         o.dataDir = v;
         return std::string();
       }},
      {"--size", "WxH", "window or screenshot size in pixels (default 540x960)",
       [](Options& o, const std::string& v) { return ParseSize(v, o.width, o.height); }},
      {"--screenshot", "FILE", "run headless and write the last frame to FILE as a PNG (1 frame unless --frames)",
       [](Options& o, const std::string& v) {
         o.screenshot = v;
         return std::string();
       }},
      {"--safe-area", "L,T,R,B", "a notched device's insets in pixels from the left, top, right and bottom",
       [](Options& o, const std::string& v) { return ParseInsets(v, o.safeArea); }},
      {"--resources", "DIR", "a resource root; repeat for several, searched in order (default: the build's, then the source tree's)",
       [](Options& o, const std::string& v) {
         // With an error code, is_directory returns false for a path it cannot examine instead of
         // throwing.
         std::error_code ec;
         if (!std::filesystem::is_directory(v, ec)) return "expects a folder, and \"" + v + "\" is none";
         // Appends, so repeated options keep their order; the other options overwrite, and the
         // last one given counts.
         o.resources.push_back(v);
         return std::string();
       }},
      {"--test-panels", nullptr, "developers: open the test panels (login, purchase, ads, languages) over the difficulty menu",
       [](Options& o, const std::string&) {
         o.testPanels = true;
         return std::string();
       }},
  };
  return table;
}

std::optional<Options> ParseOptions(const std::vector<std::string>& args, std::string& error) {
  Options o;
  for (size_t i = 0; i < args.size(); ++i) {
    std::string name = args[i], value;
    bool inlineValue = false;
    // Splits "--size=540x960" at the first equals sign, so a value may itself contain one. An
    // argument without the leading dashes stays whole and ends up as an unknown option.
    if (auto eq = name.find('='); name.rfind("--", 0) == 0 && eq != std::string::npos) {
      value = name.substr(eq + 1);
      name = name.substr(0, eq);
      inlineValue = true;
    }
    const OptionSpec* spec = nullptr;
    for (const OptionSpec& s : OptionTable())
      if (name == s.name) spec = &s;
    if (!spec) {
      error = "unknown option \"" + args[i] + "\"";
      return std::nullopt;
    }
    // inlineValue is tested rather than an empty value, so "--data-dir=" passes an empty text on
    // and does not swallow the next argument.
    if (spec->argument && !inlineValue) {
      if (i + 1 >= args.size()) {
        error = name + " needs " + spec->argument;
        return std::nullopt;
      }
      // Moves the loop past the value as well. The next argument is taken even if it starts with
      // dashes, so "--frames --headless" fails in ParseCount.
      value = args[++i];
    } else if (!spec->argument && inlineValue) {
      error = name + " takes no value";
      return std::nullopt;
    }
    std::string e = spec->apply(o, value);
    if (!e.empty()) {
      // The parsers' texts begin with a verb so that they read on from the name, as in "--size
      // expects WIDTHxHEIGHT".
      error = name + " " + e;
      return std::nullopt;
    }
  }
  error = CheckInsets(o);
  if (!error.empty()) return std::nullopt;
  return o;
}

std::string Usage(const std::string& program) {
  std::string out = "Usage: " + program + " [options]\n\nOptions:\n";
  auto left = [](const OptionSpec& s) {
    return std::string("  ") + s.name + (s.argument ? std::string(" ") + s.argument : "");
  };
  size_t column = 0;  // the help texts line up after the longest option
  // The longest entry is "  --safe-area L,T,R,B" with 21 characters, so the help texts start after
  // 23.
  for (const OptionSpec& s : OptionTable()) column = std::max(column, left(s).size() + 2);
  for (const OptionSpec& s : OptionTable()) {
    std::string l = left(s);
    l.resize(column, ' ');
    out += l + s.help + "\n";
  }
  return out;
}

}  // namespace App
