/*
 * Decides whether a path stays under a root by resolving both and comparing them part by part.
 * CheckRelative adds stricter rules on the form of the name and logs a refusal.
 */
#include "foundation/util/persistent_path.h"

#include <algorithm>
#include <filesystem>

#include "engine/core/debug.h"

namespace fs = std::filesystem;

namespace ZyPlugin::Files {

namespace {

// Absolute, with links of the existing part followed and no trailing separator.
bool Resolve(const std::string& path, fs::path& out) {
  std::error_code ec;
  out = fs::weakly_canonical(fs::absolute(path, ec), ec);
  if (ec) return false;
  // A trailing separator would leave an empty last part that breaks the comparison in IsInside; a
  // bare "/" is kept as it is.
  if (out.has_relative_path() && !out.has_filename()) out = out.parent_path();
  return true;
}

}  // namespace

bool IsInside(const std::string& path, const std::string& root) {
  fs::path full, base;
  if (!Resolve(path, full) || !Resolve(root, base)) return false;
  // Whole parts are compared, so /data/app2 is not inside /data/app although the text begins the
  // same.
  return std::mismatch(base.begin(), base.end(), full.begin(), full.end()).first == base.end();
}

bool CheckRelative(std::string_view what, const std::string& name, const std::string& root) {
  fs::path p(name);
  bool dotDot = false;
  for (const auto& part : p)
    if (part == "..") dotDot = true;
  if (!p.is_absolute() && !dotDot && IsInside(root + "/" + name, root)) return true;
  Engine::Debug::LogError(std::string(what) + ": refused \"" + name + "\", which is not a path inside " + root);
  return false;
}

}  // namespace ZyPlugin::Files
