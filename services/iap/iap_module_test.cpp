/*
 * Checks the product module from start-up to the displayed price, against a scripted backend and a
 * recorded desktop store. OfflineList comes before StartHost because starting the host loads the
 * table. Ids writes the table as text such as "7;8;", so one comparison covers both its content
 * and its order.
 */
#include "services/iap/iap_module.h"

#include <gtest/gtest.h>

#include "client/defines.h"
#include "foundation/localization/localization.h"
#include "services/iap/iap_test_support.h"

namespace GameClient::Testing {
namespace {

using ZyPlugin::Localization::LanguageEnum;
using ZyPlugin::Localization::Localization;

using IAPModuleTest = IAPTest;

std::string Ids(const ProductTable& table) {
  std::string ids;
  for (const auto& p : table) ids += std::to_string(p->ID) + ";";
  return ids;
}

TEST_F(IAPModuleTest, ReadyAsksForPayResultsLoadsTheBackendsListAndTellsTheStoreEachKind) {
  OfflineList("");
  StartHost();
  ASSERT_TRUE(StepUntil([&] { return !desktop.CallsOf(kUpdatePrice).empty(); }));
  // This one request is Ready's own; the payment event at the end of the test brings the count to
  // 2.
  EXPECT_EQ(Asked(kPayResult), 1u);
  EXPECT_EQ(Asked(kGetList), 1u);
  // The numbers are IAPProductType values: 0 for a consumable, 2 for a subscription.
  EXPECT_EQ(desktop.CallsOf(kUpdatePrice)[0].StringArg(0), R"({"coin_small":0,"vip_month":2})");
  EXPECT_EQ(Ids(Iap().Products), "7;8;");

  // The store's prices come back as "IAP.Update": in Chinese too, its text wins.
  Localization::SetLanguage(LanguageEnum::zh);
  ASSERT_TRUE(StepUntil([&] { return Product(8)->LocalPrice() == "$1.99"; }));
  Localization::SetLanguage(LanguageEnum::en);

  desktop.PushEvent(Defines::IAPResultEvent, R"({"storeID":"coin_small"})");
  ASSERT_TRUE(StepUntil([&] { return Asked(kPayResult) == 2; }));
}

TEST_F(IAPModuleTest, TheShippedOfflineListGivesFourProductsInItsOrderWithoutTheBackend) {
  StartHost();
  ASSERT_TRUE(StepUntil([&] { return !desktop.CallsOf(kUpdatePrice).empty(); }));
  EXPECT_EQ(Ids(Iap().Products), "1;2;3;4;");
  EXPECT_EQ(desktop.CallsOf(kUpdatePrice)[0].StringArg(0),
            R"({"coin_small":0,"coin_large":0,"remove_ads":1,"vip_month":2})");
  auto coins = Iap().GetProductList(ProductEnum::Coin);
  // Grouping goes by PType, not by Type: the kinds sent above are 0, 0, 1 and 2, yet all four
  // products count as Coin.
  ASSERT_EQ(coins.size(), 4u);
  EXPECT_EQ(coins[3]->Type, IAPProductType::Subscription);
  EXPECT_EQ(Iap().GetProduct(ProductEnum::Coin), Product(1));
  EXPECT_TRUE(Product(1)->PayOrder->isOffine);
  // Gives a late backend request time to show up before its absence is checked.
  world().Step(3);
  EXPECT_EQ(Asked(kGetList), 0u);
}

TEST_F(IAPModuleTest, AMalformedOrRepeatingOfflineListStillCompletesTheStartUp) {
  struct Case {
    std::string text, ids, logged;
  } cases[] = {
      {"[1]", "", "OfflineIAP is malformed"},
      {R"([{"id":1}])", "", "OfflineIAP is malformed"},
      {"[]", "", ""},
      {R"([{"id":1,"name":"a","payload":[],"info":{},"usPrice":1,"cnPrice":1,"order":0},)"
       R"({"id":1,"name":"b","payload":[],"info":{},"usPrice":1,"cnPrice":1,"order":0},)"
       R"({"id":2,"name":"c","payload":[],"info":{},"usPrice":1,"cnPrice":1,"order":0}])",
       "1;2;", "product id 1 is repeated"},
  };
  for (const Case& c : cases) {
    // Starting the engine anew also restarts the call count, so it is 1 in each round instead of
    // growing. That one call is due even when the list is malformed, as the start-up callback
    // still runs with an empty table.
    StartEngine();
    OfflineList(c.text);
    StartHost();
    EXPECT_TRUE(Client::IsInited()) << c.text;
    EXPECT_EQ(desktop.CallsOf(kUpdatePrice).size(), 1u) << c.text;
    EXPECT_EQ(Ids(Iap().Products), c.ids) << c.text;
    if (!c.logged.empty()) {
      EXPECT_TRUE(world().log().Contains(c.logged)) << c.text;
    }
  }
  // Still the table of the last row, where id 1 comes as "a" and then as "b".
  EXPECT_EQ(Iap().GetProduct(ProductEnum::Coin)->PayOrder->Name, "a");
  StartEngine();
  OfflineList("[]");
  StartHost();
  EXPECT_EQ(Iap().GetProduct(ProductEnum::Coin), nullptr);
  EXPECT_TRUE(Iap().GetProductList(ProductEnum::Coin).empty());
}

TEST_F(IAPModuleTest, LocalPriceFollowsTheCultureUntilTheStoreNamesAPrice) {
  desktop.Hold(kUpdatePrice);  // the store pushes nothing by itself
  StartHost();
  // Held through all rows: LocalPrice reads language and config at each call, so the same objects
  // show new prices without a table refresh.
  auto small = Product(1), large = Product(2);
  struct Case {
    LanguageEnum lang;
    const char* update;  // pushed first, unless null
    std::string small, large;
  } cases[] = {
      {LanguageEnum::en, nullptr, "$0.99", "$4.99"},
      {LanguageEnum::zh, nullptr, "\xEF\xBF\xA5" "6", "\xEF\xBF\xA5" "30"},
      {LanguageEnum::de, nullptr, "$0,99", "$4,99"},
      {LanguageEnum::de, R"({"coin_small":"1,09 €"})", "1,09 €", "$4,99"},
      {LanguageEnum::zh, R"({"coin_large":"5 €"})", "1,09 €", "5 €"},
      {LanguageEnum::en, "[1]", "1,09 €", "5 €"},
      {LanguageEnum::en, "not json", "1,09 €", "5 €"},
  };
  // Rows build on each other and must stay in order. The fourth sets coin_small to "1,09 €", the
  // fifth sets only coin_large and still expects the former, and the last two push no object and
  // leave both prices as they were.
  for (const Case& c : cases) {
    Localization::SetLanguage(c.lang);
    if (c.update) desktop.PushEvent(Defines::IAPUpdateEvent, c.update);
    EXPECT_EQ(small->LocalPrice(), c.small) << c.update;
    EXPECT_EQ(large->LocalPrice(), c.large) << c.update;
  }
  // The language is set through a static call, not on an object of this test, so it is put back.
  Localization::SetLanguage(LanguageEnum::en);
  EXPECT_TRUE(world().log().Contains("IAP.Update without a price object"));
}

}  // namespace
}  // namespace GameClient::Testing
