/*
 * Runs the WebSocket RPC client against a test server over real sockets, with frames and clock
 * stepped by hand through a test world. The fixture builds the server first, then a client pointed
 * at its URL; Open connects and waits until both sides have filed the connection. Until steps
 * frames while network threads work, and Later jumps the clock, so 30 s limits are tested without
 * waiting for them. Callbacks append to Answers as strings, so one comparison checks both the
 * order and the content of the answers. The last test uses the router alone, without a client.
 */
#include "backend/rpc/ws_client.h"

#include <gtest/gtest.h>

#include <thread>

#include "backend/rpc/ws_socket.h"
#include "engine/core/debug.h"
#include "engine/core/engine.h"
#include "engine/core/test_world.h"
#include "engine/platform/step_until.h"
#include "engine/platform/web_request.h"
#include "testsupport/test_server.h"
#include "testsupport/test_ws_server.h"

namespace ZyPlugin::RPC {
namespace {

using Strings = std::vector<std::string>;
using TestSupport::TestWsServer;
using TestSupport::WsReply;

// Make hands the same pair to the server's cipher and to the client's EncryptKey and EncryptIV;
// with different pairs neither side could read the other's frames.
constexpr const char* kKey = "0123456789abcdef";
constexpr const char* kIv = "fedcba9876543210";

struct Link {
  bool tls;
  bool aes;
};

// Gives each parameter its test name suffix, which gtest wants unique and free of punctuation:
// {true, false} becomes "WssPlain" and {false, true} becomes "WsAes".
std::string Name(const ::testing::TestParamInfo<Link>& info) {
  return std::string(info.param.tls ? "Wss" : "Ws") + (info.param.aes ? "Aes" : "Plain");
}

// Each answer a request got: "ok:<P>" or "err:<E>[:net]".
struct Answers {
  Strings got;
  // The callback keeps a pointer to this object, so the Answers must outlive each request it was
  // given to. A success without a value is recorded as plain "ok:", and Error is read only on
  // failure.
  OnRPCResp Cb() {
    return [this](RPCResp& r) {
      got.push_back(r.Success() ? "ok:" + (r.Ret ? r.Ret->ToString() : std::string())
                                : "err:" + *r.Error + (r.IsNetErr ? ":net" : ""));
    };
  }
};

class RpcTest : public ::testing::Test {
 protected:
  void Make(Link link = {false, false}) {
    server = std::make_unique<TestWsServer>(link.tls ? TestWsServer::Tls::Trusted : TestWsServer::Tls::Off,
                                            link.aes ? TestSupport::WsCipher{kKey, kIv} : TestSupport::WsCipher{});
    // The socket code reads the CA file whenever it opens a secure connection, so this has to be
    // set before Connect.
    Engine::WebRequest::SetCaFile(TestSupport::TestServer::CaFile());
    client = WsClient::Create();
    client->URL = server->Url("/rpc");
    if (link.aes) client->EncryptKey = kKey, client->EncryptIV = kIv;
    client->OnConnected.Add([this] { ++connected; });
    client->OnClosed.Add([this] { ++closed; });
  }
  // The CA file is a static setting that would otherwise carry over into the next test.
  ~RpcTest() override { Engine::WebRequest::SetCaFile(""); }

  bool Until(const std::function<bool()>& done) { return TestSupport::StepUntil(world, done); }
  // For the first open of a test: connected counts up and is never reset, so on a second open the
  // "connected > 0" half would already hold from the first.
  void Open() {
    client->Connect();
    ASSERT_TRUE(Until([&] { return client->IsConnected() && connected > 0; }));
    // The client may read the upgrade's answer before the server has filed the connection.
    ASSERT_TRUE(server->WaitForConnections(size_t(connected)));
  }
  // Real time passes, then one frame sees it.
  void Later(double seconds) {
    world.AdvanceRealtime(seconds);
    world.Step();
  }

