/*
 * Fills the product table and ties it to the native store and the pay-order backend. Init
 * subscribes to the price and payment events; Ready asks for pay results, loads the table and then
 * sends each store id's kind to the store. Prices that come back go into the client config, not
 * into the products. Each refresh builds new product objects, so a pointer kept from before no
 * longer matches the table's entry.
 */
#include "services/iap/iap_module.h"

#include <exception>
#include <string>

#include "client/client.h"
#include "client/defines.h"
#include "client/module_factory.h"
#include "client/native_module.h"
#include "client/text_resource.h"
#include "engine/core/debug.h"

GAMECLIENT_MODULE(GameClient::IAPModule);

namespace GameClient {

using ZyPlugin::ZyGameCenter::ZyGamePayOrder;

// The product must not be null, as its ID is read first. On a repeated ID the earlier entry stays.
bool ProductTable::Add(IAPProduct::Ptr product) {
  if (Find(product->ID)) return false;
  products_.push_back(std::move(product));
  return true;
}

IAPProduct::Ptr ProductTable::Find(int id) const {
  for (const auto& p : products_)
    if (p->ID == id) return p;
  return nullptr;
}

void IAPModule::Init(Db, Json, std::function<void()> cb) {
  NativeModule* native = Client::Ins()->Native;
  native->RegisterEvent(Defines::IAPUpdateEvent, {this, &IAPModule::OnPriceUpdate});
  native->RegisterEvent(Defines::IAPResultEvent, {this, &IAPModule::OnPayResult});
  if (cb) cb();
}

void IAPModule::OnPriceUpdate(const JObject::Ptr& prices) {
  if (!prices) {
    Engine::Debug::LogWarning("[IAPModule] IAP.Update without a price object: ignored");
    return;
  }
  ClientConfig& config = *Client::Ins()->Config;
  auto current = config["IAPPrice"]->GetObject();
  // Merging into a copy leaves the object held by the config untouched until the update. Store ids
  // missing from `prices` keep their earlier text.
  auto merged = current ? current->Copy() : JObject::New();
  merged->Merge(*prices);
  config.UpdateNativeConfig(JObject::New({{"IAPPrice", merged}}));
}

// The goods are delivered elsewhere: asking marks them delivered at the backend.
void IAPModule::OnPayResult(const JObject::Ptr&) {
  ZyGamePayOrder::GetPayResult([](const JArray::Ptr&) {});
}

void IAPModule::Ready() {
  ZyGamePayOrder::GetPayResult([](const JArray::Ptr&) {});
  // The weak pointer does not keep the module alive during the load, and the host is looked up
  // again once the list is there.
  UpdateProducts([weak = weak_from_this()] {
    auto self = weak.lock();
    Client* host = Client::Ins();
    if (!self || !host || !host->Native) return;
    auto kinds = JObject::New();
    for (const auto& p : self->Products) kinds->Set(p->StoreID, static_cast<int>(p->Type));
    host->Native->UpdatePrice(kinds);
  });
}

void IAPModule::UpdateProducts(std::function<void()> cb) {
  std::string offline = LoadTextResource("OfflineIAP").value_or("");
  // Shared with `done`, which may run after this function has returned. It is set before Fill and
  // `cb`, so an exception from either is not taken for a malformed list.
  auto answered = std::make_shared<bool>(false);
  auto done = [weak = weak_from_this(), cb, answered](std::vector<ZyGamePayOrder::Ptr> list) {
    *answered = true;
    if (auto self = weak.lock()) self->Fill(list);
    if (cb) cb();
  };
  try {
    ZyGamePayOrder::GetOrderList(done, offline);
  } catch (const std::exception& e) {
    // After delivery `cb` may already have run; going on would run it a second time.
    if (*answered) throw;
    Engine::Debug::LogError(std::string("[IAPModule] OfflineIAP is malformed: ") + e.what());
    Products.Clear();
    if (cb) cb();
  }
}

void IAPModule::Fill(const std::vector<ZyGamePayOrder::Ptr>& list) {
  Products.Clear();
  for (const auto& order : list) {
    if (!Products.Add(std::make_shared<IAPProduct>(order)))
      Engine::Debug::LogWarning("[IAPModule] product id " + std::to_string(order->ID) + " is repeated: the first kept");
  }
}

std::vector<IAPProduct::Ptr> IAPModule::GetProductList(ProductEnum type) const {
  std::vector<IAPProduct::Ptr> list;
  for (const auto& p : Products)
    if (p->PType == type) list.push_back(p);
  return list;
}

IAPProduct::Ptr IAPModule::GetProduct(ProductEnum type) const {
  for (const auto& p : Products)
    if (p->PType == type) return p;
  return nullptr;
}

void IAPModule::QueryResults(std::function<void(const JArray::Ptr&)> callback) {
  ZyGamePayOrder::GetPayResult(std::move(callback));
}

}  // namespace GameClient
