/*
 * Reads, writes and parses the client's stored files. Parse tells a missing file from a damaged
 * one, and the two loaders answer that differently: LoadObject leaves a damaged file where it is,
 * while LoadEvents renames it. Failures come back as empty results and log lines, not as file
 * system exceptions.
 */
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
  // With `ec` a failed look-up gives false instead of throwing; a folder at the path counts as
  // missing too.
  return std::filesystem::is_regular_file(path, ec);
}

std::optional<std::string> Read(const std::string& path) {
  if (!Exists(path)) return std::nullopt;
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  // An empty file sets the fail bit of `text`, not of `in`, so it still reads as an empty string;
  // a file that would not open is caught here.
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
  // from_chars skips no spaces and takes no "+", and `end` must reach the end of the text: "1700"
  // gives 1700, while "12.tmp-3" stops at the dot and gives nothing, as does a number too large
  // for 64 bits.
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

namespace {

// Nothing when the file is missing; a null token when it is there but unreadable or no JSON.
std::optional<JToken::Ptr> Parse(const std::string& path) {
  if (!Exists(path)) return std::nullopt;
  auto text = Read(path);
  if (!text) return JToken::Ptr();
  try {
    return JToken::Parse(*text);
  } catch (const std::exception&) {
    return JToken::Ptr();
  }
}

// The path under the persistent-data folder, for log lines.
std::string Relative(const std::string& path) {
  std::string root = Engine::Paths::persistentDataPath() + "/";
  // A search from position 0 can match only at the start, so this tests for a prefix; a path
  // outside the folder is returned whole.
  return path.rfind(root, 0) == 0 ? path.substr(root.size()) : path;
}

}  // namespace

JObject::Ptr LoadObject(std::string_view relative) {
  auto token = Parse(FullPath(relative));
  if (!token) return nullptr;
  if (auto object = *token ? (*token)->GetObject() : nullptr) return object;
  Engine::Debug::LogWarning("[ZyGameCenter] " + std::string(relative) + " is damaged; its values are reset");
  return nullptr;
}

std::optional<JArray::Ptr> LoadEvents(const std::string& path) {
  auto token = Parse(path);
  if (!token) return JArray::New();
  if (auto array = *token ? (*token)->GetArray() : nullptr) return array;
  std::error_code ec;
  // Once moved, the next load finds no file and starts from an empty array instead of meeting the
  // same damage.
  std::filesystem::rename(path, path + ".damaged", ec);
  Engine::Debug::LogWarning("[ZyGameCenter] " + Relative(path) + " is damaged; " +
                            (ec ? "it could not be moved aside" : "moved aside to " + Relative(path) + ".damaged"));
  return std::nullopt;
}

}  // namespace ZyPlugin::ZyGameCenter::Files
