#include "backend/rpc/ws_client.h"

#include <cmath>
#include <exception>

#include "backend/rpc/ws_socket.h"
#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/core/registry.h"
#include "engine/core/time.h"
#include "foundation/crypto/aes_util.h"
#include "foundation/json/json_exception.h"

ENGINE_REGISTER(ZyPlugin::RPC::WsClient, "WsClient", Engine::Behaviour) {}

namespace ZyPlugin::RPC {

void WsClient::HandOff::Post(Step step) {
  {
    std::lock_guard lock(mutex);
    steps.push_back(std::move(step));
  }
  Engine::HandOffSignal::Notify();
}

WsClient* WsClient::Create() {
  Engine::GameObject* go = Engine::GameObject::Create("WsClient");
  return go->AddComponent<WsClient>();
}

void WsClient::Awake() {
  Engine::Object::DontDestroyOnLoad(gameObject());
  source_ = std::make_unique<Engine::HandOffSignal::Source>();
}

float WsClient::Now() const { return Engine::Time::realtimeSinceStartup(); }

void WsClient::Log(const std::string& text) const {
  if (WriteLog) Engine::Debug::Log(text);
}

bool WsClient::IsConnected() const { return socket && socket->IsOpen(); }

WsClient::ReqPtr WsClient::NewReq(const std::string& action, JObject::Ptr param, OnRPCResp cb) {
  auto req = std::make_shared<RPCReq>(++nowReqID, action, std::move(param));
  req->OnResp = std::move(cb);
  return req;
}

void WsClient::Req(const std::string& action, JObject::Ptr param, OnRPCResp cb) {
  reqQueue.push_back(NewReq(action, std::move(param), cb ? std::move(cb) : [](RPCResp&) {}));
  CheckToSend();
}

void WsClient::ReqNow(const std::string& action, JObject::Ptr param, OnRPCResp cb) {
  Send(NewReq(action, std::move(param), cb ? std::move(cb) : [](RPCResp&) {}));
}

void WsClient::Push(const std::string& action, JObject::Ptr param) {
  reqQueue.push_back(NewReq(action, std::move(param), nullptr));
  CheckToSend();
}

void WsClient::PushNow(const std::string& action, JObject::Ptr param) { Send(NewReq(action, std::move(param), nullptr)); }

void WsClient::Send(const ReqPtr& req) {
  if (req->NeedResp()) {
    req->StartTime = Now();
    sendingReq[req->ID] = {req, conn_};
  }
  if (IsConnected()) {
    if (WriteLog && !req->NeedResp())
      Engine::Debug::Log("[WS] >> " + req->Action + " P:" + (req->Param ? req->Param->ToString() : "null"));
    SendJson(req->ToJson());
    return;
  }
  InvokeResp(req, ERR_OFFLINE);
  // A switched-off or destroyed client answers without coming back to life.
  if (!destroyed_ && !off_) Connect();
}

void WsClient::SendJson(const JObject::Ptr& obj) {
  if (!IsConnected()) return;
  std::string text = obj->ToString();
  if (!EncryptKey.empty() && !EncryptIV.empty()) text = Security::AESUtil::Encrypt(text, EncryptKey, EncryptIV);
  socket->Send(std::move(text));
}

// A loop, not recursion: every failed send delivers and asks again.
void WsClient::CheckToSend() {
  if (inCheck_) {
    checkAgain_ = true;
    return;
  }
  inCheck_ = true;
  do {
    checkAgain_ = false;
    while (sendingReq.empty() && !reqQueue.empty()) {
      ReqPtr req = reqQueue.front();
      reqQueue.pop_front();
      Send(req);
      if (req->NeedResp()) break;
    }
  } while (checkAgain_);
  inCheck_ = false;
}

void WsClient::InvokeResp(const ReqPtr& req, const std::string& error) {
  RPCResp resp(req.get(), error, nullptr, nullptr);
  resp.IsNetErr = true;
  InvokeResp(req, resp);
}

void WsClient::InvokeResp(const ReqPtr& req, RPCResp& resp) {
  sendingReq.erase(req->ID);
  if (!req->OnResp) return;
  if (WriteLog) {
    std::string line = "[WS] >> " + req->Action + " P:" + (req->Param ? req->Param->ToString() : "null") +
                       " -> E:" + resp.Error.value_or("") + " R:" + (resp.Ret ? resp.Ret->ToString() : "");
    if (resp.Success()) Engine::Debug::Log(line);
    else Engine::Debug::LogError(line);
  }
  try {
    req->OnResp(resp);
  } catch (const std::exception& e) {
    Engine::Debug::LogError(std::string("RPC回调发生异常") + e.what());
  } catch (...) {
    Engine::Debug::LogError("RPC回调发生异常");
  }
  CheckToSend();
}

void WsClient::Connect() {
  if (socket || destroyed_) return;
  reconnectAt_.reset();
  auto url = WsUrl::Parse(URL);
  if (!url) {
    Engine::Debug::LogError("[WS] URL错误:" + URL);
    SetEnabled(false);
    return;
  }
  connTry += 1;
  if (!enabled()) SetEnabled(true);
  int conn = conn_ = ++lastConn_;
  openedAt_ = 0;
  std::weak_ptr<HandOff> handOff = handOff_;
  auto post = [handOff](Step step) {
    if (auto h = handOff.lock()) h->Post(std::move(step));
  };
  socket = WsSocket::Open(*url, {
                                    .onOpen = [post, conn] { post({Step::Kind::Open, conn, {}}); },
                                    .onMessage = [post, conn](std::string text) {
                                      post({Step::Kind::Message, conn, std::move(text)});
                                    },
                                    .onClose = [post, conn] { post({Step::Kind::Closed, conn, {}}); },
                                });
}

void WsClient::Close() {
  if (!socket) return;
  socket->Close();
  socket.reset();
  handOff_->Post({Step::Kind::CloseHandling, conn_, {}});
  conn_ = 0;
}

void WsClient::Drain() {
  while (true) {
    Step step;
    {
      std::lock_guard lock(handOff_->mutex);
      if (handOff_->steps.empty()) return;
      step = std::move(handOff_->steps.front());
      handOff_->steps.pop_front();
    }
    try {
      RunStep(step);
    } catch (const std::exception& e) {
      Engine::Debug::LogException(e);
    }
  }
}

void WsClient::RunStep(const Step& step) {
  if (step.kind == Step::Kind::CloseHandling) return CloseHandling(step.conn);
  if (step.conn != conn_) return;  // from a connection already closed
  switch (step.kind) {
    case Step::Kind::Open:
      return OnOpened();
    case Step::Kind::Message:
      return OnMessage(step.text);
    case Step::Kind::Closed:
      socket.reset();
      conn_ = 0;
      return CloseHandling(step.conn);
    default:
      return;
  }
}

void WsClient::OnOpened() {
  Log("[WS] 已连接到服务器");
  connTry = 0;
  openedAt_ = Now();
  OnConnected.Invoke();
}

void WsClient::OnMessage(const std::string& frame) {
  lastRecv = Now();
  std::string text = frame;
  bool encrypted = !EncryptKey.empty() && !EncryptIV.empty();
  JObject::Ptr data;
  try {
    if (encrypted) text = Security::AESUtil::Decrypt(frame, EncryptKey, EncryptIV);
    data = JObject::Parse(text);
  } catch (const std::exception& e) {
    // The frame's text only with WriteLog: it may carry what the peers keep private.
    Engine::Debug::LogError("[WS] 收到数据格式异常：" + std::to_string(frame.size()) + " bytes, " + e.what());
    if (WriteLog) Engine::Debug::Log("[WS] " + text);
    return;
  }
  if (!data) {
    Engine::Debug::LogError("[WS] 收到数据格式异常：" + std::to_string(frame.size()) + " bytes, not an object");
    if (WriteLog) Engine::Debug::Log("[WS] " + text);
    return;
  }
  try {
    Receive(data);
  } catch (const Data::Json::JsonException& e) {
    Engine::Debug::LogError("[WS] 收到数据格式异常：" + std::to_string(frame.size()) + " bytes, " + e.what());
    if (WriteLog) Engine::Debug::Log("[WS] " + text);
  }
}

void WsClient::Receive(const JObject::Ptr& data) {
  const std::string& type = (*data)["T"]->AsString();
  if (type == "Ping") {
    auto pong = JObject::New();
    pong->Set("T", "Pong");
    pong->Set("P", (*data)["P"]->Copy());
    SendJson(pong);
  } else if (type == "Pong") {
    Ping = int(std::llround(double(Now()) * 1000) - (*data)["P"]->AsLong());
  } else if (type == "Req" || type == "Push") {
    Serve(data, type == "Req");
  } else if (type == "Resp") {
    int id = (*data)["ID"]->AsInt();
    auto it = sendingReq.find(id);
    if (it == sendingReq.end()) {
      Engine::Debug::LogError("收到未知请求ID " + std::to_string(id) + " 的回复");
      return;
    }
    ReqPtr req = it->second.req;
    RPCResp resp(req.get(), data);
    InvokeResp(req, resp);
  } else if (type == "Kill") {
    auto reason = (*data)["R"]->GetString();
    Log("服务器要求断开连接：" + reason.value_or(""));
    OnServerKill.Invoke(reason);
    Close();
  }
}

void WsClient::Serve(const JObject::Ptr& data, bool needResp) {
  RPCReq req(data);
  if (needResp) {
    Engine::Ref<WsClient> self = this;
    int conn = conn_;
    req.OnResp = [self, conn](RPCResp& resp) {
      if (!self || self->conn_ != conn) return;  // the asking connection is gone
      if (self->WriteLog) {
        std::string line = "[WS] << " + resp.Req->Action + " P:" + resp.Req->Param->ToString() +
                           " -> E:" + resp.Error.value_or("") + " R:" + (resp.Ret ? resp.Ret->ToString() : "");
        if (resp.Success()) Engine::Debug::Log(line);
        else Engine::Debug::LogError(line);
      }
      self->SendJson(resp.ToJson());
    };
  } else {
    Log("[WS] << " + req.Action + " P:" + req.Param->ToString());
  }
  OnRPCReq handler = Router.Get(req.Action);
  if (!handler) {
    req.RetError("RPC请求不支持", nullptr);
    return;
  }
  try {
    handler(req);
  } catch (const std::exception& e) {
    Engine::Debug::LogError(std::string("RPC处理发生异常") + e.what());
  } catch (...) {
    Engine::Debug::LogError("RPC处理发生异常");
  }
}

void WsClient::CloseHandling(int conn) {
  Log(lastRecv > 0 ? "[WS] 连接已断开" : "[WS] 连接失败");
  lastPing = 0;
  lastRecv = 0;
  openedAt_ = 0;
  FailAll(conn, ERR_OFFLINE);
  OnClosed.Invoke();
  if (!destroyed_ && !off_ && AutoReconnect && !socket)
    reconnectAt_ = Now() + float(connTry < RECON_TRY ? RECON_INTERVAL : RECON_INTERVAL2);
}

void WsClient::FailAll(int conn, const std::string& error) {
  std::vector<ReqPtr> failing;
  for (const auto& [id, s] : sendingReq)
    if (conn == -1 || s.conn == conn) failing.push_back(s.req);
  for (const auto& req : failing) InvokeResp(req, error);
}

void WsClient::Update() {
  Drain();
  float now = Now();
  if (reconnectAt_ && now >= *reconnectAt_) {
    reconnectAt_.reset();
    Connect();
  }
  if (!IsConnected() || openedAt_ == 0) return;
  // Counted from the open too, so a connection silent from the start also times out.
  float since = std::max(lastRecv, openedAt_);
  if (now - since >= PING_TIMEOUT) {
    Engine::Debug::LogError("[WS] 心跳超时，连接断开");
    Close();
    return;
  }
  if (AutoPing && now - lastPing >= PING_INTERVAL) {
    lastPing = now;
    auto ping = JObject::New();
    ping->Set("T", "Ping");
    ping->Set("P", int64_t(std::llround(double(now) * 1000)));
    SendJson(ping);
  }
  std::vector<ReqPtr> late;
  for (const auto& [id, s] : sendingReq)
    if (now - s.req->StartTime >= REQ_TIMEOUT) late.push_back(s.req);
  for (const auto& req : late) InvokeResp(req, ERR_TIMEOUT);
}

void WsClient::OnEnable() { off_ = false; }

// Switched off or destroyed it never drains again, so whatever waits is answered here.
void WsClient::ShutDown() {
  off_ = true;
  reconnectAt_.reset();
  connTry = 0;
  Close();
  FailAll(-1, ERR_OFFLINE);
  while (!reqQueue.empty()) {
    ReqPtr req = reqQueue.front();
    reqQueue.pop_front();
    if (req->NeedResp()) InvokeResp(req, ERR_OFFLINE);
  }
}

void WsClient::OnDisable() { ShutDown(); }

void WsClient::OnDestroy() {
  destroyed_ = true;
  ShutDown();
  source_.reset();
}

}  // namespace ZyPlugin::RPC
