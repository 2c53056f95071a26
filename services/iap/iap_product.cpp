/*
 * Builds a product from its pay order and runs purchase, restore and subscription check through
 * the native bridge. A purchase hands the bridge call to StartPay as its store step, and Delivered
 * then chooses the goods to answer with. Store answers pass through Succeeded, so a missing answer
 * and a refusal take the same path. Each request holds a shared pointer to its product until it is
 * answered.
 */
#include "services/iap/iap_product.h"

#include <utility>

#include "client/client.h"
#include "client/native_module.h"
#include "engine/core/debug.h"
#include "foundation/localization/localization.h"
#include "services/iap/iap_module.h"

namespace GameClient {
namespace {

using ZyPlugin::Data::Json::JObject;
using ZyPlugin::Data::Json::JToken;

NativeModule* Bridge() {
  Client* host = Client::Ins();
  if (host && host->Native) return host->Native;
  Engine::Debug::LogError("[IAP]: there is no bridge module");
  return nullptr;
}

// An answer that says failure outright counts as no answer.
JObject::Ptr Succeeded(const JObject::Ptr& answer) {
  if (!answer) return nullptr;
  auto status = (*answer)["Status"];
  // Only a boolean false refuses. An answer without "Status", such as {"IsAvailable":true},
  // passes.
  if (status->IsBool() && !status->AsBool()) return nullptr;
  return answer;
}

std::string PayType() {
  Client* host = Client::Ins();
  return host && host->Config ? host->Config->TypeName : ClientConfig().TypeName;
}

}  // namespace

IAPProduct::IAPProduct(ZyGamePayOrder::Ptr info) : PayOrder(std::move(info)) {
  // The fields keep their defaults, and Goods and OtherInfo stay null.
  if (!PayOrder) return;
  const JObject& extra = *PayOrder->Info;
  ID = PayOrder->ID;
  Name = extra["name"]->OptString();
  Desc = extra["desc"]->OptString();
  ImgName = extra["img"]->OptString();
  // Unreadable kinds fall back: "2" gives Subscription, "many" gives Consumable.
  Type = extra["type"]->OptEnum(IAPProductType::Consumable);
  PType = extra["ptype"]->OptEnum(ProductEnum::Coin);
  Goods = PayOrder->Payload;
  CNPrice = PayOrder->CnPrice;
  USPrice = PayOrder->UsPrice;
  OrderIndex = PayOrder->OrderIndex;
  StoreID = PayOrder->StoreID;
  // Has to follow the lines that set Type and Desc, since it copies both.
  OtherInfo = JObject::New({{"productType", static_cast<int>(Type)}, {"desc", Desc}, {"payType", PayType()}});
}

std::string IAPProduct::LocalPrice() const {
  using ZyPlugin::Localization::LanguageEnum;
  // Chinese prices carry the fullwidth yuan sign, U+FFE5.
  bool chinese = ZyPlugin::Localization::Localization::Language() == LanguageEnum::zh;
  // JToken writes the number in the current culture, so 0.99 becomes "$0,99" in German.
  std::string price =
      chinese ? "\xEF\xBF\xA5" + JToken::Create(CNPrice)->ToString() : "$" + JToken::Create(USPrice)->ToString();
  Client* host = Client::Ins();
  if (!host || !host->Config) return price;
  if (auto prices = (*host->Config)["IAPPrice"]->GetObject()) {
    if (auto text = (*prices)[StoreID]; text->IsValid()) return text->OptString(price);
  }
  return price;
}

void IAPProduct::Consumable(GoodsCallback callback, bool isOnline) {
  if (!PayOrder) {
    if (callback) callback(nullptr);
    return;
  }
  // Without a bridge the store step still answers null; otherwise the purchase would stay
  // unanswered.
  auto pay = [](const JObject::Ptr& data, ZyPlugin::ZyGameCenter::PayCallback cb) {
    if (NativeModule* bridge = Bridge()) bridge->Order(data, std::move(cb));
    else cb(nullptr);
  };
  PayOrder->StartPay(1, OtherInfo, pay, [self = shared_from_this(), callback, isOnline](const JObject::Ptr& outcome) {
    self->Delivered(Succeeded(outcome), callback, isOnline);
  });
}

void IAPProduct::Delivered(const JObject::Ptr& outcome, const GoodsCallback& callback, bool isOnline) {
  auto answer = [callback](const JArray::Ptr& goods) {
    if (callback) callback(goods);
  };
  if (!outcome) return answer(nullptr);
  // Tested before `isOnline`, so an offline product gives its own goods whatever the caller
  // passed.
  if (PayOrder->isOffine) return answer(PayOrder->Payload);
  // Empty and not null, because null means not bought.
  if (isOnline) return answer(JArray::New());
  ZyGamePayOrder::GetPayResult([answer](const JArray::Ptr& results) {
    Client* host = Client::Ins();
    if (!results || !host || !host->IAP) return answer(results);
    // The caller is answered only after the refresh and so finds the new table, in which this
    // product has been replaced.
    host->IAP->UpdateProducts([answer, results] { answer(results); });
  });
}

void IAPProduct::Restore(GoodsCallback callback) {
  if (!PayOrder) {
    if (callback) callback(nullptr);
    return;
  }
  if (Type == IAPProductType::Consumable) {
    if (callback) callback(nullptr);
    Engine::Debug::Log("This Product is Consumable, can not restore!");
    return;
  }
  NativeModule* bridge = Bridge();
  if (!bridge) {
    if (callback) callback(nullptr);
    return;
  }
  bridge->Restore(PayOrder->ToJson(), [self = shared_from_this(), callback](const JObject::Ptr& answer) {
    // The goods come from the product's record; the store's answer only decides whether they are
    // given.
    if (callback) callback(Succeeded(answer) ? self->Goods : nullptr);
  });
}

void IAPProduct::CheckSubscription(std::function<void(bool)> callback) {
  // Bridge() is asked for subscriptions only, so other kinds do not log a missing bridge.
  NativeModule* bridge = PayOrder && Type == IAPProductType::Subscription ? Bridge() : nullptr;
  if (!bridge) {
    if (callback) callback(false);
    return;
  }
  bridge->CheckSubscription(PayOrder->ToJson(), [self = shared_from_this(), callback](const JObject::Ptr& answer) {
    auto answered = Succeeded(answer);
    // Written only on a successful answer; a missing "IsAvailable" reads as false, while the
    // callback still gets true.
    if (answered) self->IsAvailable = (*answered)["IsAvailable"]->OptBool(false);
    if (callback) callback(answered != nullptr);
  });
}

}  // namespace GameClient
