// The purchase table as the program runs: the shipped offline list, paid by the desktop store.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

#include "app/e2e_test_support.h"
#include "engine/assets/resources.h"
#include "foundation/util/test_temp_dir.h"
#include "foundation/localization/localization.h"
#include "services/iap/iap_module.h"

namespace {

using E2E::Game;
using GameClient::Client;
using GameClient::IAPProduct;
using GameClient::ProductEnum;
using ZyPlugin::Data::Json::JArray;

class EndToEndStore : public ::testing::Test {
 protected:
  // The goods a purchase, restore or check answered, as text ("null" for none).
  std::string Await(const std::function<void(IAPProduct::GoodsCallback)>& ask) {
    // Empty until the callback runs, which keeps a call that never answers ("no answer") apart
    // from one that answers with null goods ("null").
    std::optional<std::string> answer;
    ask([&](const JArray::Ptr& goods) { answer = goods ? goods->ToString() : "null"; });
    // The condition is checked before the first step, so a callback that ran inside ask costs no
    // frame; otherwise up to 30 frames are stepped.
    g.StepUntil([&] { return answer.has_value(); }, 30);
    return answer.value_or("no answer");
  }
  static IAPProduct::Ptr Product(int id) { return Client::Ins()->IAP->Products.Find(id); }

  Game g;
};

TEST_F(EndToEndStore, TheSimulatedStorePricesSellsRestoresAndSubscribes) {
  ASSERT_TRUE(g.Start());
  using ZyPlugin::Localization::Localization;
  Localization::SetLanguage(ZyPlugin::Localization::LanguageEnum::zh);
  EXPECT_EQ(Product(2)->LocalPrice(), "$4.99") << "the store's text, not the yuan price";
  // Only the price check needs Chinese; the remaining steps run in English, the language Game
  // picks.
  Localization::SetLanguage(ZyPlugin::Localization::LanguageEnum::en);

  // What the sample screen's order button does: refresh, then buy the first coin product.
  std::string coins = Await([](IAPProduct::GoodsCallback cb) {
    // The callback is captured by copy, because the refresh may finish after the outer lambda has
    // returned.
    Client::Ins()->IAP->UpdateProducts([cb] {
      auto list = Client::Ins()->IAP->GetProductList(ProductEnum::Coin);
      list.front()->Consumable(cb, false);
    });
  });
  EXPECT_EQ(coins, R"([{"type":"coin","count":100}])");

  // The order matters here: the same restore has to give null before the purchase and the bought
  // goods after it.
  auto noAds = Product(3), vip = Product(4);
  EXPECT_EQ(Await([&](auto cb) { noAds->Restore(cb); }), "null") << "not bought yet";
  EXPECT_EQ(Await([&](auto cb) { noAds->Consumable(cb, false); }), R"([{"type":"remove_ads","count":1}])");
  EXPECT_EQ(Await([&](auto cb) { noAds->Restore(cb); }), R"([{"type":"remove_ads","count":1}])");

  ASSERT_NE(Await([&](auto cb) { vip->Consumable(cb, false); }), "null");
  std::optional<bool> checked;
  vip->CheckSubscription([&](bool ok) { checked = ok; });
  g.StepUntil([&] { return checked.has_value(); }, 30);
  // Fails for false and also for an optional still empty after 30 frames.
  EXPECT_EQ(checked, true);
  EXPECT_TRUE(vip->IsAvailable);
}

TEST(EndToEndStoreList, ADamagedOfflineListStillOpensTheDifficultyMenu) {
  ZyPlugin::Testing::TempDir res;
  // The rows are an entry that is no object, an object lacking the other fields, and two complete
  // products sharing id 1.
  struct Case {
    const char* text;
    const char* logged;
  } cases[] = {
      {"[1]", "OfflineIAP is malformed"},
      {R"([{"id":1}])", "OfflineIAP is malformed"},
      {R"([{"id":1,"name":"a","payload":[],"info":{},"usPrice":1,"cnPrice":1,"order":0},)"
       R"({"id":1,"name":"b","payload":[],"info":{},"usPrice":1,"cnPrice":1,"order":0}])",
       "product id 1 is repeated"},
  };
  for (const Case& c : cases) {
    // A new Game for each row starts from reset statics and its own world, so the log searched
    // below belongs to this row.
    Game fresh;
    res.Write("OfflineIAP.json", c.text);
    auto roots = Engine::Resources::DefaultRoots();
    // Placed first, the temporary folder's list is found before the shipped one. Starting from
    // DefaultRoots() each time keeps the folder from being added once per row.
    roots.insert(roots.begin(), res.path());
    Engine::Resources::SetRoots(roots);
    EXPECT_TRUE(fresh.Start()) << c.text;
    EXPECT_TRUE(fresh.world.log().Contains(c.logged)) << c.text;
  }
}

}  // namespace
