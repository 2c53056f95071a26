/*
 * Parses a JSON text and merges its string members into a dictionary. Parsing is finished before
 * the dictionary is touched, so an unreadable table leaves it unchanged, while a bad member costs
 * only itself.
 */
#include "foundation/localization/text_table.h"

#include "engine/core/debug.h"
#include "foundation/json/j_object.h"
#include "foundation/json/json_exception.h"

namespace ZyPlugin::Localization {

using Data::Json::JObject;

void MergeTextTable(std::string_view name, std::string_view json, std::unordered_map<std::string, std::string>& dict) {
  JObject::Ptr table;
  try {
    table = JObject::Parse(json);
  } catch (const Data::Json::JsonException& e) {
    Engine::Debug::LogError("文本表解析失败:" + std::string(name) + " " + e.what());
    return;
  }
  // Parse returns null instead of throwing for a list or an empty text.
  if (!table) {
    Engine::Debug::LogError("文本表不是JSON对象:" + std::string(name));
    return;
  }
  for (const auto& [key, value] : *table) {
    if (!value->IsString()) {
      Engine::Debug::LogError("文本表" + std::string(name) + "中key" + key + "的值不是字符串,已跳过");
      continue;
    }
    // try_emplace leaves an existing entry untouched, so a repeated key needs the assignment
    // below.
    auto [it, added] = dict.try_emplace(key, value->AsString());
    if (!added) {
      Engine::Debug::LogError("发现重复的key" + key + ",将替换该key对应的值");
      it->second = value->AsString();
    }
  }
}

}  // namespace ZyPlugin::Localization
