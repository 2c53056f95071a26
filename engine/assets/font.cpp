/*
 * Turns a font resource's JSON into an ordered list of faces, each a file path plus an index.
 * LoadFontFile sends the top-level object and then every fallback through FaceOf, which either
 * checks a named file or asks FindFontFamily for an installed one. Problems surface as FontError
 * carrying the resource name, and a single bad fallback fails the whole font.
 */
#include "engine/assets/font.h"

#include <fontconfig/fontconfig.h>
#include <strings.h>

#include <filesystem>
#include <fstream>
#include <mutex>

#include <nlohmann/json.hpp>

namespace Engine {
namespace {

FcConfig* Config() {
  static FcConfig* config = [] {
    FcInit();
    return FcConfigGetCurrent();
  }();
  return config;
}

// A font can carry several family names, so each is tried, ignoring case. The string stays owned
// by the pattern.
bool HasFamily(FcPattern* font, const std::string& family) {
  FcChar8* value = nullptr;
  for (int i = 0; FcPatternGetString(font, FC_FAMILY, i, &value) == FcResultMatch; ++i)
    if (strcasecmp(reinterpret_cast<const char*>(value), family.c_str()) == 0) return true;
  return false;
}

FontFace FaceOf(const nlohmann::json& entry, const std::filesystem::path& folder, const std::string& name) {
  if (!entry.is_object()) throw FontError("font resource " + name + ": a face must be {\"file\": ...} or {\"family\": ...}");
  // When an entry has both keys, "family" wins and "file" is not looked at.
  if (entry.contains("family")) {
    if (!entry["family"].is_string()) throw FontError("font resource " + name + ": \"family\" must be a string");
    std::string family = entry["family"].get<std::string>();
    auto face = FindFontFamily(family);
    if (!face) throw FontError("font resource " + name + ": font family \"" + family + "\" is not installed");
    return *face;
  }
  if (!entry.contains("file") || !entry["file"].is_string())
    throw FontError("font resource " + name + ": a face needs \"file\" or \"family\"");
  std::filesystem::path file = entry["file"].get<std::string>();
  if (file.is_relative()) file = folder / file;
  if (!std::filesystem::is_regular_file(file))
    throw FontError("font resource " + name + ": font file " + file.string() + " does not exist");
  // Checked up front because value() below would throw a JSON exception, not a FontError, on a
  // string, and would silently cut 1.5 down to 1.
  if (entry.contains("index") && !entry["index"].is_number_integer())
    throw FontError("font resource " + name + ": \"index\" must be an integer");
  return {file.string(), entry.value("index", 0)};
}

}  // namespace

std::optional<FontFace> FindFontFamily(const std::string& family) {
  static std::mutex mutex;
  // One lookup runs at a time, including the first one, which initializes fontconfig through
  // Config().
  std::lock_guard lock(mutex);
  FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(""));
  FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
  FcPatternAddInteger(pattern, FC_WEIGHT, FC_WEIGHT_REGULAR);
  FcPatternAddInteger(pattern, FC_SLANT, FC_SLANT_ROMAN);
  // Fontconfig expects both substitutions, in this order, before matching; they apply the
  // configured rules and fill in properties left unset.
  FcConfigSubstitute(Config(), pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result;
  FcPattern* match = FcFontMatch(Config(), pattern, &result);
  FcPatternDestroy(pattern);
  std::optional<FontFace> face;
  FcChar8* file = nullptr;
  // fontconfig always answers with something: only an exact family counts as found.
  if (match && HasFamily(match, family) && FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch) {
    int index = 0;
    FcPatternGetInteger(match, FC_INDEX, 0, &index);
    // The path is copied into a std::string here because `file` points into `match`, which is
    // destroyed next.
    face = FontFace{reinterpret_cast<const char*>(file), index};
  }
  if (match) FcPatternDestroy(match);
  return face;
}

std::shared_ptr<Font> LoadFontFile(const std::string& jsonPath, const std::string& name) {
  std::ifstream in(jsonPath);
  if (!in) throw FontError("font resource " + name + " not found (" + jsonPath + ")");
  nlohmann::json j = nlohmann::json::parse(in, nullptr, false);
  if (j.is_discarded() || !j.is_object()) throw FontError("font resource " + name + ": " + jsonPath + " is not a JSON object");
  std::filesystem::path folder = std::filesystem::path(jsonPath).parent_path();
  // The top-level object is itself the primary face entry, so it takes the same keys as a
  // fallback. A "fallbacks" list nested inside a fallback is ignored.
  std::vector<FontFace> faces{FaceOf(j, folder, name)};
  if (j.contains("fallbacks")) {
    if (!j["fallbacks"].is_array()) throw FontError("font resource " + name + ": \"fallbacks\" must be an array");
    for (const auto& f : j["fallbacks"]) faces.push_back(FaceOf(f, folder, name));
  }
  return std::make_shared<Font>(name, std::move(faces));
}

}  // namespace Engine
