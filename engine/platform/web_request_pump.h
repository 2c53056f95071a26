#pragma once
// The libcurl multi handle behind every running WebRequest, pumped in the frame loop's
// web-request phase. Main thread only; used by web_request.cpp.
#include <curl/curl.h>

#include <chrono>

namespace Engine {

class WebRequest;

class WebRequestPump {
 public:
  // Call before any other curl use.
  static void Init();
  static void Add(WebRequest* request, CURL* easy);
  static void Remove(WebRequest* request, CURL* easy);
  static void PumpAll();
  static void WaitForActivity(std::chrono::milliseconds limit);
};

}  // namespace Engine
