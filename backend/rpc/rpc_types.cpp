#include "backend/rpc/rpc_types.h"

#include <stdexcept>

namespace ZyPlugin::RPC {
namespace {

std::vector<std::string> Split(const std::string& action) {
  std::vector<std::string> parts;
  size_t start = 0;
  while (true) {
    size_t dot = action.find('.', start);
    parts.push_back(action.substr(start, dot - start));
    if (dot == std::string::npos) break;
    start = dot + 1;
  }
  return parts;
}

}  // namespace

RPCReq::RPCReq(const JObject::Ptr& data) {
  ID = (*data)["ID"]->AsInt();
  Action = (*data)["A"]->AsString();
  Param = (*data)["P"]->GetObject();
  if (!Param) Param = JObject::New();
}

void RPCReq::Ret(std::optional<std::string> error, JToken::Ptr ret) {
  if (!OnResp) return;
  RPCResp resp(this, std::move(error), std::move(ret), nullptr);
  OnResp(resp);
}

JObject::Ptr RPCReq::ToJson() const {
  auto o = JObject::New();
  o->Set("T", OnResp ? "Req" : "Push");
  o->Set("ID", ID);
  o->Set("A", Action);
  if (Param) o->Set("P", Param);
  return o;
}

RPCResp::RPCResp(const RPCReq* req, const JObject::Ptr& data) : Req(req) {
  Error = (*data)["E"]->GetString();
  Ret = (*data)["P"];
  Extra = (*data)["EX"]->GetObject();
}

JObject::Ptr RPCResp::ToJson() const {
  auto o = JObject::New();
  o->Set("T", "Resp");
  if (Req) o->Set("ID", Req->ID);
  if (Error) o->Set("E", *Error);
  if (Ret && !Ret->IsNone()) o->Set("P", Ret);
  if (Extra) o->Set("EX", Extra);
  return o;
}

void RPCRouter::Register(const std::string& action, OnRPCReq cb) {
  auto parts = Split(action);
  if (parts.size() != 2) throw std::invalid_argument("RPC action should be Module.Method");
  Register(parts[0], parts[1], std::move(cb));
}

void RPCRouter::Register(const std::string& module, const std::string& method, OnRPCReq cb) {
  rpcMap[module][method] = std::move(cb);
}

void RPCRouter::Remove(const std::string& module) { rpcMap.erase(module); }

void RPCRouter::Remove(const std::string& module, const std::string& method) {
  if (auto it = rpcMap.find(module); it != rpcMap.end()) it->second.erase(method);
}

OnRPCReq RPCRouter::Get(const std::string& action) const {
  auto parts = Split(action);
  if (parts.size() != 2) return nullptr;
  auto m = rpcMap.find(parts[0]);
  if (m == rpcMap.end()) return nullptr;
  auto h = m->second.find(parts[1]);
  return h == m->second.end() ? nullptr : h->second;
}

}  // namespace ZyPlugin::RPC
