#pragma once
// ZyGameCenter: the client of the game-service backend. One client per process: all state is
// static; the component on the persistent object "ZyGameCenter" only carries the per-frame timers.
//
//   ZyGameCenter::Init(config);                           // start-up, and again after every resume
//   ZyGameCenter::OnConfigInited().Add([](JObject::Ptr c) { ... });   // the server configuration
//   ZyGameCenter::RequestAPI("Order.GetList", params, [](auto netErr, auto err, JToken::Ptr ret) {
//     if (netErr) ...        // transport failure, error status, time-out, or a reply that is no JSON object
//     else if (err) ...      // the server's {"E": text}
//     else Use(ret);         // the reply's "P" (a JNone when absent)
//   });
//
// Sessions and event files live under the persistent-data folder in "zygame/": the session file,
// "param", "config", and the folder "event" of numbered event files (JSON arrays of at most 50
// events) plus "pending", which takes events while an upload is under way. Every file is
// replaced whole through a temporary file, so a crash never leaves a half-written one. A damaged
// file is logged by name: settings files count as empty, event files are moved aside as
// "<name>.damaged". At most LOG_FILE_LIMIT event files are kept, and none is sent without an address.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "backend/gamecenter/zy_game_config.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "foundation/json/json.h"

namespace ZyPlugin::ZyGameCenter {

using Data::Json::JArray;
using Data::Json::JObject;
using Data::Json::JToken;

// netErr, err, ret: exactly one is set (ret may be a JNone).
using RequestCallback =
    std::function<void(const std::optional<std::string>& netErr, const std::optional<std::string>& err, JToken::Ptr ret)>;

class ZyGameCenter : public Engine::Behaviour {
 public:
  static constexpr const char* PATH_PARAM = "zygame/param";
  static constexpr const char* PATH_CONFIG = "zygame/config";
  static constexpr const char* PATH_SESSION = "zygame/session";
  static constexpr const char* PATH_EVENT = "zygame/event";
  static constexpr const char* PATH_PENDING = "zygame/event/pending";
  static constexpr int64_t SESSION_INTERVAL = 30;
  static constexpr int LOG_BATCH_LIMIT = 50;
  static constexpr int64_t LOG_SEND_INTERVAL = 5;
  // Event files kept at most, the current one included; the oldest go first.
  static constexpr size_t LOG_FILE_LIMIT = 200;
  static constexpr const char* PREF_SE_ALIVE = "Zy_ALIVE";
  static constexpr const char* PREF_HB_INTERVAL = "Zy_HB_INTERVAL";
  static constexpr const char* PREF_CONFIG = "Zy_CONFIG";
  static constexpr const char* PREF_SE_NOW = "Zy_SESSION_NOW";
  static constexpr const char* PREF_SE_LOG = "Zy_SESSION_LOG";

  // --- Protocol and configuration ---

  // Raised with Config at the end of every Init and after every upload reply whose "P" is an object.
  static Engine::Event<JObject::Ptr>& OnConfigInited();
  // The server configuration; an empty object until loaded. (The JSON state is reached through
  // functions: nodes cannot be made before the JSON model's own statics exist.)
  static JObject::Ptr& Config();
  // Null before the first Init.
  static ZyGameConfig* AppConfig() { return appConfig_.get(); }
  // The current user id; null until SetAccount.
  static const std::optional<std::string>& CurUid() { return curUid_; }
  // Heartbeat interval in seconds; 0 is off.
  static inline int hbInterval = 0;

  // The backend's origin from the settings, without a trailing "/".
  static std::string BASE_URL();
  // Starts or resumes the client: the first call reads the stored files.
  static void Init(std::shared_ptr<ZyGameConfig> config);
  // Posts {"P": p} deflated to BASE_URL + "/api/" + the action lower-cased with "." as "/";
  // `cb` runs once, on the main thread, in a later frame. Nothing is thrown.
  static void RequestAPI(const std::string& a, JObject::Ptr p, RequestCallback cb);
  static std::string CheckUpdateURL();
  // The feedback page; each value percent-encoded.
  static std::string FeedBackURL();
  // cb(true) only when the backend answers a value that reads as true.
  static void CheckFeedbackRedPoint(const std::optional<std::string>& uid, std::function<void(bool)> cb);
  static void SetValid() {}
  static void SaveParam();

  // --- Sessions and event files ---

  static inline std::optional<std::string> sessionID;
  static inline int64_t sessionStart = 0;
  static inline bool isSendingLog = false;
  // Events added during an upload.
  static JArray::Ptr& pendingList();
  // The events of the current file.
  static JArray::Ptr& logList();
  // Full path of the current event file, which may not exist yet.
  static inline std::string curLogFile;

  // The current Unix second.
  static int64_t nowTime();
  static void NewSession();
  static void AddLog(JObject::Ptr log);
  static void SetAccount(const std::string& uid, const std::optional<std::string>& name);
  // True when an upload request was sent.
  static bool SendLogs();
  static void CheckLogFull();
  static void MergePendingLog();
  // Numbers of the event files, ascending.
  static std::vector<int64_t> GetLogFileIdList();
  // Full path of the first free event file number at or above nowTime.
  static std::string GetNextLogFileName();
  static void UpgradeFromOldVersion();
  static void ReadValues();

  // Per-frame timers, in seconds of unscaled time; 100 makes both checks fire in the first frame.
  float heartbeatTimer = 0;
  float checkSendLogTimer = 100;
  int64_t lastSendLog = 0;
  float setAliveTimer = 100;

 protected:
  void Update() override;
  void OnApplicationPause(bool pauseStatus) override;
  void OnApplicationQuit() override;
  void OnDestroy() override;

 private:
  friend struct Internal;

  // At each Init: the 30-second rule on the stored session.
  static void ResumeSession();
  // Within ReadValues: the current event file and a pending file left by an interrupted upload.
  static void OpenStoredEvents();
  static void WriteSession(int64_t last);
  static std::string EventPath(int64_t number);
  static void DropOldestLogFiles();
  // False, with an error log, before the first Init has read the stored files.
  static bool CheckRead(std::string_view what);
  static void OnUploadReply(const std::string& sending, const JArray::Ptr& rest, const std::optional<std::string>& netErr,
                            const std::optional<std::string>& err, const JToken::Ptr& ret);

  static inline std::shared_ptr<ZyGameConfig> appConfig_;
  static inline std::optional<std::string> curUid_;
  static inline bool valuesRead_ = false;
  static inline std::string sendingLogFile_;  // the event file of the upload under way
};

}  // namespace ZyPlugin::ZyGameCenter
