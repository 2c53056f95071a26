#pragma once
// For the purchase tests: a started host with a chosen "OfflineIAP" ("" for the backend's list)
// and helpers to answer held store calls.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client/client.h"
#include "engine/assets/resources.h"
#include "services/analytics/service_test_support.h"
#include "services/iap/iap_module.h"

namespace GameClient::Testing {

inline constexpr int kOrder = 13, kRestore = 14, kUpdatePrice = 38, kCheckSubscription = 40;
inline constexpr const char* kGetList = "/api/order/getlist";
inline constexpr const char* kCreateOrder = "/api/order/createorder";
inline constexpr const char* kPayResult = "/api/order/getpayresult";

// Two online products: a coin pack and a subscription whose kind comes as text.
inline constexpr const char* kOnlineList =
    R"({"P":[{"id":7,"name":"coins","payload":[{"coin":100}],"info":{"type":0},"usPrice":0.99,"cnPrice":6,"order":1,)"
    R"("googlePlayID":"coin_small"},{"id":8,"name":"vip","payload":[{"vip":30}],"info":{"type":"2"},"usPrice":1.99,)"
    R"("cnPrice":12,"order":2,"googlePlayID":"vip_month"}]})";

// Every answer as text: "null" for a null array.
struct Goods {
  std::vector<std::string> texts;
  IAPProduct::GoodsCallback Callback() {
    return [this](const ZyPlugin::Data::Json::JArray::Ptr& g) { texts.push_back(g ? g->ToString() : "null"); };
  }
};

class IAPTest : public ServiceTest {
 protected:
  IAPTest() {
    namespace T = ZyPlugin::ZyGameCenter::Testing;
    backend.Script(kGetList, {T::Json(kOnlineList)});
    backend.Script(kCreateOrder, {T::Json(R"({"P":{"usPrice":0.99,"cnPrice":6,"orderId":"o-9"}})")});
    backend.Script(kPayResult, {T::Json(R"({"P":[]})")});
  }

  // "OfflineIAP" with this text ahead of the shipped one; "" makes the table come from the backend.
  void OfflineList(const std::string& text) {
    dir.Write("res/OfflineIAP.json", text);
    auto roots = Engine::Resources::DefaultRoots();
    roots.insert(roots.begin(), dir / "res");
    Engine::Resources::SetRoots(roots);
  }

  IAPModule& Iap() { return *Client::Ins()->IAP; }
  IAPProduct::Ptr Product(int id) { return Iap().Products.Find(id); }

  // Answers the last held call of `func` once it has come.
  void AnswerLast(int func, const std::string& content) {
    ASSERT_TRUE(StepUntil([&] { return !desktop.CallsOf(func).empty(); }));
    desktop.Answer(desktop.CallsOf(func).back().IntArg(1), content);
  }
  size_t Asked(const char* path) { return backend.server().Requests(path).size(); }
};

}  // namespace GameClient::Testing
