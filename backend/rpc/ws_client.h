#pragma once
// WsClient: a JSON RPC client over one WebSocket (ws:// or wss://), on the persistent object
// "WsClient". Requests wait for their "Resp"; pushes do not; the server's own requests go to
// the Router. It pings, drops a connection silent for 30 s, fails requests waiting 30 s and
// reconnects. Socket events only append to a locked hand-off queue drained once per frame, each
// step tagged with its connection so a closed connection's late steps are dropped.
//   WsClient* c = WsClient::Create();
//   c->URL = "wss://host/rpc"; c->AutoReconnect = true; c->Connect();
//   c->Req("Room.Join", JObject::New({{"id", 3}}), [](RPCResp& r) { if (r.Success()) ...; });
#include <deque>
#include <list>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "backend/rpc/rpc_types.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/platform/hand_off.h"

namespace ZyPlugin::RPC {

class WsSocket;

class WsClient : public Engine::Behaviour {
 public:
  static constexpr const char* ERR_OFFLINE = "与服务器的连接已断开";
  static constexpr const char* ERR_TIMEOUT = "请求超时";
  static constexpr int PING_INTERVAL = 1, PING_TIMEOUT = 30, REQ_TIMEOUT = 30, RECON_INTERVAL = 1, RECON_TRY = 30,
                       RECON_INTERVAL2 = 30;

  std::string URL;
  std::string EncryptKey, EncryptIV;
  bool AutoReconnect = false;
  bool AutoPing = false;
  bool WriteLog = false;
  RPCRouter Router;
  Engine::Event<> OnConnected;
  Engine::Event<> OnClosed;
  Engine::Event<std::optional<std::string>> OnServerKill;
  int Ping = 0;

  static WsClient* Create();

  void Connect();
  void Close();
  bool IsConnected() const;
  void Req(const std::string& action, JObject::Ptr param, OnRPCResp cb);
  void ReqNow(const std::string& action, JObject::Ptr param, OnRPCResp cb);
  void Push(const std::string& action, JObject::Ptr param);
  void PushNow(const std::string& action, JObject::Ptr param);

  // Connection attempts since the last open.
  int connTry = 0;

  // A socket event on its way to the main thread.
  struct Step {
    enum class Kind { Open, Message, Closed, CloseHandling } kind;
    int conn;
    std::string text;
  };
  struct HandOff {
    std::mutex mutex;
    std::deque<Step> steps;
    void Post(Step step);
  };

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void Update() override;

 private:
  using ReqPtr = std::shared_ptr<RPCReq>;
  ReqPtr NewReq(const std::string& action, JObject::Ptr param, OnRPCResp cb);
  void Send(const ReqPtr& req);
  void SendJson(const JObject::Ptr& obj);
  void CheckToSend();
  void InvokeResp(const ReqPtr& req, const std::string& error);
  void InvokeResp(const ReqPtr& req, RPCResp& resp);
  void Drain();
  void RunStep(const Step& step);
  void OnOpened();
  void OnMessage(const std::string& text);
  void Receive(const JObject::Ptr& data);
  void Serve(const JObject::Ptr& data, bool needResp);
  void CloseHandling(int conn);
  // conn -1: every request waiting.
  void FailAll(int conn, const std::string& error);
  void ShutDown();
  float Now() const;
  void Log(const std::string& text) const;

  std::shared_ptr<HandOff> handOff_ = std::make_shared<HandOff>();
  std::unique_ptr<Engine::HandOffSignal::Source> source_;  // lets waiting frame loops wake for steps
  std::list<ReqPtr> reqQueue;
  struct Sending {
    ReqPtr req;
    int conn;
  };
  std::map<int, Sending> sendingReq;
  std::shared_ptr<WsSocket> socket;
  int conn_ = 0;      // the current socket's connection number; 0 without one
  int lastConn_ = 0;  // numbers given out
  int nowReqID = 0;
  float lastPing = 0, lastRecv = 0, openedAt_ = 0;
  std::optional<float> reconnectAt_;
  bool inCheck_ = false, checkAgain_ = false;
  bool destroyed_ = false;
  bool off_ = false;  // switched off: answers come at once and nothing reconnects
};

}  // namespace ZyPlugin::RPC
