#pragma once
// HttpManager: GET and form-POST requests polled once per frame on the main thread, with a
// result callback, a progress callback and an optional time-out.
//   HttpManager::SimplePost(url, form, [](const std::optional<std::string>& error, const auto& www) {
//     if (!error) Parse(www->text());          // error: the request's error text, or "TimeOut"
//   });
// The queue lives on the persistent object "HttpManager(Auto)", made on first use; requests still
// pending when it is destroyed are dropped (and their transfers aborted) without callbacks.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/platform/web_request.h"

namespace ZyPlugin::Http {

// `error` has no value on success.
using OnHttpResponse =
    std::function<void(const std::optional<std::string>& error, const std::shared_ptr<Engine::WebRequest>& request)>;
// The request's download progress, 0 to 1.
using OnProgress = std::function<void(float progress)>;

struct HttpRequest {
  std::shared_ptr<Engine::WebRequest> www;
  OnHttpResponse onDone;
  OnProgress onProgress;
  float AddTime = 0;  // real time since start-up when queued
  float TimeOut = 0;  // seconds; 0 or less: none
};

class HttpManager : public Engine::Behaviour {
 public:
  static constexpr float DEFAUT_TIMEOUT = 20;
  static constexpr const char* TIMEOUT_ERROR = "TimeOut";

  static HttpManager* ins();

  // Each starts its request at once. Callbacks may be null.
  // `options` go to the transfer (its connect and idle time-outs, headers).
  static void Get(std::string url, OnHttpResponse onResponse, OnProgress onProgress, float TimeOut,
                  Engine::WebRequestOptions options = {});
  static void Post(std::string url, const Engine::WebForm& form, OnHttpResponse onResponse, OnProgress onProgress,
                   float timeOut, Engine::WebRequestOptions options = {});
  static void SimpleGet(std::string url, OnHttpResponse onResponse, OnProgress onProgress = nullptr);
  static void SimplePost(std::string url, const Engine::WebForm& form, OnHttpResponse onResponse,
                         OnProgress onProgress = nullptr);

 protected:
  void Awake() override;
  void OnDestroy() override;
  void Update() override;

 private:
  static void Enqueue(std::shared_ptr<Engine::WebRequest> www, OnHttpResponse onDone, OnProgress onProgress,
                      float timeOut);
  HttpRequest Take(size_t index);
  static void Report(const HttpRequest& r, const std::optional<std::string>& error);
  static void ReportProgress(const HttpRequest& r);

  std::vector<HttpRequest> _reqests;
  static HttpManager* _ins;
};

}  // namespace ZyPlugin::Http
