#pragma once
// For tests: a loopback game-service backend and a fixture around it.
//
//   GameCenterTest (a gtest fixture): a TestWorld, a fresh persistent-data folder, BASE_URL
//   pointing at `backend`, the test CA trusted, request time-outs on `requestClock`.
//   backend.Script("/api/report/upload", {Reply::Text("garbage"), Ok()});  // in turn, the last repeats
//   auto bodies = backend.Bodies("/api/report/upload");                   // each request's decoded JSON
//
// The backend answers only POSTs with "Content-Type: application/json", "Content-Encoding: deflate"
// and a raw DEFLATE body holding JSON; anything else gets 400 and is listed in Problems().
#include <gtest/gtest.h>
#include <stdlib.h>
#include <zlib.h>

#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "backend/gamecenter/zy_game_center.h"
#include "engine/core/engine.h"
#include "engine/core/test_world.h"
#include "engine/platform/network.h"
#include "engine/platform/paths.h"
#include "engine/platform/web_request.h"
#include "foundation/util/test_temp_dir.h"
#include "engine/platform/step_until.h"
#include "testsupport/test_server.h"

namespace ZyPlugin::ZyGameCenter::Testing {

using TestSupport::RecordedRequest;
using TestSupport::Reply;

// The inflated bytes of a raw DEFLATE stream; nothing unless it is one whole stream.
inline std::optional<std::string> RawInflate(const std::string& bytes) {
  z_stream z{};
  if (inflateInit2(&z, -15) != Z_OK) return std::nullopt;
  z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
  z.avail_in = static_cast<uInt>(bytes.size());
  std::string out;
  int rc = Z_OK;
  char buffer[16384];
  while (rc == Z_OK) {
    z.next_out = reinterpret_cast<Bytef*>(buffer);
    z.avail_out = sizeof buffer;
    rc = inflate(&z, Z_NO_FLUSH);
    out.append(buffer, sizeof buffer - z.avail_out);
  }
  bool whole = rc == Z_STREAM_END && z.avail_in == 0;
  inflateEnd(&z);
  return whole ? std::optional(out) : std::nullopt;
}

inline Reply Json(const std::string& text, int status = 200) { return Reply::Text(text, status, "application/json"); }
inline Reply Ok() { return Json(R"({"P":{}})"); }

class Backend {
 public:
  Backend() : server_(TestSupport::TestServer::Tls::Trusted) {}

  std::string Origin() const { return server_.Url(""); }
  TestSupport::TestServer& server() { return server_; }

  // Replies to `path` in turn; the last one repeats.
  void Script(const std::string& path, std::vector<Reply> replies) {
    {
      std::lock_guard lock(mutex_);
      scripts_[path] = {std::move(replies), 0};
    }
    server_.On(path, [this, path](const RecordedRequest& r) { return Answer(path, r); });
  }

  // The decoded JSON text of every well-formed request to `path`, in order.
  std::vector<std::string> Texts(const std::string& path) const {
    std::vector<std::string> texts;
    for (const auto& r : server_.Requests(path))
      if (auto text = RawInflate(r.body)) texts.push_back(*text);
    return texts;
  }
  // The same, parsed; each is the body's "P" object.
  std::vector<JObject::Ptr> Bodies(const std::string& path) const {
    std::vector<JObject::Ptr> bodies;
    for (const auto& text : Texts(path)) {
      auto body = JObject::Parse(text);
      bodies.push_back(body ? (*body)["P"]->GetObject() : nullptr);
    }
    return bodies;
  }
  std::vector<std::string> Problems() const {
    std::lock_guard lock(mutex_);
    return problems_;
  }

 private:
  Reply Answer(const std::string& path, const RecordedRequest& r) {
    std::string problem;
    auto text = RawInflate(r.body);
    if (r.method != "POST") problem = "method " + r.method;
    else if (r.Header("Content-Type") != "application/json") problem = "Content-Type " + r.Header("Content-Type");
    else if (r.Header("Content-Encoding") != "deflate") problem = "Content-Encoding " + r.Header("Content-Encoding");
    else if (!text) problem = "body is no raw DEFLATE stream";
    std::lock_guard lock(mutex_);
    if (!problem.empty()) {
      problems_.push_back(path + ": " + problem);
      return Reply::Text(problem, 400);
    }
    auto& [replies, next] = scripts_[path];
    Reply reply = replies[std::min(next, replies.size() - 1)];
    ++next;
    return reply;
  }

  mutable std::mutex mutex_;
  std::map<std::string, std::pair<std::vector<Reply>, size_t>> scripts_;
  std::vector<std::string> problems_;
  TestSupport::TestServer server_;  // last: its threads stop before the script goes
};

struct TestConfig : ZyGameConfig {
  std::optional<std::string> appId = "app-1", udid = "device-1", pkgType = "google", pkgVersion = "12.-1";
  JObject::Ptr info = JObject::New({{"model", "desk"}});

  std::optional<std::string> AppID() const override { return appId; }
  std::optional<std::string> UDID() const override { return udid; }
  std::optional<std::string> PkgType() const override { return pkgType; }
  std::optional<std::string> PkgVersion() const override { return pkgVersion; }
  JObject::Ptr DeviceInfo() const override { return info; }
};

inline constexpr const char* kUpload = "/api/report/upload";
inline constexpr const char* kAlive = "/api/report/alive";

class GameCenterTest : public ::testing::Test {
 protected:
  GameCenterTest() { StartEngine(); }
  ~GameCenterTest() override {
    world_.reset();
    unsetenv("ZY_GAMECENTER_BASE_URL");
  }
  void TearDown() override { EXPECT_TRUE(backend.Problems().empty()) << backend.Problems().front(); }

  // A fresh engine on the same folder: what a new process of the app sees.
  void StartEngine() {
    world_.reset();
    world_.emplace();
    requestClock = std::make_shared<Engine::ManualTimeSource>();
    Engine::WebRequest::SetClock(requestClock);
    Engine::Paths::SetPersistentDataPath(dir / "data");
    Engine::WebRequest::SetCaFile(TestSupport::TestServer::CaFile());
    setenv("ZY_GAMECENTER_BASE_URL", backend.Origin().c_str(), 1);
  }
  Engine::TestWorld& world() { return *world_; }

  bool StepUntil(const std::function<bool()>& done) { return TestSupport::StepUntil(*world_, done); }

  std::string Path(const std::string& relative) const { return dir / ("data/" + relative); }
  void Write(const std::string& relative, const std::string& text) const { dir.Write("data/" + relative, text); }
  std::string Read(const std::string& relative) const { return ZyPlugin::Testing::ReadAll(Path(relative)); }
  bool Exists(const std::string& relative) const { return std::filesystem::exists(Path(relative)); }

  // The events of every file in "zygame/event", oldest file first.
  std::vector<JToken::Ptr> StoredEvents() const {
    std::vector<JToken::Ptr> events;
    for (int64_t id : ZyGameCenter::GetLogFileIdList()) {
      auto file = JArray::Parse(Read("zygame/event/" + std::to_string(id)));
      for (const auto& e : *file) events.push_back(e);
    }
    return events;
  }

  ZyPlugin::Testing::TempDir dir;
  Backend backend;
  std::shared_ptr<Engine::ManualTimeSource> requestClock;  // what request time-outs count
  std::shared_ptr<TestConfig> config = std::make_shared<TestConfig>();

 private:
  std::optional<Engine::TestWorld> world_;
};

}  // namespace ZyPlugin::ZyGameCenter::Testing
