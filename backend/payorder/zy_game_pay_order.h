#pragma once
// ZyGamePayOrder: one purchasable product as the game-service backend describes it, and the
// three backend calls around a purchase.
//   ZyGamePayOrder::GetOrderList([](std::vector<ZyGamePayOrder::Ptr> list) { ... }, offlineText);
//   order->StartPay(1, otherInfo, payFunc, [](const JObject::Ptr& outcome) { /* null: failed */ });
//   ZyGamePayOrder::GetPayResult([](const JArray::Ptr& goods) { /* null: failed */ });
// Every call answers exactly once: a failed request, a malformed reply or a call before the
// game-service client's first Init answers the failure value (an empty list, null).
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/json/json.h"

namespace ZyPlugin::ZyGameCenter {

using Data::Json::JArray;
using Data::Json::JObject;

using PayCallback = std::function<void(const JObject::Ptr&)>;
// The platform payment: handed the pay data, it calls `cb` with the outcome, or null on failure.
using NativePayFunc = std::function<void(const JObject::Ptr& data, PayCallback cb)>;

class ZyGamePayOrder : public Data::Json::IToJson {
 public:
  using Ptr = std::shared_ptr<ZyGamePayOrder>;
  using ListCallback = std::function<void(std::vector<Ptr>)>;
  using ResultCallback = std::function<void(const JArray::Ptr&)>;

  // The most goods one pay-result answer may hold; a larger one is refused as damaged.
  static constexpr int64_t MAX_RESULT_GOODS = 10000;

  // From a product object; raises JInvalidTypeException when a required member is missing or
  // of another kind.
  explicit ZyGamePayOrder(const JObject::Ptr& data);

  int ID = 0;
  std::string Name;
  JArray::Ptr Payload;
  JObject::Ptr Info;
  float UsPrice = 0;
  float CnPrice = 0;
  int OrderIndex = 0;
  std::string StoreID;
  bool isOffine = false;

  // A non-empty `offineIAP` is the offline list, answered before this returns (a text that does
  // not parse as an array is an empty list; a malformed element raises to the caller);
  // otherwise the backend's list.
  static void GetOrderList(ListCallback cb, const std::optional<std::string>& offineIAP);
  // `otherInfo` carries "productType", "desc" and "payType".
  void StartPay(int count, const JObject::Ptr& otherInfo, NativePayFunc nativePayFunc, PayCallback cb) const;
  static void GetPayResult(ResultCallback cb);

  JObject::Ptr ToJson() const override;
  // What the pay function is handed; `order` is the created order of an online product.
  JObject::Ptr PayData(int count, const JObject::Ptr& otherInfo, const JObject::Ptr& order) const;
};

}  // namespace ZyPlugin::ZyGameCenter
