/*
 * Runs requests against local test servers, plain and TLS, and checks what a caller can see:
 * error, status, body, headers and progress. Frames are stepped through the world so that the pump
 * runs, while time-outs follow a manual clock that moves only when a test advances it. Held
 * replies, a silent port and a held resolver stop transfers at a chosen point, so states in the
 * middle of a transfer can be checked.
 */
#include "engine/platform/web_request.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/core/engine.h"
#include "engine/core/test_world.h"
#include "engine/platform/step_until.h"
#include "testsupport/held_resolver.h"
#include "testsupport/test_server.h"

namespace Engine {
namespace {

using TestSupport::Reply;
using TestSupport::TestServer;

class WebRequestTest : public ::testing::Test {
 protected:
  // New requests pick up the CA file, so it is set before a test body can start one. The
  // destructor puts the default back for later tests.
  WebRequestTest() { WebRequest::SetCaFile(TestServer::CaFile()); }
  ~WebRequestTest() override { WebRequest::SetCaFile(""); }

  // Callers assert on the result before they read the request, since false means it was still not
  // done when stepping stopped.
  bool Finish(const std::shared_ptr<WebRequest>& r) {
    return TestSupport::StepUntil(world, [&] { return r->isDone(); });
  }

  TestWorld world;
  // Members are built in order, so the clock goes in after world is built; an engine reset coming
  // later would bring the machine's clock back.
  std::shared_ptr<ManualTimeSource> clock = [] {
    auto c = std::make_shared<ManualTimeSource>();
    WebRequest::SetClock(c);
    return c;
  }();
  TestServer http;
  TestServer https{TestServer::Tls::Trusted};
};

class Fetcher : public Behaviour {
 public:
  // The local pointer keeps the request alive while the routine is suspended. result is set only
  // after the await, so a non-null result shows that the routine was resumed.
  Routine Fetch(std::string url) {
    auto request = WebRequest::Get(std::move(url));
    co_await request;
    result = request;
  }
  std::shared_ptr<WebRequest> result;
};

TEST_F(WebRequestTest, RoutineAwaitsAGetOverTls) {
  https.On("/hello", {.headers = {{"X-Token", "abc"}, {"Content-Type", "text/plain"}}, .body = "héllo"});
  auto* fetcher = GameObject::Create("Fetcher")->AddComponent<Fetcher>();
  fetcher->StartCoroutine(fetcher->Fetch(https.Url("/hello?q=1")));
  ASSERT_TRUE(TestSupport::StepUntil(world, [&] { return fetcher->result != nullptr; }));

  const WebRequest& r = *fetcher->result;
  EXPECT_EQ(r.error(), "");
  EXPECT_EQ(r.responseCode(), 200);
  EXPECT_EQ(r.text(), "héllo");
  // Five letters make six bytes, because é takes two in UTF-8.
  EXPECT_EQ(r.bytes().size(), 6u);
  EXPECT_EQ(r.GetResponseHeader("x-token"), "abc");
  EXPECT_EQ(r.downloadProgress(), 1.0f);
  auto seen = https.Requests("/hello");
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].method, "GET");
  // The route is found by its path alone, while the recorded target keeps the query.
  EXPECT_EQ(seen[0].target, "/hello?q=1");
}

