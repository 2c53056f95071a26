/*
 * Holds the one table of keys and texts: Load merges a text table into it, Localized looks a text
 * up and formats it, and UnLoad empties it, also on an engine reset. Load adds to what is there,
 * so call UnLoad first when keys of the previous language must not linger.
 */
#include "foundation/localization/localized_dict.h"

#include "engine/assets/text_asset.h"
#include "engine/core/debug.h"
#include "engine/core/reset.h"
#include "foundation/localization/composite_format.h"
#include "foundation/localization/l_resources.h"
#include "foundation/localization/localized_util.h"
#include "foundation/localization/text_table.h"

namespace {

[[maybe_unused]] const bool kResetRegistered = [] {
  Engine::AddResetHandler([] { LocalizedDict::UnLoad(); });
  return true;
}();

}  // namespace

LocalizedDict& LocalizedDict::Ins() {
  static LocalizedDict ins;
  return ins;
}

void LocalizedDict::UnLoad() { Ins().Dict.clear(); }

std::string LocalizedDict::Localized(const std::string& key, const std::vector<std::any>& args) {
  auto& dict = Ins().Dict;
  auto it = dict.find(key);
  std::string text = it != dict.end() ? it->second : "";
  if (!text.empty() && !args.empty()) {
    auto formatted = ZyPlugin::Localization::FormatComposite(text, args);
    if (formatted.ok()) text = std::move(formatted.text);
    else Engine::Debug::LogError("本地化字符串格式化失败:" + key + " " + formatted.error);
  }
  // Three cases meet here: a missing key, an empty text, and a text whose formatting came out
  // empty, such as "{0}" with an empty argument.
  if (text.empty()) {
    Engine::Debug::LogError("没有找到相应的本地化字符串:" + key);
    return key;
  }
  // Markers are replaced last, so a "$$$" brought in by an argument becomes a line break too.
  return LocalizedUtil::RecoverNewLine(text);
}

void LocalizedDict::Load(const std::string& dictionaryPath) {
  auto table = ZyPlugin::Localization::LResources::Load<Engine::TextAsset>(dictionaryPath);
  if (!table) {
    Engine::Debug::LogError("没有找到当前语言对应的资源" + dictionaryPath);
    return;
  }
  ZyPlugin::Localization::MergeTextTable(dictionaryPath, table->text(), Ins().Dict);
}
