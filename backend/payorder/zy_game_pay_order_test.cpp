#include "backend/payorder/zy_game_pay_order.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "backend/gamecenter/game_center_test_support.h"
#include "backend/gamecenter/zy_game_center.h"

namespace ZyPlugin::ZyGameCenter::Testing {
namespace {

constexpr const char* kGetList = "/api/order/getlist";
constexpr const char* kCreate = "/api/order/createorder";
constexpr const char* kResult = "/api/order/getpayresult";
constexpr const char* kIdentity = R"("appId":"app-1","pkgType":"google","udid":"device-1","uid":null)";

constexpr const char* kProduct =
    R"({"id":3,"name":"Coins","payload":[{"coin":100}],"info":{"type":0},"usPrice":0.99,"cnPrice":6,"order":1,)"
    R"("googlePlayID":"coin_small"})";

// Every answer an operation gave, as text ("null" for a null one).
struct Answers {
  std::vector<std::string> texts;

  ZyGamePayOrder::ListCallback List() {
    return [this](std::vector<ZyGamePayOrder::Ptr> list) {
      std::string text;
      for (const auto& o : list) text += std::to_string(o->ID) + (o->isOffine ? "o" : "") + ";";
      texts.push_back(text);
    };
  }
  template <class T>
  std::function<void(const T&)> Value() {
    return [this](const T& v) { texts.push_back(v ? v->ToString() : "null"); };
  }
};

class PayOrderTest : public GameCenterTest {
 protected:
  PayOrderTest() {
    backend.Script(kUpload, {Ok()});
    backend.Script(kAlive, {Ok()});
    ZyGameCenter::Init(config);
  }