TEST_F(WebRequestTest, LargeBodiesReportProgressWhileTheyArrive) {
  const std::string body(1 << 20, 'b');
  // 300000 of 1048576 bytes is about 0.286, the progress the sized reply shows while it is held.
  const size_t held = 300000;
  struct Case {
    const char* path;
    size_t chunkSize;
    float progressWhileHeld;  // unknown length (chunked) shows 0 until complete
  } cases[] = {{"/sized", 0, static_cast<float>(held) / body.size()}, {"/chunked", 16384, 0}};
  for (const Case& c : cases) {
    http.On(c.path, {.body = body, .chunkSize = c.chunkSize, .holdAfter = held});
    auto r = WebRequest::Get(http.Url(c.path));
    ASSERT_TRUE(TestSupport::StepUntil(world, [&] { return r->downloadedBytes() >= held; })) << c.path;
    // One more frame gives the pump a chance to read past the held bytes; the count below must
    // still be exactly 300000.
    world.Step();
    EXPECT_FALSE(r->isDone()) << c.path;
    EXPECT_EQ(r->downloadedBytes(), held) << c.path;
    EXPECT_FLOAT_EQ(r->downloadProgress(), c.progressWhileHeld) << c.path;

    http.Release(c.path);
    ASSERT_TRUE(Finish(r)) << c.path;
    EXPECT_EQ(r->error(), "") << c.path;
    // Comparing inside EXPECT_TRUE keeps a megabyte of text out of a failure message.
    EXPECT_TRUE(r->text() == body) << c.path;
    EXPECT_EQ(r->downloadProgress(), 1.0f) << c.path;
  }
}

TEST_F(WebRequestTest, ErrorStatusesAndDroppedConnectionsFail) {
  http.On("/missing", Reply::Text("nothing here", 404));
  http.On("/broken", Reply::Text("oops", 500));
  http.On("/drop", Reply::Close());
  struct Case {
    const char* path;
    // Stays 0 when the connection closes before a status line arrives.
    long status;
    const char* error;
    const char* body;
  } cases[] = {
      {"/missing", 404, "HTTP 404 Not Found", "nothing here"},
      {"/broken", 500, "HTTP 500 Internal Server Error", "oops"},
      {"/drop", 0, "Empty reply from server", ""},
  };
  for (const Case& c : cases) {
    auto r = WebRequest::Get(http.Url(c.path));
    ASSERT_TRUE(Finish(r)) << c.path;
    EXPECT_EQ(r->responseCode(), c.status) << c.path;
    EXPECT_EQ(r->error(), c.error) << c.path;
    EXPECT_EQ(r->text(), c.body) << c.path;
  }
}

TEST_F(WebRequestTest, PostsSendFormsInFieldOrderAndRawBodiesWithHeaders) {
  http.On("/echo", [](const TestSupport::RecordedRequest& q) { return Reply::Text(q.body); });
  WebForm form;
  form.AddField("udid", "x y&z=1");
  form.AddField("app_id", "ü/+");
  form.AddField("a", "");
  auto post = WebRequest::Post(http.Url("/echo"), form);
  ASSERT_TRUE(Finish(post));
  // A space turns into +, while & and = inside a value are escaped so they can't split fields. The
  // ü goes out as its two UTF-8 bytes, C3 BC, and an empty value still keeps its name and the
  // equals sign.
  EXPECT_EQ(post->text(), "udid=x+y%26z%3D1&app_id=%C3%BC%2F%2B&a=");
  EXPECT_EQ(http.Requests()[0].Header("Content-Type"), "application/x-www-form-urlencoded");

  // The explicit length keeps the zero bytes; a plain C string would end at the first one.
  std::string deflated("\xf3\x48\xcd\xc9\xc9\x07\x00\x00", 8);
  deflated += std::string(2 << 20, '\0');  // large enough to take several sends
  auto raw = WebRequest::PostRaw(https.Url("/api/report/upload"), deflated,
                                 {.headers = {{"Content-Type", "application/json"}, {"Content-Encoding", "deflate"}}});
  ASSERT_TRUE(Finish(raw));
  // This path has no route on the https server, hence the 404. The upload is still sent in full
  // and recorded.
  EXPECT_EQ(raw->responseCode(), 404);
  EXPECT_EQ(raw->uploadProgress(), 1.0f);
  auto seen = https.Requests("/api/report/upload");
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].method, "POST");
  EXPECT_TRUE(seen[0].body == deflated);
  // The caller's type takes the place of the application/octet-stream default.
  EXPECT_EQ(seen[0].Header("Content-Type"), "application/json");
  EXPECT_EQ(seen[0].Header("Content-Encoding"), "deflate");
  // libcurl adds "Expect: 100-continue" to large posts by itself, which makes the body wait for
  // the server's go-ahead.
  EXPECT_FALSE(seen[0].HasHeader("Expect"));
}

