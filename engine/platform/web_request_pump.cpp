/*
 * Moves all running transfers on through one shared libcurl multi handle. A request joins with its
 * easy handle; each web-request phase then lets libcurl do the work that is ready, hands finished
 * requests their result code, and gives those still listed a progress and time-out update. The
 * shared state is built on first use, so libcurl's global setup comes before any transfer is
 * added.
 */
#include "engine/platform/web_request_pump.h"

#include <algorithm>
#include <vector>

#include "engine/core/player_loop.h"
#include "engine/platform/web_request.h"

namespace Engine {

struct PumpState {
  CURLM* multi = nullptr;
  std::vector<WebRequest*> running;
  Subscription hook;
};

namespace {

// Lives until the process ends: requests held by static objects may outlive any static here.
PumpState& State() {
  static PumpState* state = [] {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    auto* s = new PumpState;
    s->multi = curl_multi_init();
    s->hook = PlayerLoop::AddHook(Phase::WebRequests, [] { WebRequestPump::PumpAll(); });
    return s;
  }();
  return *state;
}

}  // namespace

void WebRequestPump::Init() { State(); }

void WebRequestPump::Add(WebRequest* request, CURL* easy) {
  PumpState& s = State();
  s.running.push_back(request);
  curl_multi_add_handle(s.multi, easy);
}

void WebRequestPump::Remove(WebRequest* request, CURL* easy) {
  PumpState& s = State();
  curl_multi_remove_handle(s.multi, easy);
  s.running.erase(std::remove(s.running.begin(), s.running.end(), request), s.running.end());
}

// Nothing here runs code outside this layer, so no request can be freed mid-pump.
void WebRequestPump::PumpAll() {
  PumpState& s = State();
  if (s.running.empty()) return;
  // Read once, so all requests in this pass are judged against the same time.
  double now = WebRequest::ClockNow();
  int stillRunning = 0;
  curl_multi_perform(s.multi, &stillRunning);
  int left = 0;
  while (CURLMsg* msg = curl_multi_info_read(s.multi, &left)) {
    if (msg->msg != CURLMSG_DONE) continue;
    WebRequest* request = nullptr;
    curl_easy_getinfo(msg->easy_handle, CURLINFO_PRIVATE, &request);
    request->Finish(msg->data.result);
  }
  // Remove erases from running, so the loop walks a copy that stays valid if an Update ends its
  // request.
  std::vector<WebRequest*> snapshot = s.running;
  for (WebRequest* r : snapshot) r->Update(now);
}

void WebRequestPump::WaitForActivity(std::chrono::milliseconds limit) {
  PumpState& s = State();
  if (s.running.empty()) return;
  // curl_multi_poll, unlike curl_multi_wait, also sleeps when libcurl has no socket to watch yet,
  // so callers don't spin.
  curl_multi_poll(s.multi, nullptr, 0, static_cast<int>(limit.count()), nullptr);
}

}  // namespace Engine
