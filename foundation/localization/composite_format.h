#pragma once
// Composite formatting of texts: "{0}", "{1}", ... stand for the arguments in order, "{{" and
// "}}" for braces. Numbers are written in the current culture.
#include <any>
#include <string>
#include <string_view>
#include <vector>

namespace ZyPlugin::Localization {

struct FormatResult {
  std::string text;
  std::string error;  // why the format failed; empty on success
  bool ok() const { return error.empty(); }
};

// Arguments may be text (std::string, std::string_view, const char*), char, bool, integers,
// float and double; an empty std::any writes nothing.
FormatResult FormatComposite(std::string_view format, const std::vector<std::any>& args);

}  // namespace ZyPlugin::Localization
