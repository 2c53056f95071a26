#include "client/native_delegate.h"

#include "client/client.h"
#include "engine/core/debug.h"

namespace GameClient {
namespace {

using ZyPlugin::Data::Json::JObject;

JObject::Ptr ParseAnswer(std::string_view content) { return JObject::OptParse(content, nullptr); }

}  // namespace

int NativeDelegate::WrapCallback(NativeCallback cb) {
  if (!cb) return -1;
  cbList[++cbID] = std::move(cb);
  return cbID;
}

void NativeDelegate::OnCallback(int id, std::string_view content) {
  auto it = cbList.find(id);
  if (it == cbList.end()) return;
  NativeCallback cb = std::move(it->second);
  cbList.erase(it);
  Client* host = Client::Ins();
  if (!host) {
    Engine::Debug::LogWarning("[Native] no client host: the answer to callback " + std::to_string(id) + " is dropped");
    return;
  }
  host->StartCoroutine(OnDelayCallback(std::move(cb), std::string(content)));
}

Engine::Routine NativeDelegate::OnDelayCallback(NativeCallback cb, std::string content) {
  co_await Engine::NextFrame{};
  cb(ParseAnswer(content));
}

void NativeDelegate::OnEvent(const std::string& evt, std::string_view content) {
  auto it = evtList.find(evt);
  if (it == evtList.end() || it->second.empty()) return;
  // Handlers may register or remove handlers; this event goes to the ones registered now.
  std::vector<NativeHandler> handlers = it->second;
  JObject::Ptr payload = ParseAnswer(content);
  for (const auto& handler : handlers) handler(payload);
}

void NativeDelegate::RegisterEvent(const std::string& evt, NativeHandler cb) { evtList[evt].push_back(std::move(cb)); }

void NativeDelegate::RemoveEvent(const std::string& evt, const NativeHandler& cb) {
  if (auto it = evtList.find(evt); it != evtList.end()) RemoveLast(it->second, cb);
}

}  // namespace GameClient
