// RequestAPI: one deflated JSON POST per call and its three-way answer.
#include <cctype>
#include <exception>
#include <utility>
#include <vector>

#include "backend/gamecenter/game_center_settings.h"
#include "backend/gamecenter/raw_deflate.h"
#include "backend/gamecenter/zy_game_center.h"
#include "engine/core/debug.h"
#include "engine/core/player_loop.h"
#include "engine/core/reset.h"
#include "engine/core/time.h"
#include "engine/platform/web_request.h"

namespace ZyPlugin::ZyGameCenter {
namespace {

// A reply that is no JSON object is what a captive portal or a broken proxy sends: the
// request did not reach the backend, so it counts as a transport failure.
constexpr const char* kFormatError = "Response format error!";

struct InFlight {
  std::string action;
  std::shared_ptr<Engine::WebRequest> www;  // null when the request could not be sent
  std::string failure;                      // the transport error of a request never sent
  int64_t frame = 0;                        // the frame of the call
  RequestCallback cb;
};

std::vector<InFlight>& Running() {
  static std::vector<InFlight> running;
  return running;
}

std::string ApiURL(const std::string& base, const std::string& action) {
  std::string path;
  for (char c : action) path += c == '.' ? '/' : static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return base + "/api/" + path;
}

// The compact text of {"P": p}, deflated; nothing when it cannot be written or compressed.
std::optional<std::string> Body(const JObject::Ptr& p) {
  try {
    auto body = JObject::New();
    body->Set("P", p);
    return RawDeflate(body->ToString());
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

void Deliver(InFlight& r) {
  std::optional<std::string> netErr, err;
  JToken::Ptr ret;
  if (!r.www) {
    netErr = r.failure;
  } else if (!r.www->error().empty()) {
    netErr = r.www->error();
  } else {
    JObject::Ptr reply;
    try {
      reply = JObject::Parse(r.www->text());
    } catch (const std::exception&) {
    }
    if (!reply) {
      netErr = kFormatError;
    } else if (auto e = (*reply)["E"]; e->IsString()) {
      err = e->AsString();
    } else {
      ret = (*reply)["P"];
    }
  }
  r.www.reset();
  // Only the action and the error text are logged: request bodies carry the device id.
  try {
    if (r.cb) r.cb(netErr, err, ret);
  } catch (const std::exception& e) {
    Engine::Debug::LogError("[ZyGameCenter] " + r.action + " callback failed: " + e.what());
  } catch (...) {
    Engine::Debug::LogError("[ZyGameCenter] " + r.action + " callback failed");
  }
}

// Calls back every finished request, in the order they were started; a request that failed
// before it was sent answers in the frame after its call.
void Poll() {
  auto& running = Running();
  std::vector<InFlight> done;
  for (auto it = running.begin(); it != running.end();) {
    bool finished = it->www ? it->www->isDone() : Engine::Time::frameCount() > it->frame;
    if (finished) {
      done.push_back(std::move(*it));
      it = running.erase(it);
    } else {
      ++it;
    }
  }
  for (InFlight& r : done) Deliver(r);
}

const Engine::Subscription g_poll = Engine::PlayerLoop::AddHook(Engine::Phase::Update, Poll);
const bool g_reset = [] {
  Engine::AddResetHandler([] { Running().clear(); });
  return true;
}();

}  // namespace

void ZyGameCenter::RequestAPI(const std::string& a, JObject::Ptr p, RequestCallback cb) {
  InFlight r{a, nullptr, {}, Engine::Time::frameCount(), std::move(cb)};
  GameCenterSettings settings = GameCenterSettings::Load();
  if (settings.baseUrl.empty()) {
    r.failure = "no game-service address is set";
  } else if (!settings.IsHttps()) {
    r.failure = "BASE_URL is not an https origin";
  } else if (auto body = Body(p)) {
    r.www = Engine::WebRequest::PostRaw(ApiURL(settings.baseUrl, a), std::move(*body),
                                        {.headers = {{"Content-Type", "application/json"}, {"Content-Encoding", "deflate"}},
                                         .connectTimeout = settings.connectTimeout,
                                         .idleTimeout = settings.idleTimeout});
  } else {
    r.failure = "the request body could not be compressed";
    Engine::Debug::LogError("[ZyGameCenter] " + a + ": " + r.failure);
  }
  Running().push_back(std::move(r));
}

std::string ZyGameCenter::BASE_URL() { return GameCenterSettings::Load().baseUrl; }

}  // namespace ZyPlugin::ZyGameCenter
