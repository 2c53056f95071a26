#include "backend/gamecenter/game_center_files.h"

#include <charconv>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/debug.h"
#include "engine/platform/atomic_file.h"
#include "engine/platform/paths.h"

namespace ZyPlugin::ZyGameCenter::Files {

using Data::Json::JArray;
using Data::Json::JObject;
using Data::Json::JToken;

std::string FullPath(std::string_view relative) {
  return Engine::Paths::persistentDataPath() + "/" + std::string(relative);
}

bool Exists(const std::string& path) {
  std::error_code ec;
  return std::filesystem::is_regular_file(path, ec);
}

std::optional<std::string> Read(const std::string& path) {
  if (!Exists(path)) return std::nullopt;
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  if (!in) return std::nullopt;
  return text.str();
}

bool Write(const std::string& path, std::string_view text) {
  std::string error;
  if (Engine::WriteFileAtomically(path, text, error)) return true;
  Engine::Debug::LogError("[ZyGameCenter] " + error);
  return false;
}

void Delete(const std::string& path) {
  std::error_code ec;
  std::filesystem::remove(path, ec);
}

std::optional<int64_t> ParseLong(std::string_view text) {
  int64_t value = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

namespace {

JToken::Ptr Parse(const std::string& path) {
  auto text = Read(path);
  if (!text) return nullptr;
  try {
    return JToken::Parse(*text);
  } catch (const std::exception&) {
    return nullptr;
  }
}

}  // namespace

JArray::Ptr ReadArray(const std::string& path) {
  auto token = Parse(path);
  auto array = token ? token->GetArray() : nullptr;
  return array ? array : JArray::New();
}

JObject::Ptr ReadObject(const std::string& path) {
  auto token = Parse(path);
  return token ? token->GetObject() : nullptr;
}

}  // namespace ZyPlugin::ZyGameCenter::Files
