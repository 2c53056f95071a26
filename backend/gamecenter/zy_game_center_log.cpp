// Sessions, event files and their upload.
#include <uuid/uuid.h>

#include <algorithm>
#include <chrono>
#include <filesystem>

#include "backend/gamecenter/game_center_files.h"
#include "backend/gamecenter/zy_game_center.h"
#include "engine/core/debug.h"
#include "engine/core/time.h"

namespace ZyPlugin::ZyGameCenter {
namespace {

// 32 lower-case hexadecimal digits.
std::string NewGuid() {
  uuid_t id;
  uuid_generate_random(id);
  char text[37];
  uuid_unparse_lower(id, text);
  std::string hex(text);
  hex.erase(std::remove(hex.begin(), hex.end(), '-'), hex.end());
  return hex;
}


bool HasOpenEvent(const JArray& batch) {
  for (const auto& e : batch)
    if (e->IsObject() && (*e)["type"]->GetString() == std::optional<std::string>("open")) return true;
  return false;
}

void WriteArray(const std::string& path, const JArray& list) { Files::Write(path, list.ToString()); }

}  // namespace

int64_t ZyGameCenter::nowTime() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(Engine::Time::Now().time_since_epoch()).count() / 1000;
}

std::string ZyGameCenter::EventPath(int64_t number) {
  return Files::FullPath(std::string(PATH_EVENT) + "/" + std::to_string(number));
}

bool ZyGameCenter::CheckRead(std::string_view what) {
  if (valuesRead_) return true;
  Engine::Debug::LogError("[ZyGameCenter] " + std::string(what) + " before Init");
  return false;
}

void ZyGameCenter::WriteSession(int64_t last) {
  auto session = JObject::New({{"se", sessionID}, {"start", sessionStart}, {"last", last}});
  Files::Write(Files::FullPath(PATH_SESSION), session->ToString());
}

// --- Sessions ---

void ZyGameCenter::ResumeSession() {
  int64_t last = 0;
  if (Files::Exists(Files::FullPath(PATH_SESSION))) {
    auto session = Files::LoadObject(PATH_SESSION);
    auto se = session ? (*session)["se"] : nullptr;
    sessionID = se && se->IsString() ? std::optional(se->AsString()) : std::nullopt;
    sessionStart = session ? (*session)["start"]->OptLong(0) : 0;
    last = session ? (*session)["last"]->OptLong(0) : 0;
  }
  int64_t now = nowTime();
  if (!sessionID || last < sessionStart || now < last) {
    NewSession();
  } else if (now - last > SESSION_INTERVAL) {
    AddLog(JObject::New({{"type", "close"}, {"sid", sessionID}, {"time", last}}));
    NewSession();
  }
}

void ZyGameCenter::NewSession() {
  if (!CheckRead("NewSession")) return;
  sessionID = NewGuid();
  sessionStart = nowTime();
  WriteSession(sessionStart);
  auto open = JObject::New({{"type", "open"}, {"sid", sessionID}, {"time", sessionStart}});
  if (curUid_ && !curUid_->empty()) open->Set("uid", *curUid_);
  AddLog(open);
}

void ZyGameCenter::SetAccount(const std::string& uid, const std::optional<std::string>& name) {
  if (!CheckRead("SetAccount") || curUid_ == uid) return;
  if (curUid_ && !curUid_->empty()) {
    AddLog(JObject::New({{"type", "close"}, {"sid", sessionID}, {"time", nowTime()}}));
    NewSession();
  }
  curUid_ = uid;
  AddLog(JObject::New({{"type", "login"}, {"time", nowTime()}, {"sid", sessionID}, {"uid", uid}, {"name", name}}));
}

// --- Event files ---

void ZyGameCenter::AddLog(JObject::Ptr log) {
  if (!CheckRead("AddLog")) return;
  if (isSendingLog) {
    pendingList()->Add(log);
    WriteArray(Files::FullPath(PATH_PENDING), *pendingList());
    return;
  }
  CheckLogFull();
  logList()->Add(log);
  WriteArray(curLogFile, *logList());
}

void ZyGameCenter::CheckLogFull() {
  if (logList()->Count() < LOG_BATCH_LIMIT) return;
  curLogFile = GetNextLogFileName();
  logList()->Clear();
  DropOldestLogFiles();
}

// Without a reachable backend files would pile up for ever. Leaves room for the current file,
// which may not exist yet, and never touches it or the one being sent.
void ZyGameCenter::DropOldestLogFiles() {
  std::vector<std::string> others;
  for (int64_t id : GetLogFileIdList())
    if (std::string path = EventPath(id); path != curLogFile && path != sendingLogFile_) others.push_back(path);
  bool sendingApart = !sendingLogFile_.empty() && sendingLogFile_ != curLogFile;
  size_t keep = LOG_FILE_LIMIT - 1 - (sendingApart ? 1 : 0);
  if (others.size() <= keep) return;
  size_t drop = others.size() - keep;
  for (size_t i = 0; i < drop; ++i) Files::Delete(others[i]);
  Engine::Debug::LogWarning("[ZyGameCenter] more than " + std::to_string(LOG_FILE_LIMIT) + " event files: dropped the " +
                            std::to_string(drop) + " oldest");
}

