#pragma once
// Reading a text table: one JSON object whose members map a key to its text.
#include <string>
#include <string_view>
#include <unordered_map>

namespace ZyPlugin::Localization {

// Merges the table's members into `dict` in document order; a key already there is replaced
// with an error log. A member that is not a string is skipped with an error log; a text that
// does not parse as an object loads nothing and logs.
void MergeTextTable(std::string_view name, std::string_view json, std::unordered_map<std::string, std::string>& dict);

}  // namespace ZyPlugin::Localization