TEST_F(WebRequestTest, CertificatesAndHostNamesAreChecked) {
  for (auto tls : {TestServer::Tls::WrongHost, TestServer::Tls::UnknownIssuer}) {
    TestServer bad(tls);
    bad.On("/", Reply::Text("must not arrive"));
    auto r = WebRequest::Get(bad.Url("/"));
    ASSERT_TRUE(Finish(r));
    EXPECT_NE(r->error(), "") << static_cast<int>(tls);
    EXPECT_EQ(r->text(), "");
    // The handshake has to fail before the request is sent, so the server must not have recorded
    // one.
    EXPECT_TRUE(bad.Requests().empty());
  }
}

TEST_F(WebRequestTest, OnlyWebAddressesUnlessFilesAreAllowed) {
  // The process id keeps test runs at the same time out of each other's directory.
  auto dir = std::filesystem::temp_directory_path() / ("zy-web-request-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  // The temporary stream closes at the end of this statement, so the bytes are in the file before
  // a request reads it.
  std::ofstream(dir / "cached.bin") << "cached bytes";
  std::string fileUrl = "file://" + (dir / "cached.bin").string();

  http.On("/to-file", {.status = 302, .headers = {{"Location", fileUrl}}});
  struct Case {
    std::string url;
    const char* error;
  } refused[] = {
      {fileUrl, "file:// is not allowed for this request"},
      {"ftp://127.0.0.1/x", "Unsupported protocol \"ftp\""},
      {"gopher://127.0.0.1/", "Unsupported protocol \"gopher\""},
      {"127.0.0.1/no-scheme", "Malformed URL"},
  };
  for (const Case& c : refused) {
    auto r = WebRequest::Get(c.url);
    // No frame has been stepped here: a refused address is done by the time Get returns.
    EXPECT_TRUE(r->isDone()) << c.url;
    EXPECT_EQ(r->error(), c.error) << c.url;
  }
  // A redirect may not lead off the web either, even where files are allowed.
  auto redirected = WebRequest::Get(http.Url("/to-file"), {.allowFile = true});
  ASSERT_TRUE(Finish(redirected));
  EXPECT_NE(redirected->error(), "");
  EXPECT_EQ(redirected->text(), "");

  auto file = WebRequest::Get(fileUrl, {.allowFile = true});
  file->Wait();
  EXPECT_EQ(file->error(), "");
  EXPECT_EQ(file->text(), "cached bytes");
  auto missing = WebRequest::Get(fileUrl + ".gone", {.allowFile = true});
  missing->Wait();
  EXPECT_NE(missing->error(), "");
  std::filesystem::remove_all(dir);
}

TEST_F(WebRequestTest, TimeOutsCountRealTimeNotGameTime) {
  http.On("/stall", Reply::Stall());
  auto idle = WebRequest::Get(http.Url("/stall"), {.idleTimeout = 30});
  // The clock may move only once the server has the request; from then on nothing more is sent
  // either way.
  ASSERT_TRUE(TestSupport::StepUntil(world, [&] { return !http.Requests("/stall").empty(); }));
  world.Step();
  world.AdvanceRealtime(100);  // game time alone never ends a request
  world.Step();
  // 25 s stays under the limit of 30. The next 5 bring the idle time to exactly 30, and reaching
  // the limit is enough to end the request.
  clock->Advance(25);
  world.Step();
  EXPECT_FALSE(idle->isDone());
  clock->Advance(5);
  world.Step();
  EXPECT_TRUE(idle->isDone());
  EXPECT_EQ(idle->error(), "Idle time-out: nothing sent or received for 30 s");

  // The kernel completes the TCP handshake, but TLS never starts.
  TestSupport::SilentPort silent;
  auto connect = WebRequest::Get("https://127.0.0.1:" + std::to_string(silent.port()) + "/", {.connectTimeout = 5});
  // Frames pass but the manual clock stands still, so the limit can't be reached however long
  // these steps take.
  world.Step(3);
  EXPECT_FALSE(connect->isDone());
  clock->Advance(5);
  world.Step();
  EXPECT_TRUE(connect->isDone());
  EXPECT_EQ(connect->error(), "Connect time-out: no connection after 5 s");
}

TEST_F(WebRequestTest, AHeldLookupNeverStallsAFrame) {
  TestSupport::HeldResolver resolver(std::chrono::seconds(20));
  auto timedOut = WebRequest::Get("https://backend.held.test/", {.connectTimeout = 5});
  auto aborted = WebRequest::Get("https://other.held.test/");
  // Both lookups must be under way first, otherwise the rest would show nothing about requests
  // ended during one.
  ASSERT_TRUE(TestSupport::StepUntil(world, [&] { return resolver.waiting() == 2; }));
  int64_t frame = Time::frameCount();
  world.Step(10);
  EXPECT_EQ(Time::frameCount(), frame + 10);
  EXPECT_FALSE(timedOut->isDone());
  clock->Advance(5);
  world.Step();
  // This request has no connect limit, so the 5 s left it running and Abort is what ends it.
  aborted->Abort();
  EXPECT_EQ(timedOut->error(), "Connect time-out: no connection after 5 s");
  EXPECT_EQ(aborted->error(), "Request aborted");
  // Both lookups still run: neither the time-out nor the abort waited for them.
  EXPECT_EQ(resolver.waiting(), 2);
}

TEST_F(WebRequestTest, AbortAndDroppingTheLastReferenceEndTransfers) {
  http.On("/held", {.body = std::string(100000, 'h'), .holdAfter = 1000});
  auto r = WebRequest::Get(http.Url("/held"));
  ASSERT_TRUE(TestSupport::StepUntil(world, [&] { return r->downloadedBytes() == 1000; }));
  r->Abort();
  EXPECT_TRUE(r->isDone());
  EXPECT_EQ(r->error(), "Request aborted");
  // The server may now send the other 99000 bytes; an aborted request must not take them in.
  http.Release("/held");
  world.Step(3);
  EXPECT_EQ(r->downloadedBytes(), 1000u);

  auto dropped = WebRequest::Get(http.Url("/held"));
  world.Step();
  // Gives up the test's only reference. The frames after it must run without touching the freed
  // request, so no expectation follows.
  dropped.reset();
  world.Step(3);
}

TEST_F(WebRequestTest, PicturesGoToTheInstalledDecoderOnce) {
  std::vector<std::string> decoded;
  WebRequest::SetTextureDecoder([&](std::span<const std::uint8_t> b) {
    decoded.emplace_back(b.begin(), b.end());
    // A null picture has to be remembered too: the second texture() call must not decode again.
    return std::shared_ptr<Texture2D>();
  });
  http.On("/pic.png", Reply::Text("\x89PNG", 200, "image/png"));
  http.On("/gone.png", Reply::Text("\x89PNG", 404, "image/png"));
  auto pic = WebRequest::Get(http.Url("/pic.png"));
  auto gone = WebRequest::Get(http.Url("/gone.png"));
  EXPECT_EQ(pic->texture(), nullptr);  // not yet done: nothing decoded
  ASSERT_TRUE(Finish(pic));
  ASSERT_TRUE(Finish(gone));
  pic->texture();
  pic->texture();
  gone->texture();
  // One entry proves three things: the call before completion did not use up the single decode,
  // the repeated call ran no second one, and the 404 body never reached the decoder.
  EXPECT_EQ(decoded, std::vector<std::string>{"\x89PNG"});
  // The decoder refers to the local vector, so it is taken out before that vector goes away.
  WebRequest::SetTextureDecoder(nullptr);
}

}  // namespace
}  // namespace Engine
