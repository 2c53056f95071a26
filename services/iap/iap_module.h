#pragma once
// IAPModule: the sixth client module (Client::Ins()->IAP), the table of purchasable products.
//   auto coins = Client::Ins()->IAP->GetProductList(ProductEnum::Coin);   // in list order
//   Client::Ins()->IAP->QueryResults([](const JArray::Ptr& goods) { ... });
// The table comes from the build's text resource "OfflineIAP" when it is not empty, else from
// the game-service backend's list. Ready loads it and tells the Android side each store id's
// kind; the Android side answers with its price texts ("IAP.Update", kept as "IAPPrice").
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "client/base_module.h"
#include "services/iap/iap_product.h"

namespace GameClient {

// Products by ID, enumerated in the order they were added.
class ProductTable {
 public:
  using const_iterator = std::vector<IAPProduct::Ptr>::const_iterator;
  // False, adding nothing, when the ID is taken.
  bool Add(IAPProduct::Ptr product);
  IAPProduct::Ptr Find(int id) const;
  void Clear() { products_.clear(); }
  size_t size() const { return products_.size(); }
  bool empty() const { return products_.empty(); }
  const_iterator begin() const { return products_.begin(); }
  const_iterator end() const { return products_.end(); }

 private:
  std::vector<IAPProduct::Ptr> products_;
};

class IAPModule : public BaseModule, public std::enable_shared_from_this<IAPModule> {
 public:
  using JArray = ZyPlugin::Data::Json::JArray;
  using JObject = ZyPlugin::Data::Json::JObject;

  ProductTable Products;

  void Init(Db db, Json json, std::function<void()> cb) override;
  void Ready() override;
  void Destroy() override {}
  std::optional<std::string> ToJsonKey() override { return std::nullopt; }
  Json ToJsonValue() override { return nullptr; }

  // Replaces the table from the list; `cb` runs in every case, also when "OfflineIAP" is malformed
  // (the table is then empty).
  void UpdateProducts(std::function<void()> cb);
  std::vector<IAPProduct::Ptr> GetProductList(ProductEnum type) const;
  // The first product of the kind, or null.
  IAPProduct::Ptr GetProduct(ProductEnum type) const;
  void QueryResults(std::function<void(const JArray::Ptr&)> callback);
  void UpdateResults(const JArray::Ptr&, bool) {}

 private:
  void OnPriceUpdate(const JObject::Ptr& prices);
  void OnPayResult(const JObject::Ptr&);
  void Fill(const std::vector<ZyPlugin::ZyGameCenter::ZyGamePayOrder::Ptr>& list);
};

}  // namespace GameClient
