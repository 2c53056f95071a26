#pragma once
// The JSON RPC records: a request or push (RPCReq), its response (RPCResp) and the router of
// the server's requests by "Module.Method".
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "foundation/json/j_object.h"

namespace ZyPlugin::RPC {

using Data::Json::JObject;
using Data::Json::JToken;

struct RPCReq;
struct RPCResp;
// A handler that answers later keeps a copy of the request and calls RetSuccess/RetError on it.
using OnRPCReq = std::function<void(RPCReq& req)>;
using OnRPCResp = std::function<void(RPCResp& resp)>;

struct RPCReq {
  int ID = 0;
  std::string Action;
  JObject::Ptr Param;
  OnRPCResp OnResp;  // empty for a push
  float StartTime = 0;

  RPCReq(int id, std::string action, JObject::Ptr param) : ID(id), Action(std::move(action)), Param(std::move(param)) {}
  // A received "Req" or "Push": "ID" and "A" required (JsonException otherwise), "P" an object.
  explicit RPCReq(const JObject::Ptr& data);

  bool NeedResp() const { return static_cast<bool>(OnResp); }
  void RetSuccess(JToken::Ptr ret) { Ret(std::nullopt, std::move(ret)); }
  void RetError(std::string error, JToken::Ptr ret) { Ret(std::move(error), std::move(ret)); }
  // Nothing for a push.
  void Ret(std::optional<std::string> error, JToken::Ptr ret);
  JObject::Ptr ToJson() const;
};

struct RPCResp {
  const RPCReq* Req = nullptr;
  std::optional<std::string> Error;
  JToken::Ptr Ret;
  JObject::Ptr Extra;
  bool IsNetErr = false;

  RPCResp(const RPCReq* req, std::optional<std::string> error, JToken::Ptr param, JObject::Ptr extra)
      : Req(req), Error(std::move(error)), Ret(std::move(param)), Extra(std::move(extra)) {}
  RPCResp(const RPCReq* req, const JObject::Ptr& data);

  bool Success() const { return !Error.has_value(); }
  JObject::Ptr ToJson() const;
};

// A class whose methods serve requests declares its table:
//   struct Room { void Join(RPCReq& r); static RPCHandlers<Room> Handlers() { return {{"Join", &Room::Join}}; } };
//   router.Register("Room", room);      // registers Room.Join bound to `room`
template <class T>
using RPCHandlers = std::vector<std::pair<std::string, void (T::*)(RPCReq&)>>;

class RPCRouter {
 public:
  std::map<std::string, std::map<std::string, OnRPCReq>> rpcMap;

  // Throws std::invalid_argument "RPC action should be Module.Method" unless `action` has one dot.
  void Register(const std::string& action, OnRPCReq cb);
  void Register(const std::string& module, const std::string& method, OnRPCReq cb);
  template <class T>
  void Register(const std::string& module, T& obj) {
    for (const auto& [method, fn] : T::Handlers()) Register(module, method, [&obj, fn](RPCReq& r) { (obj.*fn)(r); });
  }
  void Remove(const std::string& module);
  void Remove(const std::string& module, const std::string& method);
  void RemoveAll() { rpcMap.clear(); }
  // Empty when not found.
  OnRPCReq Get(const std::string& action) const;
};

}  // namespace ZyPlugin::RPC
