/*
 * Resolves resource paths to files under an ordered list of roots, and loads templates and scenes
 * from JSON. Both registered loaders go through ReadTemplateFile, which locates the file with
 * FindFile and turns parse failures into error logs. Templates are cached by path, while a scene
 * is read again on each load. Roots and cache are shared static state, and replacing the roots
 * empties the cache because a path may then lead to another file.
 */
#include "engine/assets/resources.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/core/debug.h"
#include "engine/core/scene_manager.h"
#include "engine/core/template.h"
#include "engine/core/reset.h"

namespace Engine {
namespace {

std::vector<std::string>& Roots() {
  static std::vector<std::string> roots = Resources::DefaultRoots();
  return roots;
}

std::map<std::string, std::shared_ptr<Template>>& TemplateCache() {
  static std::map<std::string, std::shared_ptr<Template>> cache;
  return cache;
}

// Reads and parses one JSON resource file; null (logged) when absent or broken.
std::shared_ptr<Template> ReadTemplateFile(const std::string& path, const char* extension, bool scene) {
  std::string file = Resources::FindFile(path, extension);
  if (file.empty()) return nullptr;
  std::ifstream in(file, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  // Messages carry the resource path and extension, so they read the same whichever root held the
  // file.
  std::string source = path + extension;
  try {
    auto doc = nlohmann::json::parse(text.str());
    return scene ? Template::ParseScene(doc, source) : Template::Parse(doc, source);
  } catch (const nlohmann::json::parse_error& e) {
    Debug::LogError(source + ": not valid JSON: " + e.what());
  } catch (const TemplateError& e) {
    Debug::LogError(e.what());
  }
  return nullptr;
}

std::shared_ptr<Template> LoadTemplate(const std::string& path) {
  auto& cache = TemplateCache();
  if (auto it = cache.find(path); it != cache.end()) return it->second;
  auto t = ReadTemplateFile(path, ".template.json", false);
  // Failures are not cached, so a file added or corrected later is picked up by the next load.
  if (t) cache.emplace(path, t);
  return t;
}

std::shared_ptr<SceneAsset> LoadScene(const std::string& name) {
  auto t = ReadTemplateFile(name, ".scene.json", true);
  return t ? std::make_shared<SceneAsset>(SceneAsset{t}) : nullptr;
}

// The constant exists for the side effects of its initialiser, which registers the loaders before
// they are asked for by type.
[[maybe_unused]] const bool kRegistered = [] {
  ResourceLoaders::Register<Template>(LoadTemplate);
  ResourceLoaders::Register<SceneAsset>(LoadScene);
  AddResetHandler([] {
    Roots() = Resources::DefaultRoots();
    TemplateCache().clear();
  });
  return true;
}();

}  // namespace

void Resources::SetRoots(std::vector<std::string> roots) {
  Roots() = std::move(roots);
  TemplateCache().clear();
}

const std::vector<std::string>& Resources::roots() { return Roots(); }

std::vector<std::string> Resources::DefaultRoots() { return {ZY_GEN_RES, ZY_SOURCE_DIR "/resources"}; }

std::string Resources::FindFile(const std::string& path, std::string_view extension) {
  return FindFile(path, {extension});
}

std::string Resources::FindFile(const std::string& path, std::initializer_list<std::string_view> extensions) {
  // A resource path stays inside its root.
  if (path.empty() || path.front() == '/' || path.find("..") != std::string::npos) return "";
  std::error_code ec;
  // Roots form the outer loop: with {".txt", ".json"}, P.json in the first root wins over P.txt in
  // the second.
  for (const std::string& root : Roots())
    for (std::string_view ext : extensions) {
      std::string file = root + "/" + path + std::string(ext);
      // The error_code overload reports failure by returning false instead of throwing, so a path
      // that cannot be examined counts as no match.
      if (std::filesystem::is_regular_file(file, ec)) return file;
    }
  return "";
}

void Resources::ClearCache() { TemplateCache().clear(); }

}  // namespace Engine
