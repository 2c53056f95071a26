/*
 * Drives whole host start-ups inside a ClientWorld and compares the outcome with exact
 * expectations. In the ClientStartUp tests the recorders write to one static record, so the order
 * of Init, Ready and Destroy calls can be checked as a single list. Init fills the module list,
 * but the chain first runs in a Step, which leaves room to set holds, add modules or pause in
 * between. The ClientHost tests leave the recorders out; the restart test needs the typed Event
 * slot, which recorders keep null.
 */
#include "client/client.h"

#include <gtest/gtest.h>

#include "client/client_event.h"
#include "client/client_test_support.h"
#include "client/event_module.h"
#include "engine/assets/resources.h"
#include "engine/core/engine.h"
#include "foundation/util/cache_file.h"

namespace GameClient {
namespace {

using Testing::ClientWorld;
using Testing::Record;
using Testing::RecorderSlots;

// The order is that of the host's module list and the spelling that of SlotName, because whole
// records are compared with it: Lines("Init", kSlots) begins "Init Native", "Init Event".
const std::vector<std::string> kSlots = {"Native", "Event", "Ads", "Analytcs", "Login",
                                         "IAP", "Notification", "WordFilter", "Cell", "ModGameBoard"};

std::vector<std::string> Lines(const std::string& verb, const std::vector<std::string>& names) {
  std::vector<std::string> out;
  for (const auto& n : names) out.push_back(verb + " " + n);
  return out;
}

std::vector<std::string> Concat(std::vector<std::string> a, const std::vector<std::string>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// The member order matters. `w` puts InstantNative in the Native factory first, then `slots`
// replaces it with a recorder; the other way round, the Native slot would have no recorder.
// Destruction runs in reverse, so each restores what it found.
class ClientStartUp : public ::testing::Test {
 protected:
  ClientWorld w;
  RecorderSlots slots;
};

TEST_F(ClientStartUp, ModulesThatContinueAtOnceFinishEverythingOneFrameAfterInit) {
  EXPECT_FALSE(Client::IsInited());
  Client* host = Client::Create();
  EXPECT_EQ(Client::Ins(), host);
  EXPECT_EQ(host->gameObject()->name(), "Client");

  int64_t doneFrame = -1;
  host->Init([&] {
    Record::Add("onDone");
    doneFrame = Engine::Time::frameCount();
    EXPECT_TRUE(Client::IsInited());
    EXPECT_TRUE(w.world.log().Contains("[客户端]初始化完成"));
  });
  EXPECT_TRUE(w.world.log().Contains("客户端开始初始化"));
  // Init has already made the modules, yet the empty record shows that none of them has been
  // started.
  EXPECT_EQ(host->modList.size(), kSlots.size());
  EXPECT_TRUE(Record::Lines().empty());
  EXPECT_FALSE(Client::IsInited());

  int64_t initFrame = Engine::Time::frameCount();
  w.world.Step();
  EXPECT_EQ(Record::Lines(), Concat(Concat(Lines("Init", kSlots), Lines("Ready", kSlots)), {"onDone"}));
  // Recorders that don't hold call their callback inside Init, so ten Inits, ten Readys and onDone
  // all fit in one frame.
  EXPECT_EQ(doneFrame, initFrame + 1);
  for (auto& m : RecorderSlots::Made()) EXPECT_EQ(m->initFrame, initFrame + 1);
  EXPECT_TRUE(Client::IsInited());

  Record::Lines().clear();
  host->Destroy();
  EXPECT_TRUE(Client::IsInited());  // destruction waits for the end of the frame
  w.world.Step();
  EXPECT_EQ(Record::Lines(), Lines("Destroy", kSlots));
  EXPECT_FALSE(Client::IsInited());
  EXPECT_EQ(Client::Ins(), nullptr);
}

TEST_F(ClientStartUp, AModuleThatWaitsHoldsBackEveryLaterStepUntilItContinues) {
  Client* host = Client::Create();
  host->Init([] { Record::Add("onDone"); });
  // The hold must be set between Init and the first Step: before Init there is no recorder and
  // Slot throws, and after the Step the module has already continued.
  RecorderSlots::Slot("Analytcs").hold = true;
  w.world.Step(30);
  EXPECT_EQ(Record::Lines(), Lines("Init", {"Native", "Event", "Ads", "Analytcs"}));
  EXPECT_FALSE(Client::IsInited());

  auto& analytics = RecorderSlots::Slot("Analytcs");
  analytics.Continue();
  // Index 4 is "Login", so `rest` holds the six slots behind the waiting one. Continue runs them,
  // the Ready pass and onDone within the call, without another Step.
  std::vector<std::string> rest(kSlots.begin() + 4, kSlots.end());
  EXPECT_EQ(Record::Lines(),
            Concat(Concat(Concat(Lines("Init", {"Native", "Event", "Ads", "Analytcs"}), Lines("Init", rest)),
                          Lines("Ready", kSlots)),
                   {"onDone"}));
  EXPECT_TRUE(Client::IsInited());
}

TEST_F(ClientStartUp, ModulesAddedBeforeTheFirstFrameRunInListOrder) {
  Client* host = Client::Create();
  host->Init(nullptr);
  auto last = std::make_shared<Testing::RecorderModule>("Last");
  // Holding the last module stops the chain just before the Ready pass, so the record ends with
  // "Init Last".
  last->hold = true;
  host->modList.push_back(last);
  w.world.Step(10);
  EXPECT_EQ(Record::Lines(), Concat(Lines("Init", kSlots), {"Init Last"}));
  EXPECT_FALSE(Client::IsInited());
  EXPECT_FALSE(w.world.log().Contains("[客户端]初始化完成"));
}

// A module whose Ready throws is logged by name; the others still get ready and the host finishes.
TEST_F(ClientStartUp, AModuleThatThrowsInReadyIsLoggedAndTheRestStillStart) {
  struct Faulty : Testing::RecorderModule {
    Faulty() : RecorderModule("Faulty") {}
    void Ready() override { throw std::runtime_error("no table"); }
  };
  Client* host = Client::Create();
  bool done = false;
  host->Init([&] { done = true; });
  // Index 1 is between Native and Event, and the expected Init lines get the same insertion.
  // Faulty's Ready throws without recording, so the expected Ready lines are those of kSlots
  // alone.
  host->modList.insert(host->modList.begin() + 1, std::make_shared<Faulty>());
  w.world.Step();
  EXPECT_TRUE(done);
  EXPECT_TRUE(Client::IsInited());
  std::vector<std::string> inits = Lines("Init", kSlots);
  inits.insert(inits.begin() + 1, "Init Faulty");
  EXPECT_EQ(Record::Lines(), Concat(inits, Lines("Ready", kSlots)));
  EXPECT_TRUE(w.world.log().Contains(Engine::LogLevel::Exception, "Faulty.Ready: no table"));
}

// The tables and the save object reach every module; unreadable ones become empty, with an error.
TEST_F(ClientStartUp, DataAndSaveDataThatCannotBeReadBecomeEmpty) {
  struct Case {
    const char* data;  // nullptr: no resource
    const char* save;  // nullptr: no file
    bool tableT;       // the table "T" is there
    const char* saveText;
    bool error;
  };
  // A missing save is normal for a new player and logs no error (row 2), while missing data does
  // (row 3). "[1,2]" and "[1]" are valid JSON but not objects, so they count as unreadable, like
  // the cut-off texts.
  const Case cases[] = {
      {R"({"T":{"Columns":["a"],"Values":[[1]]}})", R"({"level":3})", true, R"({"level":3})", false},
      {R"({"T":{"Columns":["a"],"Values":[[1]]}})", nullptr, true, "{}", false},
      {nullptr, nullptr, false, "{}", true},
      {"[1,2]", nullptr, false, "{}", true},
      {"{\"T\":", nullptr, false, "{}", true},
      {R"({"T":{"Columns":["a"],"Values":[[1]]}})", "[1]", true, "{}", true},
      {R"({"T":{"Columns":["a"],"Values":[[1]]}})", "{oops", true, "{}", true},
  };
  for (const Case& c : cases) {
    ZyPlugin::Testing::TempDir res;
    if (c.data) res.Write("Data.json", c.data);
    Engine::Resources::SetRoots({res.path()});
    // A save outlasts its row, so without this the second row would read the {"level":3} of the
    // first.
    CacheFile::DeleteFile("SaveData");
    if (c.save) CacheFile::Save("SaveData", std::string(c.save));
    w.world.log().Clear();

    Client* host = Client::Create();
    host->Init(nullptr);
    w.world.Step();
    EXPECT_TRUE(Client::IsInited()) << c.data;
    auto& first = *RecorderSlots::Made().front();
    auto& last = *RecorderSlots::Made().back();
    ASSERT_TRUE(first.db && first.json);
    // The first and last modules must hold the same objects, not equal copies.
    EXPECT_EQ(first.db, last.db);
    EXPECT_EQ(first.json, last.json);
    EXPECT_EQ((*first.db)["T"] != nullptr, c.tableT) << c.data;
    EXPECT_EQ(first.json->ToString(), c.saveText);
    bool dataOrSaveError = false;
    // Only errors whose message starts with the client's tag count; position 0 is required, so a
    // tag further along does not match.
    for (const auto& e : w.world.log().Entries())
      if (e.level == Engine::LogLevel::Error && e.message.find("[客户端]") == 0) dataOrSaveError = true;
    EXPECT_EQ(dataOrSaveError, c.error) << (c.data ? c.data : "no Data") << " / " << (c.save ? c.save : "no SaveData");

    // Destruction waits for the end of a frame, hence the Step before the next row makes its host.
    // Made() collects recorders across hosts, so without the clear front() would still be the
    // first row's.
    host->Destroy();
    w.world.Step();
    RecorderSlots::Made().clear();
  }
}

TEST(ClientHost, PauseAndResumeAreRaisedOnlyAfterStartUp) {
  ClientWorld w;
  std::vector<bool> heard;
  Client* host = Client::Create();
  // The subscription must stay in a variable: once it goes, the listener is removed and nothing
  // would be heard.
  Engine::Subscription listening = host->OnPauseResume.Subscribe([&](bool paused) { heard.push_back(paused); });
  host->Init(nullptr);
  w.world.Pause(true);
  w.world.Pause(false);
  EXPECT_TRUE(heard.empty());
  w.world.Step();
  ASSERT_TRUE(Client::IsInited());
  w.world.Pause(true);
  w.world.Pause(false);
  EXPECT_EQ(heard, (std::vector<bool>{true, false}));
}

// A start scene that makes and starts a host, as the menu shell does.
class StartsHost : public Engine::Behaviour {
 protected:
  void Start() override { Client::Create()->Init(nullptr); }
};

TEST(ClientHost, RestartGameGivesANewHostAndKeepsEventIds) {
  ClientWorld w;
  Engine::SceneManager::RegisterBuilder("Menu", [] { Engine::GameObject::Create("Menu")->AddComponent<StartsHost>(); });
  Engine::SceneManager::LoadScene("Menu");
  w.world.Step(3);
  ASSERT_TRUE(Client::IsInited());
  // A Ref reads as false once its object is destroyed, which lets the test check `first` and
  // `other` after the restart.
  Engine::Ref<Client> first = Client::Ins();
  ASSERT_NE(first->Event, nullptr);
  ASSERT_NE(first->Native, nullptr);
  Engine::Ref<Engine::GameObject> other = Engine::GameObject::Create("Other");

  static ClientEvent before;
  static int heard = 0;
  // Statics keep their values if the test runs again in the same process, so the count starts over
  // here. Being static also lets the listener below use it without a capture, as its conversion to
  // a function pointer requires.
  heard = 0;
  int firstId = before.ID;
  first->RestartGame();
  w.world.Step();
  EXPECT_FALSE(first);
  EXPECT_FALSE(other);
  w.world.Step(2);
  ASSERT_TRUE(Client::IsInited());
  EXPECT_NE(Client::Ins()->Event, nullptr);

  before.Register(+[](const ClientEvent&, const ClientEvent::Args&) { ++heard; });
  before.Trigger({});
  EXPECT_EQ(heard, 1);
  EXPECT_EQ(before.ID, firstId);
  ClientEvent after;
  // The constructor increments EvtID before taking it, so the newest handle's ID equals the
  // counter.
  EXPECT_EQ(after.ID, ClientEvent::EvtID);
  EXPECT_GT(after.ID, firstId);
}

}  // namespace
}  // namespace GameClient
