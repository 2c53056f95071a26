#include "backend/payorder/zy_game_pay_order.h"

#include <exception>
#include <utility>

#include "backend/gamecenter/zy_game_center.h"
#include "engine/core/debug.h"

namespace ZyPlugin::ZyGameCenter {
namespace {

using Data::Json::JToken;

void LogFailure(const std::string& action, const std::string& why) {
  Engine::Debug::LogError("[ZyGamePayOrder] " + action + ": " + why);
}

// The identity every action starts with; null (with a log) before the client's first Init.
JObject::Ptr Identity(const std::string& action) {
  ZyGameConfig* config = ZyGameCenter::AppConfig();
  if (!config) {
    LogFailure(action, "the game-service client is not initialised");
    return nullptr;
  }
  return JObject::New({{"appId", config->AppID()},
                       {"pkgType", config->PkgType()},
                       {"udid", config->UDID()},
                       {"uid", ZyGameCenter::CurUid()}});
}

std::vector<ZyGamePayOrder::Ptr> OrdersOf(const JArray& items, bool offline) {
  std::vector<ZyGamePayOrder::Ptr> list;
  for (const auto& item : items) {
    list.push_back(std::make_shared<ZyGamePayOrder>(item->AsObject()));
    list.back()->isOffine = offline;
  }
  return list;
}

// The goods of the results, each payload repeated by its count; null past MAX_RESULT_GOODS.
JArray::Ptr GoodsOf(const JArray& results) {
  struct Result {
    JArray::Ptr payload;
    int count;
  };
  std::vector<Result> read;
  int64_t total = 0;
  for (const auto& item : results) {
    auto result = item->AsObject();
    Result r{(*result)["payload"]->AsArray(), (*result)["count"]->AsInt()};
    if (r.count < 1) continue;
    total += static_cast<int64_t>(r.count) * r.payload->Count();
    if (total > ZyGamePayOrder::MAX_RESULT_GOODS) {
      LogFailure("Order.GetPayResult", "more than " + std::to_string(ZyGamePayOrder::MAX_RESULT_GOODS) + " goods");
      return nullptr;
    }
    read.push_back(std::move(r));
  }
  auto goods = JArray::New();
  for (const Result& r : read)
    for (int i = 0; i < r.count; ++i)
      for (const auto& item : *r.payload) goods->Add(item->Copy());
  return goods;
}

}  // namespace

ZyGamePayOrder::ZyGamePayOrder(const JObject::Ptr& data)
    : ID((*data)["id"]->AsInt()),
      Name((*data)["name"]->AsString()),
      Payload((*data)["payload"]->AsArray()),
      Info((*data)["info"]->AsObject()),
      UsPrice((*data)["usPrice"]->AsFloat()),
      CnPrice((*data)["cnPrice"]->AsFloat()),
      OrderIndex((*data)["order"]->AsInt()),
      StoreID((*data)["googlePlayID"]->OptString()) {}

void ZyGamePayOrder::GetOrderList(ListCallback cb, const std::optional<std::string>& offineIAP) {
  if (offineIAP && !offineIAP->empty()) {
    auto items = JArray::OptParse(*offineIAP);
    cb(OrdersOf(*items, true));
    return;
  }
  const std::string action = "Order.GetList";
  auto p = Identity(action);
  if (!p) {
    cb({});
    return;
  }
  ZyGameCenter::RequestAPI(action, p, [action, cb = std::move(cb)](auto&, auto&, const JToken::Ptr& ret) {
    std::vector<Ptr> list;
    if (ret) {
      try {
        if (auto items = ret->GetArray()) list = OrdersOf(*items, false);
      } catch (const std::exception& e) {
        LogFailure(action, std::string("malformed reply: ") + e.what());
      }
    }
    cb(std::move(list));
  });
}

void ZyGamePayOrder::StartPay(int count, const JObject::Ptr& otherInfo, NativePayFunc nativePayFunc,
                              PayCallback cb) const {
  if (isOffine) {
    nativePayFunc(PayData(count, otherInfo, nullptr), std::move(cb));
    return;
  }
  const std::string action = "Order.CreateOrder";
  auto p = Identity(action);
  if (!p) {
    cb(nullptr);
    return;
  }
  auto info = otherInfo ? otherInfo : JObject::New();
  p->Set("id", ID);
  p->Set("count", count);
  p->Set("payType", (*info)["payType"]->OptString());
  ZyGameCenter::RequestAPI(action, p,
                           [self = *this, action, count, info, pay = std::move(nativePayFunc), cb = std::move(cb)](
                               auto&, auto&, const JToken::Ptr& ret) {
                             JObject::Ptr data;
                             if (auto order = ret ? ret->GetObject() : nullptr) {
                               try {
                                 data = self.PayData(count, info, order);
                               } catch (const std::exception& e) {
                                 LogFailure(action, std::string("malformed reply: ") + e.what());
                               }
                             }
                             if (data) pay(data, cb);
                             else cb(nullptr);
                           });
}

void ZyGamePayOrder::GetPayResult(ResultCallback cb) {
  const std::string action = "Order.GetPayResult";
  auto p = Identity(action);
  if (!p) {
    cb(nullptr);
    return;
  }
  ZyGameCenter::RequestAPI(action, p, [action, cb = std::move(cb)](auto&, auto&, const JToken::Ptr& ret) {
    JArray::Ptr goods;
    if (auto results = ret ? ret->GetArray() : nullptr) {
      try {
        goods = GoodsOf(*results);
      } catch (const std::exception& e) {
        LogFailure(action, std::string("malformed reply: ") + e.what());
      }
    }
    cb(goods);
  });
}

JObject::Ptr ZyGamePayOrder::ToJson() const {
  return JObject::New({{"id", ID},
                       {"name", Name},
                       {"storeID", StoreID},
                       {"uid", ZyGameCenter::CurUid()},
                       {"usPrice", UsPrice},
                       {"cnPrice", CnPrice}});
}

JObject::Ptr ZyGamePayOrder::PayData(int count, const JObject::Ptr& otherInfo, const JObject::Ptr& order) const {
  auto info = otherInfo ? otherInfo : JObject::New();
  auto data = JObject::New({{"id", ID}, {"name", Name}, {"storeID", StoreID}, {"uid", ZyGameCenter::CurUid()}});
  if (order) {
    data->Set("usPrice", (*order)["usPrice"]->AsFloat());
    data->Set("cnPrice", (*order)["cnPrice"]->AsFloat());
    data->Set("orderId", (*order)["orderId"]->AsString());
  } else {
    data->Set("usPrice", UsPrice);
    data->Set("cnPrice", CnPrice);
  }
  data->Set("count", count);
  data->Set("desc", (*info)["desc"]->OptString());
  data->Set("type", (*info)["productType"]->OptInt(0));
  if (order) data->Set("ext", (*order)["ext"]->OptObject());
  return data;
}

}  // namespace ZyPlugin::ZyGameCenter
