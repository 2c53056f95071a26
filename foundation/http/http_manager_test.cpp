/*
 * Runs real requests against a local test server while a TestWorld supplies frames and a clock
 * that the tests can push forward. Calls records the callbacks in order, so the tests can check
 * how often they came as well as what they carried. Covered are results, time-outs, callbacks that
 * throw or queue more work, and scene loads.
 */
#include "foundation/http/http_manager.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/core/engine.h"
#include "engine/core/test_world.h"
#include "engine/platform/step_until.h"
#include "testsupport/test_server.h"

namespace ZyPlugin::Http {
namespace {

using TestSupport::Reply;
using TestSupport::TestServer;

// Every callback in the order it came: "done:<error or null>" and "progress:<value>".
struct Calls {
  std::vector<std::string> log;
  // Only the result callback sets this, so a non-null value means the request has been reported.
  std::shared_ptr<Engine::WebRequest> www;

  // The callbacks hold a pointer to this object, so it has to outlive the requests they are given
  // to.
  OnHttpResponse Done() {
    return [this](const std::optional<std::string>& error, const std::shared_ptr<Engine::WebRequest>& r) {
      log.push_back("done:" + error.value_or("null"));
      www = r;
    };
  }
  OnProgress Progress() {
    // Cuts "1.000000" down to "1.0", so entries can be compared as short text.
    return [this](float p) { log.push_back("progress:" + std::to_string(p).substr(0, 3)); };
  }
  size_t Count(const std::string& entry) const { return std::count(log.begin(), log.end(), entry); }
};

class HttpManagerTest : public ::testing::Test {
 protected:
  bool StepUntilDone(const Calls& c) {
    return TestSupport::StepUntil(world, [&] { return c.www != nullptr; });
  }
  // The server has the request: from here on only the engine clock decides.
  void StepUntilArrived(const std::string& path) {
    ASSERT_TRUE(TestSupport::StepUntil(world, [&] { return !server.Requests(path).empty(); }));
  }

  Engine::TestWorld world;
  TestServer server;
};

TEST_F(HttpManagerTest, ResultsComeOnceWithOneLastProgressCall) {
  server.On("/ok", Reply::Text("fine"));
  server.On("/missing", Reply::Text("no", 404));
  // Sends the request body back, which makes the form's encoding and field order visible in the
  // response.
  server.On("/echo", [](const TestSupport::RecordedRequest& r) { return Reply::Text(r.body); });
  struct Case {
    std::string path;
    std::string done;
    std::string body;
  } cases[] = {{"/ok", "done:null", "fine"}, {"/missing", "done:HTTP 404 Not Found", "no"}, {"/echo", "done:null", "b=2&a=1"}};
  for (const Case& c : cases) {
    Calls calls;
    if (c.path == "/echo") {
      Engine::WebForm form;
      form.AddField("b", "2");
      form.AddField("a", "1");
      HttpManager::SimplePost(server.Url(c.path), form, calls.Done(), calls.Progress());
    } else {
      HttpManager::SimpleGet(server.Url(c.path), calls.Done(), calls.Progress());
    }
    ASSERT_TRUE(StepUntilDone(calls)) << c.path;
    // Extra frames give a repeated callback the chance to show up before the counts are checked.
    world.Step(3);
    ASSERT_GE(calls.log.size(), 2u) << c.path;
    EXPECT_EQ(calls.Count(c.done), 1u) << c.path;
    // Earlier progress entries vary with timing, so only the end of the log is fixed: the result
    // comes next to last and one more progress call closes it.
    EXPECT_EQ(calls.log[calls.log.size() - 2], c.done) << c.path;
    EXPECT_EQ(calls.log.back(), "progress:1.0") << c.path;
    EXPECT_EQ(calls.www->text(), c.body) << c.path;
  }
  EXPECT_EQ(Engine::GameObject::Find("HttpManager(Auto)")->GetComponent<HttpManager>(), HttpManager::ins());
}

TEST_F(HttpManagerTest, TimedOutRequestsAreAbortedBeforeTheirCallback) {
  server.On("/stall", Reply::Stall());
  Calls timed, patient;
  bool abortedWhenReported = false;
  HttpManager::SimpleGet(server.Url("/stall"), [&](const std::optional<std::string>& e, const auto& www) {
    // Looks at the request from inside the callback, since a check after the step could not tell
    // whether the abort came before it.
    abortedWhenReported = www->isDone() && www->error() == "Request aborted";
    timed.Done()(e, www);
  }, timed.Progress());
  // A time-out of zero or less means none, so this request shares the stalled path but must
  // outlast the other.
  HttpManager::Get(server.Url("/stall"), patient.Done(), patient.Progress(), -1);
  StepUntilArrived("/stall");

  // Fifteen seconds stay below the default limit of 20; the five added afterwards reach it, and
  // reaching it is enough.
  world.AdvanceRealtime(15);
  world.Step();
  EXPECT_EQ(timed.Count("done:TimeOut"), 0u);
  world.AdvanceRealtime(5);
  world.Step();
  EXPECT_EQ(timed.Count("done:TimeOut"), 1u);
  EXPECT_TRUE(abortedWhenReported);
  EXPECT_EQ(timed.log.back(), "progress:0.0");

  // Nothing more for the timed-out one; no time-out at all for the other.
  size_t calls = timed.log.size();
  // A long wait would expose a second report for the removed request or a hidden limit on the
  // patient one.
  world.AdvanceRealtime(1000);
  world.Step(5);
  EXPECT_EQ(timed.log.size(), calls);
  EXPECT_EQ(patient.www, nullptr);
  EXPECT_EQ(patient.log.back(), "progress:0.0");
}

TEST_F(HttpManagerTest, ACallbackThatThrowsOrQueuesMoreSeesItsRequestOnce) {
  server.On("/a", Reply::Text("a"));
  server.On("/b", Reply::Text("b"));
  int doneA = 0;
  Calls b;
  HttpManager::SimpleGet(server.Url("/a"), [&](const std::optional<std::string>&, const auto&) {
    ++doneA;
    // This appends to the queue while Update is still walking it, and the throw that follows must
    // not undo it or bring "/a" back.
    HttpManager::SimpleGet(server.Url("/b"), b.Done(), b.Progress());
    throw std::runtime_error("handler failed");
  }, [](float p) {
    if (p == 1.0f) throw std::runtime_error("progress failed");
  });
  ASSERT_TRUE(StepUntilDone(b));
  world.Step(5);
  EXPECT_EQ(doneA, 1);
  EXPECT_EQ(b.Count("done:null"), 1u);
  // One exception comes from the result callback and one from the progress call after it; both are
  // logged and neither leaves the step.
  EXPECT_EQ(world.log().Count(Engine::LogLevel::Exception), 2u);
  EXPECT_TRUE(world.log().Contains(Engine::LogLevel::Exception, "handler failed"));
  EXPECT_TRUE(world.log().Contains(Engine::LogLevel::Exception, "progress failed"));
}

TEST_F(HttpManagerTest, TheQueueObjectSurvivesSceneLoads) {
  Engine::SceneManager::RegisterBuilder("Next", [] {});
  HttpManager* first = HttpManager::ins();
  Engine::SceneManager::LoadScene("Next");
  world.Step();
  // The same pointer shows that the object was kept, not destroyed and made again on demand.
  EXPECT_EQ(HttpManager::ins(), first);
  EXPECT_NE(Engine::GameObject::Find("HttpManager(Auto)"), nullptr);
}

}  // namespace
}  // namespace ZyPlugin::Http