void ZyGameCenter::MergePendingLog() {
  if (pendingList()->Count() == 0) return;
  CheckLogFull();
  for (const auto& e : *pendingList()) logList()->Add(e);
  pendingList()->Clear();
  WriteArray(curLogFile, *logList());
  Files::Delete(Files::FullPath(PATH_PENDING));
  CheckLogFull();
}

std::vector<int64_t> ZyGameCenter::GetLogFileIdList() {
  std::vector<int64_t> ids;
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(Files::FullPath(PATH_EVENT), ec)) {
    if (!entry.is_regular_file(ec)) continue;
    if (auto n = Files::ParseLong(entry.path().filename().string())) ids.push_back(*n);
  }
  std::sort(ids.begin(), ids.end());
  return ids;
}

std::string ZyGameCenter::GetNextLogFileName() {
  int64_t n = nowTime();
  while (Files::Exists(EventPath(n))) ++n;
  return EventPath(n);
}

void ZyGameCenter::OpenStoredEvents() {
  logList() = JArray::New();
  curLogFile.clear();
  if (auto ids = GetLogFileIdList(); !ids.empty()) {
    std::string newest = EventPath(ids.back());
    if (auto events = Files::LoadEvents(newest); events && (*events)->Count() < LOG_BATCH_LIMIT) {
      curLogFile = newest;
      logList() = *events;
    }
  }
  if (curLogFile.empty()) curLogFile = GetNextLogFileName();
  DropOldestLogFiles();
  std::string pending = Files::FullPath(PATH_PENDING);
  if (Files::Exists(pending)) {
    pendingList() = Files::LoadEvents(pending).value_or(JArray::New());
    MergePendingLog();
  }
}

// --- Upload ---

bool ZyGameCenter::SendLogs() {
  if (isSendingLog || !CheckRead("SendLogs")) return false;
  // No address: nothing is sent, and the events wait on disk.
  if (BASE_URL().empty()) return false;
  std::string sending;
  JArray::Ptr events;
  for (int64_t id : GetLogFileIdList()) {
    if (auto loaded = Files::LoadEvents(EventPath(id))) {
      sending = EventPath(id);
      events = *loaded;
      break;
    }
  }
  if (!events) return false;
  isSendingLog = true;
  JArray::Ptr batch = events, rest;
  if (events->Count() > LOG_BATCH_LIMIT) {
    batch = JArray::New();
    rest = JArray::New();
    for (int i = 0; i < events->Count(); ++i) (i < LOG_BATCH_LIMIT ? batch : rest)->Add((*events)[i]);
  }
  auto body = JObject::New({{"logs", batch}, {"time", nowTime()}});
  if (HasOpenEvent(*batch)) {
    auto appId = appConfig_ ? appConfig_->AppID() : std::nullopt;
    if (!appId || appId->empty()) {
      Engine::Debug::LogError("[ZyGameCenter] Report failed: AppID is null");
      isSendingLog = false;
      return false;
    }
    body->Set("appId", *appId);
    body->Set("pkgType", appConfig_->PkgType());
    body->Set("pkgVersion", appConfig_->PkgVersion());
    body->Set("udid", appConfig_->UDID());
    body->Set("info", appConfig_->DeviceInfo());
  }
  sendingLogFile_ = sending;
  RequestAPI("Report.Upload", body, [sending, rest](const auto& netErr, const auto& err, JToken::Ptr ret) {
    OnUploadReply(sending, rest, netErr, err, ret);
  });
  return true;
}

void ZyGameCenter::OnUploadReply(const std::string& sending, const JArray::Ptr& rest,
                                 const std::optional<std::string>& netErr, const std::optional<std::string>& err,
                                 const JToken::Ptr& ret) {
  if (netErr) {
    // The batch was not delivered: its file stays for the next upload.
    Engine::Debug::LogError("[ZyGameCenter] Report failed: " + *netErr);
    MergePendingLog();
    isSendingLog = false;
    sendingLogFile_.clear();
    return;
  }
  if (err) Engine::Debug::LogError("[ZyGameCenter] Report error: " + *err);
  if (!rest) {
    Files::Delete(sending);
    if (sending == curLogFile) {
      logList()->Clear();
      curLogFile = GetNextLogFileName();
    }
  } else {
    WriteArray(sending, *rest);
    if (sending == curLogFile) logList() = rest;
  }
  MergePendingLog();
  isSendingLog = false;
  sendingLogFile_.clear();
  if (!ret || !ret->IsObject()) return;
  auto reply = ret->AsObject();
  int h = (*reply)["hbTime"]->OptInt(0);
  if (h != hbInterval) {
    hbInterval = h;
    SaveParam();
  }
  if (auto config = (*reply)["config"]; config->IsObject()) {
    Config() = config->AsObject();
    Files::Write(Files::FullPath(PATH_CONFIG), Config()->ToString());
  }
  OnConfigInited().Invoke(Config());
}

}  // namespace ZyPlugin::ZyGameCenter
