#include <gtest/gtest.h>

#include "backend/gamecenter/game_center_test_support.h"
#include "testsupport/held_resolver.h"

namespace ZyPlugin::ZyGameCenter::Testing {
namespace {

// One callback's arguments, as text: "net:<netErr>", "err:<err>" or "ret:<kind>:<text>".
struct Answers {
  std::vector<std::string> calls;
  RequestCallback Callback() {
    return [this](const std::optional<std::string>& netErr, const std::optional<std::string>& err, JToken::Ptr ret) {
      int set = (netErr ? 1 : 0) + (err ? 1 : 0) + (ret ? 1 : 0);
      if (set != 1) calls.push_back("not exactly one");
      else if (netErr) calls.push_back("net:" + *netErr);
      else if (err) calls.push_back("err:" + *err);
      else calls.push_back("ret:" + std::string(Data::Json::JTypeName(ret->Type())) + ":" + ret->ToString());
    };
  }
};

using RequestApiTest = GameCenterTest;

TEST_F(RequestApiTest, PostsDeflatedJsonToThePathOfTheAction) {
  struct Case {
    std::string action, path;
  } cases[] = {{"Report.Upload", "/api/report/upload"},
               {"Order.GetPayResult", "/api/order/getpayresult"},
               {"Feedback.RedPoint", "/api/feedback/redpoint"},
               {"A.B.C", "/api/a/b/c"}};
  Answers answers;
  for (const Case& c : cases) {
    backend.Script(c.path, {Ok()});
    ZyGameCenter::RequestAPI(c.action, JObject::New({{"n", 1}, {"uid", nullptr}, {"name", "é"}}), answers.Callback());
  }
  ASSERT_TRUE(StepUntil([&] { return answers.calls.size() == std::size(cases); }));
  for (const Case& c : cases) {
    auto texts = backend.Texts(c.path);
    ASSERT_EQ(texts.size(), 1u) << c.action;
    EXPECT_EQ(texts[0], R"({"P":{"n":1,"uid":null,"name":"\u00E9"}})") << c.action;
  }
  EXPECT_EQ(answers.calls, std::vector<std::string>(std::size(cases), "ret:Object:{}"));
}

TEST_F(RequestApiTest, EachReplyGetsOneOfTheThreeAnswers) {
  struct Case {
    std::string action;
    Reply reply;
    std::string answer;  // a prefix for transport errors
  } cases[] = {
      {"C.Object", Json(R"({"P":{"a":1}})"), "ret:Object:{\"a\":1}"},
      {"C.Error", Json(R"({"E":"bad","P":1})"), "err:bad"},
      {"C.NullError", Json(R"({"E":null,"P":1})"), "ret:Number:1"},
      {"C.NumberError", Json(R"({"E":5,"P":"x"})"), "ret:String:x"},
      {"C.Empty", Json("{}"), "ret:None:"},
      {"C.Portal", Reply::Text("<html>Sign in to the hotel network</html>"), "net:Response format error!"},
      {"C.Array", Json("[1,2]"), "net:Response format error!"},
      {"C.Status", Json(R"({"P":1})", 500), "net:HTTP 500"},
      {"C.Close", Reply::Close(), "net:"},
      {"C.Stall", Reply::Stall(), "net:"},
  };
  std::vector<Answers> answers(std::size(cases));
  for (size_t i = 0; i < std::size(cases); ++i) {
    std::string path = "/api/c/" + cases[i].action.substr(2);
    for (char& ch : path) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    backend.Script(path, {cases[i].reply});
    ZyGameCenter::RequestAPI(cases[i].action, JObject::New(), answers[i].Callback());
  }
  auto answered = [&](size_t n) {
    size_t count = 0;
    for (const auto& a : answers) count += a.calls.size();
    return count >= n;
  };
  ASSERT_TRUE(StepUntil([&] { return answered(std::size(cases) - 1); }));
  ASSERT_TRUE(StepUntil([&] { return backend.server().Requests("/api/c/stall").size() == 1; }));
  requestClock->Advance(31);  // past the idle time-out
  ASSERT_TRUE(StepUntil([&] { return answered(std::size(cases)); }));
  world().Step(3);
  for (size_t i = 0; i < std::size(cases); ++i) {
    ASSERT_EQ(answers[i].calls.size(), 1u) << cases[i].action;
    EXPECT_EQ(answers[i].calls[0].rfind(cases[i].answer, 0), 0u) << cases[i].action << ": " << answers[i].calls[0];
    if (cases[i].answer == "net:") {
      EXPECT_GT(answers[i].calls[0].size(), 4u) << cases[i].action;
    }
  }
}

TEST_F(RequestApiTest, AnUnreachableBackendTimesOutWhileFramesGoOn) {
  TestSupport::SilentPort silent;  // accepts, never answers
  TestSupport::HeldResolver resolver(std::chrono::seconds(20));
  struct Case {
    std::string name, origin;
  } cases[] = {{"silent", "https://127.0.0.1:" + std::to_string(silent.port())},
               {"held lookup", "https://gamecenter.held.test"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    setenv("ZY_GAMECENTER_BASE_URL", c.origin.c_str(), 1);
    Answers answers;
    ZyGameCenter::RequestAPI("Report.Upload", JObject::New(), answers.Callback());
    int64_t frame = Engine::Time::frameCount();
    world().StepSeconds(60);  // game time alone never times a request out
    EXPECT_GE(Engine::Time::frameCount(), frame + 3600);
    EXPECT_TRUE(answers.calls.empty());
    requestClock->Advance(16);  // past the connect time-out
    ASSERT_TRUE(StepUntil([&] { return !answers.calls.empty(); }));
    EXPECT_EQ(answers.calls, std::vector<std::string>{"net:Connect time-out: no connection after 15 s"});
  }
  EXPECT_EQ(resolver.waiting(), 1);  // the lookup is still held: nothing waited for it
}

TEST_F(RequestApiTest, WithoutAnAddressNothingIsSent) {
  setenv("ZY_GAMECENTER_BASE_URL", "", 1);
  ASSERT_EQ(ZyGameCenter::BASE_URL(), "");
  Answers answers;
  ZyGameCenter::RequestAPI("Feedback.RedPoint", JObject::New(), answers.Callback());
  world().Step();
  EXPECT_EQ(answers.calls, std::vector<std::string>{"net:no game-service address is set"});
}

TEST_F(RequestApiTest, RequestsThatCannotBeSentAnswerInTheNextFrame) {
  auto looped = JObject::New();
  looped->Set("self", looped);  // cannot be written
  Answers unwritable, plain;
  ZyGameCenter::RequestAPI("Report.Upload", looped, unwritable.Callback());
  looped->Remove("self");
  setenv("ZY_GAMECENTER_BASE_URL", "http://127.0.0.1:1", 1);
  ZyGameCenter::RequestAPI("Report.Upload", JObject::New(), plain.Callback());
  EXPECT_TRUE(unwritable.calls.empty());
  world().Step();
  EXPECT_EQ(unwritable.calls, std::vector<std::string>{"net:the request body could not be compressed"});
  EXPECT_EQ(plain.calls, std::vector<std::string>{"net:BASE_URL is not an https origin"});
  EXPECT_TRUE(backend.server().Requests().empty());
}

TEST_F(RequestApiTest, CallbacksRunInCompletionOrderAndAThrowIsLoggedWithoutTheBody) {
  backend.Script("/api/slow/one", {{.body = R"({"P":1})", .delay = std::chrono::milliseconds(300)}});
  backend.Script("/api/fast/one", {Json(R"({"P":2})")});
  std::vector<std::string> order;
  int thrown = 0;
  ZyGameCenter::RequestAPI("Slow.One", JObject::New({{"udid", "secret-device"}}), [&](auto, auto, JToken::Ptr ret) {
    order.push_back(ret->ToString());
    ++thrown;
    throw std::runtime_error("listener broke");
  });
  ZyGameCenter::RequestAPI("Fast.One", JObject::New(), [&](auto, auto, JToken::Ptr ret) { order.push_back(ret->ToString()); });
  ASSERT_TRUE(StepUntil([&] { return order.size() == 2; }));
  world().Step(3);
  EXPECT_EQ(order, (std::vector<std::string>{"2", "1"}));
  EXPECT_EQ(thrown, 1);
  EXPECT_TRUE(world().log().Contains(Engine::LogLevel::Error, "[ZyGameCenter] Slow.One callback failed: listener broke"));
  for (const auto& e : world().log().Entries()) EXPECT_EQ(e.message.find("secret-device"), std::string::npos) << e.message;
}

}  // namespace
}  // namespace ZyPlugin::ZyGameCenter::Testing
