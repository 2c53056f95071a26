#pragma once
// The global table from text keys to texts, filled from the text tables ("ZorvText",
// "ScriptText", "UIPrefabText") of the current language.
//   LocalizedDict::Load("ScriptText");
//   LocalizedDict::Localized("Adnotready ", {});   // the text, or the key when it is missing
#include <any>
#include <string>
#include <unordered_map>
#include <vector>

class LocalizedDict {
 public:
  static LocalizedDict& Ins();

  // Merges the text table found through LResources (language folder, "en/", plain path);
  // a missing table is an error log and loads nothing.
  static void Load(const std::string& dictionaryPath);
  static void UnLoad();
  // The key's text formatted with `args` when there are any, "$$$" turned into CR LF; the key
  // itself, with an error log, when it is missing or its text is empty. A text that cannot be
  // formatted with `args` is logged and returned unformatted.
  static std::string Localized(const std::string& key, const std::vector<std::any>& args);

  std::unordered_map<std::string, std::string> Dict;
};