  ZyGamePayOrder::Ptr Product(const std::string& text = kProduct) {
    return std::make_shared<ZyGamePayOrder>(JObject::Parse(text));
  }
  bool StepUntilAnswered(const Answers& a) {
    return StepUntil([&] { return !a.texts.empty(); });
  }
};

TEST_F(PayOrderTest, AProductReadsItsRequiredMembersStrictlyAndTheStoreIdLeniently) {
  auto order = Product(R"({"id":3.0,"name":"C","payload":[],"info":{},"usPrice":1,"cnPrice":2.5,"order":4})");
  EXPECT_EQ(order->ID, 3);
  EXPECT_EQ(order->StoreID, "");
  EXPECT_FLOAT_EQ(order->UsPrice, 1);
  EXPECT_EQ(order->OrderIndex, 4);
  EXPECT_FALSE(order->isOffine);
  for (const char* bad : {R"({"name":"C","payload":[],"info":{},"usPrice":1,"cnPrice":2,"order":4})",
                          R"({"id":1,"name":5,"payload":[],"info":{},"usPrice":1,"cnPrice":2,"order":4})",
                          R"({"id":1,"name":"C","payload":{},"info":{},"usPrice":1,"cnPrice":2,"order":4})",
                          R"({"id":1,"name":"C","payload":[],"info":{},"usPrice":"1","cnPrice":2,"order":4})"})
    EXPECT_THROW(Product(bad), Data::Json::JInvalidTypeException) << bad;
}

TEST_F(PayOrderTest, AnOfflineListIsAnsweredBeforeReturningWithoutARequest) {
  struct Case {
    std::string text, answer;
  } cases[] = {
      {"[]", ""},
      {"not json [", ""},
      {R"({"id":1})", ""},
      {std::string("[") + kProduct + "," + R"({"id":1,"name":"B","payload":[],"info":{},"usPrice":1,"cnPrice":2,"order":0}])",
       "3o;1o;"},
  };
  for (const Case& c : cases) {
    Answers a;
    ZyGamePayOrder::GetOrderList(a.List(), c.text);
    EXPECT_EQ(a.texts, std::vector<std::string>{c.answer}) << c.text;
  }
  Answers a;
  EXPECT_THROW(ZyGamePayOrder::GetOrderList(a.List(), "[1]"), Data::Json::JInvalidTypeException);
  world().Step(3);
  EXPECT_TRUE(backend.server().Requests(kGetList).empty());
}

TEST_F(PayOrderTest, AnEmptyOfflineTextAsksTheBackendForTheList) {
  backend.Script(kGetList, {Json(std::string(R"({"P":[)") + kProduct +
                                 R"(,{"id":9,"name":"V","payload":[],"info":{},"usPrice":1,"cnPrice":7,"order":2}]})")});
  Answers a;
  ZyGamePayOrder::GetOrderList(a.List(), "");
  EXPECT_TRUE(a.texts.empty());
  ASSERT_TRUE(StepUntilAnswered(a));
  EXPECT_EQ(a.texts, std::vector<std::string>{"3;9;"});
  EXPECT_EQ(backend.Texts(kGetList), std::vector<std::string>{std::string(R"({"P":{)") + kIdentity + "}}"});
}

TEST_F(PayOrderTest, PayResultsRepeatEachPayloadByItsCount) {
  backend.Script(kResult, {Json(R"({"P":[{"payload":["a","b"],"count":2},{"payload":["c"],"count":0}]})")});
  Answers a;
  ZyGamePayOrder::GetPayResult(a.Value<JArray::Ptr>());
  ASSERT_TRUE(StepUntilAnswered(a));
  EXPECT_EQ(a.texts, std::vector<std::string>{R"(["a","b","a","b"])"});
  EXPECT_EQ(backend.Texts(kResult), std::vector<std::string>{std::string(R"({"P":{)") + kIdentity + "}}"});
}

TEST_F(PayOrderTest, AnOfflineProductIsPaidAtOnceWithTheRecordsPrices) {
  auto order = Product();
  order->isOffine = true;
  std::vector<std::string> handed;
  Answers a;
  order->StartPay(
      2, JObject::Parse(R"({"productType":1,"desc":"D","payType":"test"})"),
      [&](const JObject::Ptr& data, PayCallback cb) {
        handed.push_back(data->ToString());
        cb(JObject::New({{"Status", true}}));
      },
      a.Value<JObject::Ptr>());
  EXPECT_EQ(handed, std::vector<std::string>{
                        R"({"id":3,"name":"Coins","storeID":"coin_small","uid":null,"usPrice":0.99,"cnPrice":6.0,)"
                        R"("count":2,"desc":"D","type":1})"});
  EXPECT_EQ(a.texts, std::vector<std::string>{R"({"Status":true})"});
  EXPECT_EQ(order->ToJson()->ToString(),
            R"({"id":3,"name":"Coins","storeID":"coin_small","uid":null,"usPrice":0.99,"cnPrice":6.0})");
  ZyGameCenter::SetAccount("u1", std::nullopt);
  EXPECT_EQ((*order->ToJson())["uid"]->ToString(), "u1");
  world().Step(3);
  EXPECT_TRUE(backend.server().Requests(kCreate).empty());
}

TEST_F(PayOrderTest, AnOnlineProductIsPaidWithTheCreatedOrder) {
  struct Case {
    std::string reply, ext;
  } cases[] = {
      {R"({"P":{"usPrice":1.5,"cnPrice":10,"orderId":"o-1"}})", "{}"},
      {R"({"P":{"usPrice":1.5,"cnPrice":10,"orderId":"o-1","ext":[1]}})", "{}"},
      {R"({"P":{"usPrice":1.5,"cnPrice":10,"orderId":"o-1","ext":{"k":"v"}}})", R"({"k":"v"})"},
  };
  for (const Case& c : cases) {
    backend.Script(kCreate, {Json(c.reply)});
    std::vector<std::string> handed;
    Answers a;
    Product()->StartPay(
        1, nullptr,
        [&](const JObject::Ptr& data, PayCallback cb) {
          handed.push_back(data->ToString());
          cb(nullptr);
        },
        a.Value<JObject::Ptr>());
    ASSERT_TRUE(StepUntilAnswered(a));
    EXPECT_EQ(a.texts, std::vector<std::string>{"null"});
    EXPECT_EQ(handed, std::vector<std::string>{R"({"id":3,"name":"Coins","storeID":"coin_small","uid":null,)"
                                               R"("usPrice":1.5,"cnPrice":10.0,"orderId":"o-1","count":1,"desc":"",)"
                                               R"("type":0,"ext":)" + c.ext + "}"})
        << c.reply;
  }
  Answers a;
  Product()->StartPay(4, JObject::Parse(R"({"payType":"desktop"})"), [](auto&, PayCallback cb) { cb(nullptr); },
                      a.Value<JObject::Ptr>());
  ASSERT_TRUE(StepUntilAnswered(a));
  EXPECT_EQ(backend.Texts(kCreate).back(),
            std::string(R"({"P":{)") + kIdentity + R"(,"id":3,"count":4,"payType":"desktop"}})");
}

// Whatever goes wrong, each operation answers its failure value exactly once.
TEST_F(PayOrderTest, FailuresAnswerTheFailureValueOnce) {
  struct Case {
    const char* what;
    Reply reply;
  } cases[] = {
      {"malformed", Json(R"({"P":[{"name":"no id"}]})")},
      {"malformed", Json(R"({"P":{"usPrice":"1","cnPrice":2,"orderId":"o"}})")},
      {"malformed", Json(R"({"P":{"usPrice":1,"cnPrice":2,"orderId":7}})")},
      {"malformed", Json(R"({"P":[{"count":1}]})")},
      {"malformed", Json(R"({"P":[{"payload":[1]}]})")},
      {"not the kind", Json(R"({"P":"text"})")},
      {"server error", Json(R"({"E":"no such app"})")},
      {"status 500", Json(R"({"P":[]})", 500)},
      {"over the cap", Json(R"({"P":[{"payload":[1,2],"count":4000},{"payload":[3],"count":2001}]})")},
      {"stalled", Reply::Stall()},
  };
  for (const Case& c : cases) {
    backend.Script(kGetList, {c.reply});
    backend.Script(kCreate, {c.reply});
    backend.Script(kResult, {c.reply});
    Answers list, pay, result;
    bool paid = false;
    size_t asked = backend.server().Requests(kResult).size();
    ZyGamePayOrder::GetOrderList(list.List(), std::nullopt);
    Product()->StartPay(1, nullptr, [&](auto&, PayCallback) { paid = true; }, pay.Value<JObject::Ptr>());
    ZyGamePayOrder::GetPayResult(result.Value<JArray::Ptr>());
    if (std::string(c.what) == "stalled") {
      ASSERT_TRUE(StepUntil([&] { return backend.server().Requests(kResult).size() == asked + 1; }));
      requestClock->Advance(31);  // past the idle time-out
    }
    ASSERT_TRUE(StepUntil([&] { return !list.texts.empty() && !pay.texts.empty() && !result.texts.empty(); }))
        << c.what;
    world().Step(3);
    EXPECT_EQ(list.texts, std::vector<std::string>{""}) << c.what;
    EXPECT_EQ(pay.texts, std::vector<std::string>{"null"}) << c.what;
    EXPECT_EQ(result.texts, std::vector<std::string>{"null"}) << c.what;
    EXPECT_FALSE(paid) << c.what;
    StartEngine();
    ZyGameCenter::Init(config);
  }
}

TEST_F(PayOrderTest, BeforeTheClientsFirstInitOnlyTheOfflineListWorks) {
  StartEngine();  // a fresh process: no Init yet
  Answers list, pay, result, offline;
  ZyGamePayOrder::GetOrderList(list.List(), "");
  Product()->StartPay(1, nullptr, [](auto&, PayCallback) { FAIL(); }, pay.Value<JObject::Ptr>());
  ZyGamePayOrder::GetPayResult(result.Value<JArray::Ptr>());
  ZyGamePayOrder::GetOrderList(offline.List(), std::string("[") + kProduct + "]");
  EXPECT_EQ(list.texts, std::vector<std::string>{""});
  EXPECT_EQ(pay.texts, std::vector<std::string>{"null"});
  EXPECT_EQ(result.texts, std::vector<std::string>{"null"});
  EXPECT_EQ(offline.texts, std::vector<std::string>{"3o;"});
  EXPECT_TRUE(world().log().Contains(Engine::LogLevel::Error, "not initialised"));
  world().Step(3);
  EXPECT_TRUE(backend.server().Requests(kGetList).empty());
}

}  // namespace
}  // namespace ZyPlugin::ZyGameCenter::Testing