  std::unique_ptr<TestWsServer> server;
  int connected = 0, closed = 0;
  Answers answers;
  // Last, so it goes first: the client's answers at its destruction still find the fields above.
  Engine::TestWorld world;
  WsClient* client = nullptr;
};

// Its tests run once for each Link value listed at the instantiation, which covers plain and TLS,
// each with and without encryption.
class RpcLinks : public RpcTest, public ::testing::WithParamInterface<Link> {};

TEST_P(RpcLinks, RequestsWaitInTurnWhilePushesFlowBetweenThem) {
  Make(GetParam());
  server->On("Slow.A", {.p = R"({"a":1})", .delay = std::chrono::milliseconds(150)});
  Open();
  auto p = JObject::New({{"n", 1}});
  client->Req("Slow.A", p, answers.Cb());
  client->Push("Note.One", nullptr);
  // No reply is set up for Echo.B, and the answer expected below is the request's own parameters.
  client->Req("Echo.B", JObject::New({{"b", 2}}), answers.Cb());
  client->Push("Note.Two", nullptr);
  ASSERT_TRUE(server->WaitForFrames(0, 1));
  // 50 ms lies well inside the 150 ms the server holds its reply, so a client that did not wait
  // would show more than one frame here.
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  EXPECT_EQ(server->Frames(0).size(), 1u) << "the rest waits for the first response";
  ASSERT_TRUE(Until([&] { return answers.got.size() == 2; }));
  ASSERT_TRUE(server->WaitForFrames(0, 4));
  // Requests and pushes draw their IDs from one counter in call order, 1 to 4. A null parameter
  // leaves "P" out of the frame altogether.
  EXPECT_EQ(server->Frames(0), (Strings{R"({"T":"Req","ID":1,"A":"Slow.A","P":{"n":1}})",
                                        R"({"T":"Push","ID":2,"A":"Note.One"})",
                                        R"({"T":"Req","ID":3,"A":"Echo.B","P":{"b":2}})",
                                        R"({"T":"Push","ID":4,"A":"Note.Two"})"}));
  EXPECT_EQ(answers.got, (Strings{R"(ok:{"a":1})", R"(ok:{"b":2})"}));
  // ReqNow goes out at once beside a queued request in flight.
  server->On("Slow.A", {.action = WsReply::Action::Silent});
  // This request gets no reply and stays in flight, so the Echo.Now answer can only arrive if
  // ReqNow passes the queue by.
  client->Req("Slow.A", nullptr, answers.Cb());
  client->ReqNow("Echo.Now", JObject::New({{"x", 0}}), answers.Cb());
  ASSERT_TRUE(Until([&] { return answers.got.size() == 3; }));
  EXPECT_EQ(answers.got.back(), R"(ok:{"x":0})");
}

TEST_P(RpcLinks, ServerRequestsPushesPingsAndKill) {
  Make(GetParam());
  Strings served;
  client->Router.Register("Cli.Add", [&](RPCReq& r) {
    served.push_back("Add");
    r.RetSuccess(JToken::Create((*r.Param)["x"]->AsInt() + 1));
  });
  // Registering module and method apart gives the same kind of name as "Cli.Add" above: the push
  // to "Cli.Note" finds this handler.
  client->Router.Register("Cli", "Note", [&](RPCReq& r) { served.push_back("Note:" + r.Param->ToString()); });
  client->AutoPing = true;
  std::optional<std::string> killed;
  client->OnServerKill.Add([&](std::optional<std::string> r) { killed = r; });
  Open();
  // The server picks these IDs, and the client's "Resp" frames must carry them back. That is why
  // the expected texts below are built from them.
  int add = server->Request(0, "Cli.Add", R"({"x":41})");
  int unknown = server->Request(0, "Cli.Nope", "{}");
  server->Push(0, "Cli.Note", R"({"y":1})");
  server->Push(0, "Cli.Nope", "{}");
  server->SendPing(0, 777);
  // Four messages but only two "Resp" frames: a request without a handler is answered with an
  // error, while a push without one gets no answer.
  ASSERT_TRUE(Until([&] { return server->Frames(0, "Resp").size() == 2 && !server->Frames(0, "Pong").empty(); }));
  EXPECT_EQ(server->Frames(0, "Resp"), (Strings{R"({"T":"Resp","ID":)" + std::to_string(add) + R"(,"P":42})",
                                                 R"({"T":"Resp","ID":)" + std::to_string(unknown) +
                                                     R"(,"E":"RPC\u8BF7\u6C42\u4E0D\u652F\u6301"})"}));
  EXPECT_EQ(served, (Strings{"Add", R"(Note:{"y":1})"}));
  EXPECT_EQ(server->Frames(0, "Pong"), Strings{R"({"T":"Pong","P":777})"});
  // The client's own ping comes back through the server's pong.
  ASSERT_TRUE(Until([&] { return !server->Frames(0, "Ping").empty(); }));
  // The reason must reach OnServerKill, and the connection must then count as closed exactly once.
  server->Kill(0, "bye");
  ASSERT_TRUE(Until([&] { return closed == 1; }));
  EXPECT_EQ(killed, std::optional<std::string>("bye"));
  EXPECT_FALSE(client->IsConnected());
}

INSTANTIATE_TEST_SUITE_P(Links, RpcLinks,
                         ::testing::Values(Link{false, false}, Link{false, true}, Link{true, false}, Link{true, true}),
                         Name);

TEST_F(RpcTest, ADropMidCallFailsOfflineAndReconnectsAfterOneSecond) {
  Make();
  server->On("Slow.A", {.action = WsReply::Action::Drop});
  client->AutoReconnect = true;
  client->WriteLog = true;
  Open();
  std::vector<bool> netErr;
  client->Req("Slow.A", nullptr, [&](RPCResp& r) {
    netErr.push_back(r.IsNetErr);
    answers.Cb()(r);
  });
  ASSERT_TRUE(Until([&] { return closed == 1; }));
  EXPECT_EQ(answers.got, Strings{std::string("err:") + WsClient::ERR_OFFLINE + ":net"});
  EXPECT_TRUE(world.log().Contains("[WS] 连接已断开") || world.log().Contains("[WS] 连接失败"));
  // Half a second is short of RECON_INTERVAL (1 s), so the server still knows one connection. The
  // next step brings the total to 1.1 s, and the second attempt is due.
  Later(0.5);
  EXPECT_EQ(server->Connections(), 1u);
  Later(0.6);
  ASSERT_TRUE(Until([&] { return connected == 2; }));
  EXPECT_TRUE(server->WaitForConnections(2));
}

TEST_F(RpcTest, AfterThirtyFailedTriesTheNextComesAfterThirtySeconds) {
  // connTry is preset so that a single failure stands for a long run. From 28 the attempt makes it
  // 29, still below RECON_TRY (30), and the next comes after 1 s; from 29 it makes 30, and the
  // next comes after 30 s.
  struct Case {
    int triesBefore;
    double wait;
  } cases[] = {{28, 1}, {29, 30}};
  for (Case c : cases) {
    SCOPED_TRACE(c.triesBefore);
    world.log().Clear();
    // Hides the fixture's client, which stays null because this test never calls Make; each case
    // starts with a fresh object.
    WsClient* client = WsClient::Create();
    client->AutoReconnect = true;
    client->WriteLog = true;
    client->URL = "ws://127.0.0.1:1/";  // refused at once
    client->connTry = c.triesBefore;
    client->Connect();
    ASSERT_TRUE(Until([&] { return world.log().Contains("[WS] 连接失败"); }));
    world.log().Clear();
    EXPECT_EQ(client->connTry, c.triesBefore + 1);
    // Brackets the wait from both sides: 0.8 s then 1.1 s for the short one, 29.8 s then 30.1 s
    // for the long one.
    Later(c.wait - 0.2);
    EXPECT_EQ(client->connTry, c.triesBefore + 1) << "not yet";
    Later(0.3);
    EXPECT_EQ(client->connTry, c.triesBefore + 2);
    // The second attempt must have failed before the object goes, so that its message does not
    // land in the next case's cleared log.
    ASSERT_TRUE(Until([&] { return world.log().Contains("[WS] 连接失败"); }));
    Engine::Object::Destroy(client->gameObject());
    world.Step();
  }
}

TEST_F(RpcTest, RequestsTimeOutAndTheLateReplyIsLogged) {
  Make();
  server->On("Slow.A", {.action = WsReply::Action::Silent});
  Open();
  client->Req("Slow.A", nullptr, answers.Cb());
  ASSERT_TRUE(server->WaitForFrames(0, 1));
  Later(20);
  server->SendPing(0, 1);  // keeps the link alive past the request's limit
  ASSERT_TRUE(Until([&] { return !server->Frames(0, "Pong").empty(); }));
  // 20 + 10.1 = 30.1 s passes the request's 30 s limit, while the link has been silent for only
  // about 10 s since the ping. So the request fails and the connection stays.
  Later(10.1);
  EXPECT_EQ(answers.got, Strings{std::string("err:") + WsClient::ERR_TIMEOUT + ":net"});
  // ID 1 is the request that has just timed out. It no longer waits, so its reply is logged as
  // unknown and the callback does not run a second time.
  server->Send(0, R"({"T":"Resp","ID":1,"P":1})");
  ASSERT_TRUE(Until([&] { return world.log().Contains(Engine::LogLevel::Error, "收到未知请求ID 1 的回复"); }));
  EXPECT_EQ(answers.got.size(), 1u);
}

TEST_F(RpcTest, ALinkSilentFromItsOpenTimesOut) {
  Make();
  Open();
  // Nothing has arrived since the open, so silence must be counted from the open itself: 29 s is
  // within PING_TIMEOUT (30), and 30.1 s is past it.
  Later(29);
  EXPECT_TRUE(client->IsConnected());
  Later(1.1);
  EXPECT_TRUE(world.log().Contains(Engine::LogLevel::Error, "[WS] 心跳超时，连接断开"));
  // The link stops counting as connected in the very frame that finds the timeout; OnClosed may
  // come some frames later.
  EXPECT_FALSE(client->IsConnected());
  ASSERT_TRUE(Until([&] { return closed == 1; }));
}

TEST_F(RpcTest, AClosedConnectionsLateStepsReachNothing) {
  Make();
  server->On("Slow.A", {.action = WsReply::Action::Silent});
  Open();
  client->Req("Slow.A", nullptr, answers.Cb());
  ASSERT_TRUE(server->WaitForFrames(0, 1));
  server->Send(0, R"({"T":"Resp","ID":1,"P":"old"})");
  std::this_thread::sleep_for(std::chrono::milliseconds(100));  // the reply waits in the hand-off queue
  client->Close();
  // No frame runs between Close and Connect, so the old reply and the old close are drained while
  // the new connection is already the current one.
  client->Connect();
  ASSERT_TRUE(Until([&] { return connected == 2 && closed == 1; }));
  EXPECT_EQ(answers.got, Strings{std::string("err:") + WsClient::ERR_OFFLINE + ":net"});
  EXPECT_TRUE(client->IsConnected()) << "the old close handling leaves the new socket alone";
  client->Req("Echo.B", JObject::New({{"b", 1}}), answers.Cb());
  ASSERT_TRUE(Until([&] { return answers.got.size() == 2; }));
  EXPECT_EQ(answers.got.back(), R"(ok:{"b":1})");
}

TEST_F(RpcTest, UnreadableFramesAreDroppedAndTheDrainGoesOn) {
  Make({false, true});
  int served = 0;
  client->Router.Register("Cli.Hit", [&](RPCReq&) { ++served; });
  Open();
  // Three frames that cannot be used: text that is not base64 on an encrypted link, a JSON array
  // instead of an object, and a push without an action. The good push behind them shows that the
  // drain went on.
  server->Send(0, "not base64!", true);
  server->Send(0, "[1]");
  server->Send(0, R"({"T":"Push"})");
  server->Push(0, "Cli.Hit", "{}");
  ASSERT_TRUE(Until([&] { return served == 1; }));
  size_t formatErrors = 0;
  for (const auto& e : world.log().Entries())
    if (e.message.find("[WS] 收到数据格式异常：") == 0) {
      ++formatErrors;
      // The third bad frame contains the word "Push", so finding it in a message would mean that
      // the frame's text had been logged.
      EXPECT_EQ(e.message.find("Push"), std::string::npos) << "no frame text without WriteLog: " << e.message;
    }
  EXPECT_EQ(formatErrors, 3u);
}

TEST_F(RpcTest, ABadAddressSwitchesTheClientOffAndRequestsFailAtOnce) {
  Make();
  for (std::string url : {"", "http://127.0.0.1/", "ws://", "ws://host:99999/", "ws://a b/"}) {
    SCOPED_TRACE(url);
    world.log().Clear();
    // The round before left the client switched off by its bad address.
    client->SetEnabled(true);
    client->URL = url;
    client->Connect();
    EXPECT_TRUE(world.log().Contains(Engine::LogLevel::Error, "[WS] URL错误:" + url));
    EXPECT_FALSE(client->enabled());
  }
  // The client is still off from the last address, so the answer comes inside Req and no frame has
  // to be stepped.
  client->Req("A.B", nullptr, answers.Cb());
  EXPECT_EQ(answers.got, Strings{std::string("err:") + WsClient::ERR_OFFLINE + ":net"});
  EXPECT_FALSE(client->enabled()) << "an answer while switched off does not switch it on";
  // The scheme is matched without regard to case, and a port and a query are accepted.
  EXPECT_TRUE(WsUrl::Parse("WSS://127.0.0.1:8443/x?y=1"));
}

TEST_F(RpcTest, SwitchingOffAnswersWhatWaits) {
  Make();
  server->On("Slow.A", {.action = WsReply::Action::Silent});
  Open();
  // Of these two requests the first is in flight and the second still queued; both must be
  // answered inside SetEnabled, before any frame runs.
  client->Req("Slow.A", nullptr, answers.Cb());
  client->Req("Slow.A", nullptr, answers.Cb());
  client->SetEnabled(false);
  EXPECT_EQ(answers.got.size(), 2u);
  for (const auto& a : answers.got) EXPECT_EQ(a, std::string("err:") + WsClient::ERR_OFFLINE + ":net");
}

TEST_F(RpcTest, AStalledUpgradeOrAnUntrustedCertificateNeverOpens) {
  Make();
  server->StallUpgrade(true);
  client->Connect();
  client->Req("A.B", nullptr, answers.Cb());
  EXPECT_EQ(answers.got, Strings{std::string("err:") + WsClient::ERR_OFFLINE + ":net"}) << "not open yet";
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  world.Step();
  client->Close();
  // A connection that never opened still reports its close once, while connected stays at 0.
  ASSERT_TRUE(Until([&] { return closed == 1; }));
  EXPECT_EQ(connected, 0);
  server->StallUpgrade(false);
  Open();

  TestWsServer secure(TestWsServer::Tls::Trusted);
  Engine::WebRequest::SetCaFile("/nonexistent-ca.pem");  // the test CA is not trusted now
  client->Close();
  client->URL = secure.Url("/");
  client->WriteLog = true;
  client->Connect();
  // The third close: the stalled upgrade was the first, closing the good link the second, and the
  // refused certificate is this one.
  ASSERT_TRUE(Until([&] { return closed == 3; }));
  EXPECT_TRUE(world.log().Contains("[WS] 连接失败"));
  EXPECT_EQ(connected, 1);
  EXPECT_EQ(secure.Connections(), 0u);
}

// The stream's own handshake timer (30 s) must not hold a closed connection's thread.
TEST_F(RpcTest, ClosedConnectionsEndTheirThreadsWithinTheCloseTimer) {
  Make();
  Open();
  client->Close();  // an open connection
  server->StallUpgrade(true);
  client->Connect();
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  client->Close();  // one whose upgrade is never answered
  // The limit lies above the 2 s close timer and below the 30 s handshake timer, so a thread held
  // by the latter fails the test. Running counts the whole process, including sockets left by
  // earlier tests.
  auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (WsSocket::Running() > 0 && std::chrono::steady_clock::now() < deadline)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  EXPECT_EQ(WsSocket::Running(), 0);
}

TEST_F(RpcTest, ALongQueueFailsInALoopWhenTheLinkDrops) {
  Make();
  server->On("Slow.A", {.action = WsReply::Action::Silent});
  Open();
  constexpr int kQueued = 50000;  // deep enough to overflow the stack if each failure recursed
  // Runs kQueued + 1 times: one request goes out and 50000 wait behind it.
  for (int i = 0; i <= kQueued; ++i) client->Req("Slow.A", nullptr, answers.Cb());
  ASSERT_TRUE(server->WaitForFrames(0, 1));
  client->URL = "ws://127.0.0.1:1/";  // the attempt the first failure starts cannot open
  server->Drop(0);
  ASSERT_TRUE(Until([&] { return answers.got.size() == size_t(kQueued) + 1; }));
  EXPECT_EQ(answers.got.back(), std::string("err:") + WsClient::ERR_OFFLINE + ":net");
}

struct Room {
  Strings seen;
  void Join(RPCReq& r) { seen.push_back("Join:" + r.Action); }
  void Leave(RPCReq&) { seen.push_back("Leave"); }
  // The table that Register("Room", room) reads; each method name is joined to the module, giving
  // "Room.Join" and "Room.Leave".
  static RPCHandlers<Room> Handlers() { return {{"Join", &Room::Join}, {"Leave", &Room::Leave}}; }
};

TEST(RpcRouter, RegistersModuleMethodNamesOnly) {
  RPCRouter router;
  // One name has no dot and the other has two; just one is allowed.
  for (const char* bad : {"Room", "A.B.C"}) {
    EXPECT_THROW(
        {
          try {
            router.Register(bad, [](RPCReq&) {});
          } catch (const std::invalid_argument& e) {
            EXPECT_STREQ(e.what(), "RPC action should be Module.Method");
            // Thrown on so that EXPECT_THROW still sees the exception after its text was checked.
            throw;
          }
        },
        std::invalid_argument);
    // A refused name must leave no handler behind.
    EXPECT_EQ(router.Get(bad), nullptr);
  }
  Room room;
  router.Register("Room", room);
  RPCReq req(1, "Room.Join", nullptr);
  router.Get("Room.Join")(req);
  router.Get("Room.Leave")(req);
  EXPECT_EQ(room.seen, (Strings{"Join:Room.Join", "Leave"}));
  // Removing one method must leave the module's other methods registered.
  router.Remove("Room", "Join");
  EXPECT_EQ(router.Get("Room.Join"), nullptr);
  EXPECT_NE(router.Get("Room.Leave"), nullptr);
  router.RemoveAll();
  EXPECT_EQ(router.Get("Room.Leave"), nullptr);
}

}  // namespace
}  // namespace ZyPlugin::RPC
