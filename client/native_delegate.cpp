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
  if (it == evtList.end() || !it->second.HasListeners()) return;  // nothing to parse for
  it->second.Invoke(ParseAnswer(content));
}

void NativeDelegate::RegisterEvent(const std::string& evt, NativeHandler cb) {
  evtList.try_emplace(evt, Engine::OnListenerThrow::EndDispatch).first->second.Add(std::move(cb));
}

void NativeDelegate::RemoveEvent(const std::string& evt, const NativeHandler& cb) {
  if (auto it = evtList.find(evt); it != evtList.end()) it->second.Remove(cb);
}

}  // namespace GameClient
