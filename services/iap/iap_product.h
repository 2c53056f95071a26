#pragma once
// IAPProduct: one entry of the purchase table, built from a pay order.
//   auto product = Client::Ins()->IAP->GetProduct(ProductEnum::Coin);
//   label->text = product->LocalPrice();
//   product->Consumable([](const JArray::Ptr& goods) { /* null: not bought */ }, false);
// Products are shared (make them with std::make_shared): a purchase, restore or check in flight
// keeps its product alive when the table is refreshed meanwhile. Every failure answers null or
// false, and so does an Android-side answer {"Status": false}.
#include <functional>
#include <memory>
#include <string>

#include "backend/payorder/zy_game_pay_order.h"
#include "foundation/json/json.h"

namespace GameClient {

enum class IAPProductType : int { Consumable = 0, NonConsumable = 1, Subscription = 2 };

// What a product holds, by which products are grouped.
enum class ProductEnum : int { Coin = 0 };

class IAPProduct : public std::enable_shared_from_this<IAPProduct> {
 public:
  using Ptr = std::shared_ptr<IAPProduct>;
  using JArray = ZyPlugin::Data::Json::JArray;
  using JObject = ZyPlugin::Data::Json::JObject;
  using ZyGamePayOrder = ZyPlugin::ZyGameCenter::ZyGamePayOrder;
  using GoodsCallback = std::function<void(const JArray::Ptr&)>;

  // A null order gives a product whose purchase, restore and check fail.
  explicit IAPProduct(ZyGamePayOrder::Ptr info);

  int ID = 0;
  std::string Name;
  std::string Desc;
  std::string ImgName;
  IAPProductType Type = IAPProductType::Consumable;
  ProductEnum PType = ProductEnum::Coin;
  JArray::Ptr Goods;
  float CNPrice = 0;
  float USPrice = 0;
  int OrderIndex = 0;
  std::string StoreID;
  bool IsAvailable = false;
  ZyGamePayOrder::Ptr PayOrder;
  JObject::Ptr OtherInfo;

  // The store's price text from "IAPPrice" when it has one for StoreID, else the record's price
  // in the current culture: "￥" and CNPrice in Chinese, "$" and USPrice otherwise.
  std::string LocalPrice() const;
  // Buys one unit: the goods for an offline product, [] for an online one when `isOnline` (the
  // goods come by "IAP.Result"), else the backend's pay results after a table refresh.
  void Consumable(GoodsCallback callback, bool isOnline);
  // Goods for a non-consumable or subscription the store finds bought.
  void Restore(GoodsCallback callback);
  // true when the store answered (IsAvailable then holds its answer).
  void CheckSubscription(std::function<void(bool)> callback);

 private:
  void Delivered(const JObject::Ptr& outcome, const GoodsCallback& callback, bool isOnline);
};

}  // namespace GameClient
