/*
 * Requests from the static functions meet in Enqueue, which stamps them with the real time and
 * appends them to the queue of the single instance. Update walks that queue: a finished or
 * timed-out entry is taken out and reported, and a running one only reports its progress. User
 * callbacks run inside Engine::Guard.
 */
#include "foundation/http/http_manager.h"

#include "engine/core/game_object.h"
#include "engine/core/guard.h"
#include "engine/core/time.h"

namespace ZyPlugin::Http {

HttpManager* HttpManager::_ins = nullptr;

HttpManager* HttpManager::ins() {
  if (!_ins) {
    auto* go = Engine::GameObject::Create("HttpManager(Auto)");
    Engine::Object::DontDestroyOnLoad(go);
    // Awake must run during this call, since it sets the `_ins` returned below.
    go->AddComponent<HttpManager>();
  }
  return _ins;
}

void HttpManager::Awake() { _ins = this; }

void HttpManager::OnDestroy() {
  // The check keeps the destruction of another instance from clearing the pointer to the current
  // one.
  if (_ins == this) _ins = nullptr;
}

void HttpManager::Get(std::string url, OnHttpResponse onResponse, OnProgress onProgress, float TimeOut,
                      Engine::WebRequestOptions options) {
  Enqueue(Engine::WebRequest::Get(std::move(url), std::move(options)), std::move(onResponse), std::move(onProgress),
          TimeOut);
}

void HttpManager::Post(std::string url, const Engine::WebForm& form, OnHttpResponse onResponse, OnProgress onProgress,
                       float timeOut, Engine::WebRequestOptions options) {
  Enqueue(Engine::WebRequest::Post(std::move(url), form, std::move(options)), std::move(onResponse), std::move(onProgress), timeOut);
}

void HttpManager::SimpleGet(std::string url, OnHttpResponse onResponse, OnProgress onProgress) {
  Get(std::move(url), std::move(onResponse), std::move(onProgress), DEFAUT_TIMEOUT);
}

void HttpManager::SimplePost(std::string url, const Engine::WebForm& form, OnHttpResponse onResponse,
                             OnProgress onProgress) {
  Post(std::move(url), form, std::move(onResponse), std::move(onProgress), DEFAUT_TIMEOUT);
}

void HttpManager::Enqueue(std::shared_ptr<Engine::WebRequest> www, OnHttpResponse onDone, OnProgress onProgress,
                          float timeOut) {
  ins()->_reqests.push_back(
      {std::move(www), std::move(onDone), std::move(onProgress), Engine::Time::realtimeSinceStartup(), timeOut});
}

// A request leaves the queue before its callback runs, so a callback that throws or queues
// more work never sees it again; a timed-out transfer is stopped rather than left running.
void HttpManager::Update() {
  float now = Engine::Time::realtimeSinceStartup();
  // The index moves only past entries that stay, because Take shifts the next one into the same
  // place. The size is read afresh, so requests queued by a callback are visited in the same pass.
  for (size_t i = 0; i < _reqests.size();) {
    const HttpRequest& entry = _reqests[i];
    // Completion is tested before the time-out, so a transfer that finished late still delivers
    // its own result.
    if (entry.www->isDone()) {
      HttpRequest r = Take(i);
      const std::string& error = r.www->error();
      Report(r, error.empty() ? std::nullopt : std::optional<std::string>(error));
    } else if (entry.TimeOut > 0 && now - entry.AddTime >= entry.TimeOut) {
      HttpRequest r = Take(i);
      // Aborting first means the callback already sees a finished request.
      r.www->Abort();
      Report(r, TIMEOUT_ERROR);
    } else {
      HttpRequest r = entry;  // a callback may grow the queue
      ++i;
      ReportProgress(r);
    }
  }
}

HttpRequest HttpManager::Take(size_t index) {
  // The entry is moved out before the erase, which invalidates references into the queue and keeps
  // the order of the rest.
  HttpRequest r = std::move(_reqests[index]);
  _reqests.erase(_reqests.begin() + static_cast<std::ptrdiff_t>(index));
  return r;
}

void HttpManager::Report(const HttpRequest& r, const std::optional<std::string>& error) {
  // The two callbacks are guarded separately, so a throw from onDone does not cost the caller the
  // last progress call.
  if (r.onDone) Engine::Guard("HttpManager onDone", [&] { r.onDone(error, r.www); });
  ReportProgress(r);
}

void HttpManager::ReportProgress(const HttpRequest& r) {
  if (r.onProgress) Engine::Guard("HttpManager onProgress", [&] { r.onProgress(r.www->downloadProgress()); });
}

}  // namespace ZyPlugin::Http
