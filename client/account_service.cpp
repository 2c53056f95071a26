#include "client/account_service.h"

#include <cstdlib>

#include "engine/assets/data_asset.h"
#include "engine/assets/resources.h"

namespace AccountService {
namespace {

std::string Setting(const char* env, const char* field) {
  if (const char* value = std::getenv(env); value && *value) return value;
  if (auto asset = Engine::Resources::Load<Engine::DataAsset>("ZRPass"))
    if (const std::string* value = asset->Find(field)) return *value;
  return {};
}

}  // namespace

std::string BaseURL() { return Setting("ZY_ZRPASS_BASE_URL", "BASE_URL"); }

std::string UserCenterURL() { return Setting("ZY_ZRPASS_USER_CENTER_URL", "USER_CENTER_URL"); }

std::string Join(std::string base, const std::string& path) {
  while (!base.empty() && base.back() == '/') base.pop_back();
  size_t skip = path.find_first_not_of('/');
  return base + "/" + (skip == std::string::npos ? std::string() : path.substr(skip));
}

}  // namespace AccountService
