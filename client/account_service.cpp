/*
 * Resolves the two service addresses anew on each call and supplies the string helpers that vet an
 * address and append a path to it.
 */
#include "client/account_service.h"

#include <cctype>

#include "engine/assets/data_asset.h"
#include "engine/assets/resources.h"

namespace AccountService {
namespace {

std::string Setting(const char* env, const char* field) {
  auto asset = Engine::Resources::Load<Engine::DataAsset>("ZRPass");
  return Engine::DataAsset::Setting(asset.get(), field, env);
}

}  // namespace

std::string BaseURL() { return Setting("ZY_ZRPASS_BASE_URL", "BASE_URL"); }

std::string UserCenterURL() { return Setting("ZY_ZRPASS_USER_CENTER_URL", "USER_CENTER_URL"); }

bool IsHttps(const std::string& url) {
  static const std::string scheme = "https://";
  if (url.size() <= scheme.size()) return false;
  for (size_t i = 0; i < scheme.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(url[i])) != scheme[i]) return false;
  return true;
}

std::string Join(std::string base, const std::string& path) {
  while (!base.empty() && base.back() == '/') base.pop_back();
  // An empty or all-slash path gives npos, which substr would throw on, so the result is then the
  // base plus one slash.
  size_t skip = path.find_first_not_of('/');
  return base + "/" + (skip == std::string::npos ? std::string() : path.substr(skip));
}

}  // namespace AccountService
