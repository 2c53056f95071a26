/*
 * Follows products through construction, purchase, restore and subscription check against a
 * recorded store and a scripted backend. Hold leaves a kind of store call open until AnswerLast
 * supplies its answer, so a test can pick a refusal or refresh the table in between. Goods
 * collects each callback's list as text, "null" for a null list, which shows how often a callback
 * ran as well as what it got. Where nothing is held, the store answers by itself and remembers
 * purchases, on which the restore test relies.
 */
#include "services/iap/iap_product.h"

#include <gtest/gtest.h>

#include <memory>

#include "services/iap/iap_test_support.h"

namespace GameClient::Testing {
namespace {

using ZyPlugin::Data::Json::JObject;
using ZyPlugin::ZyGameCenter::ZyGamePayOrder;

using IAPProductTest = IAPTest;

// Only the info part varies; id, payload and prices are fixed. `info` is pasted in unquoted, so it
// has to be JSON text itself.
IAPProduct::Ptr Make(const std::string& info) {
  return std::make_shared<IAPProduct>(std::make_shared<ZyGamePayOrder>(JObject::Parse(
      R"({"id":5,"name":"n","payload":[1],"info":)" + info + R"(,"usPrice":1,"cnPrice":2,"order":3})")));
}

TEST_F(IAPProductTest, AProductReadsItsKindsLenientlyFromTheOrdersInfo) {
  StartHost();
  struct Case {
    std::string info;
    IAPProductType type;
    std::string other;
  } cases[] = {
      {R"({"type":"2","ptype":"0","name":"N","desc":"D","img":"i"})", IAPProductType::Subscription,
       R"({"productType":2,"desc":"D","payType":"desktop"})"},
      {"{}", IAPProductType::Consumable, R"({"productType":0,"desc":"","payType":"desktop"})"},
      {R"({"type":"many","ptype":[1]})", IAPProductType::Consumable,
       R"({"productType":0,"desc":"","payType":"desktop"})"},
  };
  // The first row gives its kinds as texts and "2" still becomes Subscription. In the last one
  // neither "many" nor the array [1] can be read, so both kinds fall back to their defaults.
  for (const Case& c : cases) {
    auto p = Make(c.info);
    EXPECT_EQ(p->Type, c.type) << c.info;
    EXPECT_EQ(p->PType, ProductEnum::Coin) << c.info;
    EXPECT_EQ(p->OtherInfo->ToString(), c.other) << c.info;
    EXPECT_EQ(p->Goods->ToString(), "[1]");
  }
  EXPECT_EQ(Make(cases[0].info)->ImgName, "i");

  // With a null order all three requests answer before they return, which is why no engine step
  // comes before the checks. Each callback must run exactly once.
  auto none = std::make_shared<IAPProduct>(nullptr);
  EXPECT_EQ(none->ID, 0);
  EXPECT_EQ(none->Goods, nullptr);
  Goods bought, restored;
  std::vector<bool> checked;
  none->Consumable(bought.Callback(), false);
  none->Restore(restored.Callback());
  none->CheckSubscription([&](bool ok) { checked.push_back(ok); });
  EXPECT_EQ(bought.texts, std::vector<std::string>{"null"});
  EXPECT_EQ(restored.texts, std::vector<std::string>{"null"});
  EXPECT_EQ(checked, std::vector<bool>{false});
}

TEST_F(IAPProductTest, AnOfflinePurchaseGivesTheRecordsGoodsOnlyWhenPaid) {
  desktop.Hold(kOrder);
  StartHost();
  struct Case {
    std::string answer, goods;
  } cases[] = {
      {"", "null"},
      {R"({"Status":false})", "null"},
      {R"({"Status":true,"storeID":"coin_small"})", R"([{"type":"coin","count":100}])"},
  };
  // Each row buys again with a fresh Goods, while the store calls add up: the row at index 2 waits
  // for the third call before answering it.
  for (size_t i = 0; i < std::size(cases); ++i) {
    Goods g;
    Product(1)->Consumable(g.Callback(), false);
    ASSERT_TRUE(StepUntil([&] { return desktop.CallsOf(kOrder).size() == i + 1; }));
    AnswerLast(kOrder, cases[i].answer);
    ASSERT_TRUE(StepUntil([&] { return !g.texts.empty(); }));
    EXPECT_EQ(g.texts, std::vector<std::string>{cases[i].goods}) << cases[i].answer;
  }
  // The "count" of 1 is the single unit that Consumable asks StartPay for.
  EXPECT_EQ(desktop.CallsOf(kOrder)[0].StringArg(0),
            R"({"id":1,"name":"coin_small","storeID":"coin_small","uid":null,"usPrice":0.99,"cnPrice":6.0,)"
            R"("count":1,"desc":"A small pack of coins","type":0})");
  // An offline purchase goes to the store without an order being created at the backend.
  EXPECT_EQ(Asked(kCreateOrder), 0u);
}

TEST_F(IAPProductTest, AnOnlinePurchaseIsFramedByTheBackendsOrderAndPayResults) {
  OfflineList("");
  desktop.Hold(kOrder);
  StartHost();
  // The price call is sent after the table has been filled, so seeing it means that product 7 can
  // be looked up.
  ASSERT_TRUE(StepUntil([&] { return !desktop.CallsOf(kUpdatePrice).empty(); }));
  auto coins = Product(7);

  // Told elsewhere: an empty answer, and the backend is not asked for the results.
  Goods told;
  // Ready has already asked for pay results, so the check below compares with this count and not
  // with zero.
  size_t results = Asked(kPayResult);
  coins->Consumable(told.Callback(), true);
  AnswerLast(kOrder, R"({"Status":true})");
  ASSERT_TRUE(StepUntil([&] { return !told.texts.empty(); }));
  // Lets a late request for pay results appear before the count is compared.
  world().Step(3);
  EXPECT_EQ(told.texts, std::vector<std::string>{"[]"});
  EXPECT_EQ(Asked(kPayResult), results);
  // The order id given by the backend has to travel on into the store call.
  EXPECT_NE(desktop.CallsOf(kOrder)[0].StringArg(0).find(R"("orderId":"o-9")"), std::string::npos);

  // Otherwise the pay results, after the table has been refreshed.
  backend.Script(kPayResult, {ZyPlugin::ZyGameCenter::Testing::Json(R"({"P":[{"payload":["g"],"count":2}]})")});
  Goods paid;
  size_t lists = Asked(kGetList);
  coins->Consumable(paid.Callback(), false);
  ASSERT_TRUE(StepUntil([&] { return desktop.CallsOf(kOrder).size() == 2; }));
  AnswerLast(kOrder, R"({"Status":true})");
  ASSERT_TRUE(StepUntil([&] { return !paid.texts.empty(); }));
  // A count of 2 repeats the payload: ["g"] twice gives ["g","g"].
  EXPECT_EQ(paid.texts, std::vector<std::string>{R"(["g","g"])"});
  EXPECT_EQ(Asked(kGetList), lists + 1);
  // `coins` has left the table but is still a valid product, and the next purchase is made with
  // it.
  EXPECT_NE(Product(7), coins) << "the table was built anew";

  // A failed order creation never reaches the store.
  backend.Script(kCreateOrder, {ZyPlugin::ZyGameCenter::Testing::Json(R"({"E":"closed"})")});
  Goods refused;
  coins->Consumable(refused.Callback(), false);
  ASSERT_TRUE(StepUntil([&] { return !refused.texts.empty(); }));
  EXPECT_EQ(refused.texts, std::vector<std::string>{"null"});
  // Still the two calls of the purchases above; the refused order added none.
  EXPECT_EQ(desktop.CallsOf(kOrder).size(), 2u);
}

TEST_F(IAPProductTest, RestoreAndCheckAskTheStoreOnlyForTheirKinds) {
  StartHost();
  auto coins = Product(1), noAds = Product(3), vip = Product(4);
  Goods restored;
  std::vector<bool> checked;
  auto check = [&](bool ok) { checked.push_back(ok); };

  // These three are turned down by kind, before any store call, so their callbacks have run by the
  // time they return.
  coins->Restore(restored.Callback());
  coins->CheckSubscription(check);
  noAds->CheckSubscription(check);
  EXPECT_EQ(restored.texts, std::vector<std::string>{"null"});
  EXPECT_EQ(checked, (std::vector<bool>{false, false}));
  EXPECT_TRUE(world().log().Contains("This Product is Consumable, can not restore!"));
  world().Step(3);
  EXPECT_TRUE(desktop.CallsOf(kRestore).empty());
  EXPECT_TRUE(desktop.CallsOf(kCheckSubscription).empty());

  // Not bought yet: nothing to restore, the subscription inactive.
  restored.texts.clear();
  checked.clear();
  noAds->Restore(restored.Callback());
  vip->CheckSubscription(check);
  ASSERT_TRUE(StepUntil([&] { return !restored.texts.empty() && !checked.empty(); }));
  EXPECT_EQ(restored.texts, std::vector<std::string>{"null"});
  // true says only that the store answered; that the subscription is inactive shows in
  // IsAvailable.
  EXPECT_EQ(checked, std::vector<bool>{true});
  EXPECT_FALSE(vip->IsAvailable);

  Goods bought;
  noAds->Consumable(bought.Callback(), false);
  vip->Consumable(bought.Callback(), false);
  // Both purchases report into the same Goods, so two texts mean both are finished and the store
  // knows them as bought.
  ASSERT_TRUE(StepUntil([&] { return bought.texts.size() == 2; }));
  restored.texts.clear();
  checked.clear();
  noAds->Restore(restored.Callback());
  vip->Restore(restored.Callback());
  vip->CheckSubscription(check);
  ASSERT_TRUE(StepUntil([&] { return restored.texts.size() == 2 && !checked.empty(); }));
  // The texts stand in the order of the Restore calls, and each is the goods of that product's own
  // record.
  EXPECT_EQ(restored.texts,
            (std::vector<std::string>{R"([{"type":"remove_ads","count":1}])", R"([{"type":"vip","days":30}])"}));
  EXPECT_EQ(checked, std::vector<bool>{true});
  EXPECT_TRUE(vip->IsAvailable);
}

// An answer {"Status": false} is a failure; a product in flight outlives a table refresh.
TEST_F(IAPProductTest, AStoreThatSaysNoIsAFailureEvenAfterTheTableIsRefreshed) {
  desktop.Hold(kRestore);
  desktop.Hold(kCheckSubscription);
  StartHost();
  auto vip = Product(4);
  // Set beforehand so that a wrong write would show: the refusal below carries "IsAvailable"
  // false, which must not reach the product.
  vip->IsAvailable = true;
  Goods restored;
  std::vector<bool> checked;
  vip->Restore(restored.Callback());
  vip->CheckSubscription([&](bool ok) { checked.push_back(ok); });
  // Replaces the table while both calls are open. The offline list is loaded within the call, so
  // the new product can be compared at once.
  Iap().UpdateProducts(nullptr);
  ASSERT_NE(Product(4), vip);
  AnswerLast(kRestore, R"({"Status":false})");
  AnswerLast(kCheckSubscription, R"({"Status":false,"IsAvailable":false})");
  ASSERT_TRUE(StepUntil([&] { return !restored.texts.empty() && !checked.empty(); }));
  EXPECT_EQ(restored.texts, std::vector<std::string>{"null"});
  EXPECT_EQ(checked, std::vector<bool>{false});
  EXPECT_TRUE(vip->IsAvailable) << "a failed check changes nothing";

  vip.reset();  // only the calls in flight hold it now
  // No local variable holds this product, and the refresh on the next line drops it from the
  // table; the open check alone keeps it until the answer.
  Product(4)->CheckSubscription([&](bool ok) { checked.push_back(ok); });
  Iap().UpdateProducts(nullptr);
  AnswerLast(kCheckSubscription, R"({"IsAvailable":true})");
  ASSERT_TRUE(StepUntil([&] { return checked.size() == 2; }));
  // Index 0 is the refused check from before. This answer has no "Status" and therefore counts as
  // a success.
  EXPECT_TRUE(checked[1]);
}

}  // namespace
}  // namespace GameClient::Testing
