// Start, stored settings, addresses and the feedback red point.
#include "backend/gamecenter/zy_game_center.h"

#include <filesystem>

#include "backend/gamecenter/game_center_files.h"
#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/core/reset.h"

namespace ZyPlugin::ZyGameCenter {

struct Internal {
  static void Reset() {
    ZyGameCenter::Config() = JObject::New();
    ZyGameCenter::appConfig_.reset();
    ZyGameCenter::curUid_.reset();
    ZyGameCenter::valuesRead_ = false;
    ZyGameCenter::hbInterval = 0;
    ZyGameCenter::sessionID.reset();
    ZyGameCenter::sessionStart = 0;
    ZyGameCenter::isSendingLog = false;
    ZyGameCenter::pendingList() = JArray::New();
    ZyGameCenter::logList() = JArray::New();
    ZyGameCenter::curLogFile.clear();
    ZyGameCenter::sendingLogFile_.clear();
  }
};

namespace {

// A new process starts with none of the previous one's state.
const bool g_reset = [] {
  Engine::AddResetHandler(&Internal::Reset);
  return true;
}();

// Unreserved characters (RFC 3986) stay as they are, so ordinary ids are unchanged.
std::string Escape(const std::optional<std::string>& value) {
  static const char* hex = "0123456789ABCDEF";
  std::string out;
  for (unsigned char c : value.value_or("")) {
    bool alnum = (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
    if (alnum || c == '-' || c == '.' || c == '_' || c == '~') {
      out += static_cast<char>(c);
    } else {
      out += '%';
      out += hex[c >> 4];
      out += hex[c & 15];
    }
  }
  return out;
}

void LoadParam() {
  auto param = Files::LoadObject(ZyGameCenter::PATH_PARAM);
  ZyGameCenter::hbInterval = param ? (*param)["hbInterval"]->OptInt(0) : 0;
}

void LoadConfig() {
  auto config = Files::LoadObject(ZyGameCenter::PATH_CONFIG);
  ZyGameCenter::Config() = config ? config : JObject::New();
}

}  // namespace

JObject::Ptr& ZyGameCenter::Config() {
  static JObject::Ptr config = JObject::New();
  return config;
}

JArray::Ptr& ZyGameCenter::pendingList() {
  static JArray::Ptr list = JArray::New();
  return list;
}

JArray::Ptr& ZyGameCenter::logList() {
  static JArray::Ptr list = JArray::New();
  return list;
}

Engine::Event<JObject::Ptr>& ZyGameCenter::OnConfigInited() {
  static Engine::Event<JObject::Ptr> event;
  return event;
}

void ZyGameCenter::ReadValues() {
  std::error_code ec;
  std::filesystem::create_directories(Files::FullPath(PATH_EVENT), ec);
  UpgradeFromOldVersion();
  LoadParam();
  LoadConfig();
  OpenStoredEvents();
  valuesRead_ = true;
}

void ZyGameCenter::Init(std::shared_ptr<ZyGameConfig> config) {
  if (!valuesRead_) ReadValues();
  appConfig_ = std::move(config);
  ResumeSession();
  if (!Engine::FindObjectOfType<ZyGameCenter>()) {
    auto* go = Engine::GameObject::Create("ZyGameCenter");
    go->AddComponent<ZyGameCenter>();
    Engine::Object::DontDestroyOnLoad(go);
  }
  OnConfigInited().Invoke(Config());
}

void ZyGameCenter::SaveParam() {
  Files::Write(Files::FullPath(PATH_PARAM), JObject::New({{"hbInterval", hbInterval}})->ToString());
}

std::string ZyGameCenter::CheckUpdateURL() { return BASE_URL() + "/api/update/check"; }

std::string ZyGameCenter::FeedBackURL() {
  if (!appConfig_) return BASE_URL() + "/feedback?uid=" + Escape(curUid_);
  return BASE_URL() + "/feedback?appId=" + Escape(appConfig_->AppID()) + "&udid=" + Escape(appConfig_->UDID()) +
         "&uid=" + Escape(curUid_);
}

void ZyGameCenter::CheckFeedbackRedPoint(const std::optional<std::string>&, std::function<void(bool)> cb) {
  if (!appConfig_) {
    Engine::Debug::LogError("[ZyGameCenter] CheckFeedbackRedPoint before Init");
    if (cb) cb(false);
    return;
  }
  auto p = JObject::New({{"appId", appConfig_->AppID()}, {"udid", appConfig_->UDID()}, {"uid", curUid_}});
  RequestAPI("Feedback.RedPoint", p, [cb](const auto& netErr, const auto& err, JToken::Ptr ret) {
    if (cb) cb(!netErr && !err && ret && ret->OptBool(false));
  });
}

}  // namespace ZyPlugin::ZyGameCenter
