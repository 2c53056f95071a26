/*
 * Steps a TestWorld frame by frame and compares the callbacks that behaviours hear, and their
 * order, with exact expected lists. Probe behaviours and test lambdas append to one shared log,
 * and Take() empties it, so each comparison covers only what happened since the previous one.
 * Adding a Probe to an active object logs Awake and OnEnable at once, so several tests discard the
 * log before stepping. The last test keeps no log and checks the surviving objects instead.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/test_world.h"

namespace Engine {
namespace {

// Global, so probes, capture-free lambdas and coroutines can all reach it. It outlives each test,
// hence the clearing in SetUp().
std::vector<std::string> g_log;
void Record(std::string s) { g_log.push_back(std::move(s)); }

// Records every callback it hears as "<object>:<callback>".
class Probe : public Behaviour {
 public:
  // Each hook runs after its callback has been logged, so whatever the hook triggers shows up
  // after the entry that caused it.
  std::function<void(Probe*)> onUpdate, onEnable, onDisable;
  // Read only in Start(), so a test has to set it before the first step.
  bool routines = false;

 protected:
  void Awake() override { Record(name() + ":Awake"); }
  void OnEnable() override {
    Record(name() + ":OnEnable");
    if (onEnable) onEnable(this);
  }
  void Start() override {
    Record(name() + ":Start");
    if (routines) {
      StartCoroutine(EachFrame());
      StartCoroutine(AtEndOfFrame());
    }
  }
  void Update() override {
    Record(name() + ":Update");
    if (onUpdate) onUpdate(this);
  }
  void LateUpdate() override { Record(name() + ":LateUpdate"); }
  void OnDisable() override {
    Record(name() + ":OnDisable");
    if (onDisable) onDisable(this);
  }
  void OnDestroy() override { Record(name() + ":OnDestroy"); }
  void OnApplicationPause(bool p) override { Record(name() + ":OnApplicationPause(" + (p ? "true" : "false") + ")"); }
  void OnApplicationQuit() override { Record(name() + ":OnApplicationQuit"); }

 private:
  // Waits before it records, so its first entry comes one frame after Start. The endless loop
  // needs no exit: the routine falls silent once its object is destroyed.
  Routine EachFrame() {
    while (true) {
      co_await NextFrame{};
      Record(name() + ":routine");
    }
  }
  // Unlike EachFrame(), this logs in the same frame as Start, because the end of that frame is
  // still ahead when the routine begins.
  Routine AtEndOfFrame() {
    while (true) {
      co_await WaitForEndOfFrame{};
      Record(name() + ":endOfFrame");
    }
  }
};

// The world is a fixture member, so it is destroyed after the locals of the test body. Probe hooks
// that capture such locals by reference must not run during that teardown.
class LifecycleTest : public ::testing::Test {
 protected:
  void SetUp() override { g_log.clear(); }
  std::vector<std::string> Take() { return std::exchange(g_log, {}); }
  TestWorld world;
};

// Parents the object before adding the Probe, so that under an inactive parent the new Probe is
// not woken.
Probe* MakeProbe(const std::string& name, Transform* parent = nullptr) {
  GameObject* go = GameObject::Create(name);
  if (parent) go->transform()->SetParent(parent, false);
  return go->AddComponent<Probe>();
}

TEST_F(LifecycleTest, FrameOrderProbe) {
  std::vector<Subscription> hooks;
  // One hook per phase marks where the phase stands in the frame. Its entry follows the phase's
  // own work, as in A:Start before hook:Start, except at EndOfFrame, where the waiting routine
  // resumes after the hook.
  for (int i = 0; i < kPhaseCount; ++i) {
    Phase p = static_cast<Phase>(i);
    hooks.push_back(PlayerLoop::AddHook(p, [p] { Record(std::string("hook:") + PhaseName(p)); }));
  }
  SceneManager::RegisterBuilder("ProbeScene", [] { Record("scene:built"); });
  auto loaded = SceneManager::sceneLoaded().Subscribe([](Scene s) { Record("scene:loaded " + s.name()); });

  Probe* a = MakeProbe("A");
  a->routines = true;
  int frame = 0;
  a->onUpdate = [&frame](Probe* self) {
    // Both requests are made in the middle of the second Update, yet A still gets LateUpdate and
    // its end-of-frame entry. Destruction comes next and the scene is built after it.
    if (++frame == 2) {
      Object::Destroy(self->gameObject());
      SceneManager::LoadScene("ProbeScene");
    }
  };
  EXPECT_EQ(Take(), (std::vector<std::string>{"A:Awake", "A:OnEnable"}));

  world.Step();
  EXPECT_EQ(Take(), (std::vector<std::string>{
                        "hook:Input", "hook:WebRequests", "A:Start", "hook:Start", "A:Update", "hook:Update",
                        "hook:Routines", "A:LateUpdate", "hook:LateUpdate", "hook:EndOfFrame", "A:endOfFrame",
                        "hook:Destruction", "hook:SceneLoad", "hook:Render"}));
  // Start is absent from this second frame, while A:routine appears for the first time, between
  // Update and hook:Routines.
  world.Step();
  EXPECT_EQ(Take(), (std::vector<std::string>{
                        "hook:Input", "hook:WebRequests", "hook:Start", "A:Update", "hook:Update", "A:routine",
                        "hook:Routines", "A:LateUpdate", "hook:LateUpdate", "hook:EndOfFrame", "A:endOfFrame",
                        "A:OnDisable", "A:OnDestroy", "hook:Destruction", "scene:built", "scene:loaded ProbeScene",
                        "hook:SceneLoad", "hook:Render"}));
  // With A destroyed, only the hooks are left. The scene is not built again, so the load request
  // was used up.
  world.Step();
  EXPECT_EQ(Take(), (std::vector<std::string>{"hook:Input", "hook:WebRequests", "hook:Start", "hook:Update",
                                              "hook:Routines", "hook:LateUpdate", "hook:EndOfFrame",
                                              "hook:Destruction", "hook:SceneLoad", "hook:Render"}));
}

TEST_F(LifecycleTest, BehavioursRunInCreationOrderAndStartOnce) {
  MakeProbe("A");
  MakeProbe("B");
  Take();
  // Two frames in one call. Every behaviour finishes a phase before the next phase begins, and
  // Start appears in the first frame only.
  world.Step(2);
  EXPECT_EQ(Take(), (std::vector<std::string>{"A:Start", "B:Start", "A:Update", "B:Update", "A:LateUpdate",
                                              "B:LateUpdate", "A:Update", "B:Update", "A:LateUpdate",
                                              "B:LateUpdate"}));
}

TEST_F(LifecycleTest, DeferredDestructionDisablesAllThenDestroysAllAndRefsTurnFalse) {
  Probe* root = MakeProbe("Root");
  Probe* child = MakeProbe("Child", root->transform());
  MakeProbe("Grandchild", child->transform());
  world.Step();
  Take();
  Ref<GameObject> rootRef = root->gameObject();
  Ref<Probe> childRef = child;

  // Only marks the object: the Ref still tests true and no callback has run by the time the call
  // returns.
  Object::Destroy(root->gameObject());
  EXPECT_TRUE(rootRef) << "alive until the end of the frame";
  EXPECT_TRUE(rootRef->IsDestroyPending());
  EXPECT_TRUE(Take().empty());

  world.Step();
  EXPECT_FALSE(rootRef);
  EXPECT_FALSE(childRef);
  EXPECT_TRUE(childRef == nullptr);
  // Using a Ref to a destroyed object throws instead of following a dangling pointer.
  EXPECT_THROW(childRef->enabled(), MissingReferenceError);
  auto log = Take();
  // Only the last six entries count: three probes with two callbacks each. All OnDisable calls
  // come before the first OnDestroy, parents ahead of children in both rounds.
  std::vector<std::string> tail(log.end() - 6, log.end());
  EXPECT_EQ(tail, (std::vector<std::string>{"Root:OnDisable", "Child:OnDisable", "Grandchild:OnDisable",
                                            "Root:OnDestroy", "Child:OnDestroy", "Grandchild:OnDestroy"}));
  EXPECT_EQ(SceneManager::GetActiveScene().rootCount(), 0);
}

TEST_F(LifecycleTest, DestroyImmediateRunsNowAndAnObjectMayDestroyItself) {
  Probe* a = MakeProbe("A");
  // OnDisable and OnDestroy are logged before "gone", which shows that they run inside the
  // DestroyImmediate() call. LateUpdate never follows.
  a->onUpdate = [](Probe* self) {
    Object::DestroyImmediate(self->gameObject());
    Record(self->alive() ? "still alive" : "gone");  // memory stays valid until the frame ends
  };
  Ref<Probe> ref = a;
  Take();
  world.Step();
  EXPECT_FALSE(ref);
  EXPECT_EQ(Take(), (std::vector<std::string>{"A:Start", "A:Update", "A:OnDisable", "A:OnDestroy", "gone"}));
}

TEST_F(LifecycleTest, DestroyingAComponentLeavesTheObject) {
  Probe* a = MakeProbe("A");
  Ref<GameObject> go = a->gameObject();
  Take();
  // Requested before the first step, yet the Probe still gets Start, Update and LateUpdate in that
  // frame.
  Object::Destroy(a);
  world.Step();
  EXPECT_TRUE(go);
  EXPECT_EQ(go->GetComponent<Probe>(), nullptr);
  EXPECT_EQ(Take(), (std::vector<std::string>{"A:Start", "A:Update", "A:LateUpdate", "A:OnDisable", "A:OnDestroy"}));
}

TEST_F(LifecycleTest, SetActiveIsReentrant) {
  // A behaviour that switches its own object off while it is being switched on: the nested call
  // wins, callbacks stay balanced, and the sibling after it never hears OnEnable.
  GameObject* go = GameObject::Create("X");
  // Switched off before the probes are added, so none of them wakes until the first
  // SetActive(true).
  go->SetActive(false);
  Probe* first = go->AddComponent<Probe>();
  go->AddComponent<Probe>();
  Probe* child = MakeProbe("Child", go->transform());
  bool once = true;
  // The flag limits the switch-off to the first OnEnable; otherwise the second activation below
  // would be cancelled as well.
  first->onEnable = [&once](Probe* self) {
    if (std::exchange(once, false)) self->gameObject()->SetActive(false);
  };
  Take();

  go->SetActive(true);
  EXPECT_FALSE(go->activeInHierarchy());
  EXPECT_FALSE(child->gameObject()->activeInHierarchy());
  EXPECT_EQ(Take(), (std::vector<std::string>{"X:Awake", "X:OnEnable", "X:OnDisable"}));

  // Both probes on the object log as X. The first is already awake and hears only OnEnable, while
  // the second and Child get their first Awake now.
  go->SetActive(true);
  EXPECT_TRUE(child->gameObject()->activeInHierarchy());
  EXPECT_EQ(Take(), (std::vector<std::string>{"X:OnEnable", "X:Awake", "X:OnEnable", "Child:Awake", "Child:OnEnable"}));

  // Re-activation from inside OnDisable stops the rest of the deactivation.
  bool again = true;
  first->onDisable = [&again](Probe* self) {
    if (std::exchange(again, false)) self->gameObject()->SetActive(true);
  };
  go->SetActive(false);
  EXPECT_TRUE(go->activeInHierarchy());
  // Both entries belong to the first probe. The second probe and Child hear nothing, since they
  // were never switched off.
  EXPECT_EQ(Take(), (std::vector<std::string>{"X:OnDisable", "X:OnEnable"}));
  first->onEnable = first->onDisable = nullptr;  // the locals they use end before the world
}

TEST_F(LifecycleTest, InactiveObjectsWakeOnFirstActivationAndParentsGateChildren) {
  GameObject* parent = GameObject::Create("P");
  parent->SetActive(false);
  Probe* child = MakeProbe("C", parent->transform());
  EXPECT_TRUE(Take().empty()) << "no Awake while inactive in the hierarchy";
  EXPECT_TRUE(child->gameObject()->activeSelf());
  world.Step();
  EXPECT_TRUE(Take().empty());
  parent->SetActive(true);
  world.Step();
  EXPECT_EQ(Take(), (std::vector<std::string>{"C:Awake", "C:OnEnable", "C:Start", "C:Update", "C:LateUpdate"}));
  // Disables the component, not the object: one OnDisable, and no Update or LateUpdate in the
  // step.
  child->SetEnabled(false);
  world.Step();
  EXPECT_EQ(Take(), (std::vector<std::string>{"C:OnDisable"}));
}

TEST_F(LifecycleTest, AnExceptionInUpdateIsLoggedAndTheLoopGoesOn) {
  Probe* a = MakeProbe("A");
  MakeProbe("B");
  // Throws after A:Update is logged. The two exceptions over two frames show that a throwing
  // behaviour keeps being updated.
  a->onUpdate = [](Probe*) { throw std::runtime_error("boom"); };
  Take();
  world.Step(2);
  EXPECT_TRUE(world.log().Contains(LogLevel::Exception, "boom"));
  EXPECT_EQ(world.log().Count(LogLevel::Exception), 2u);
  auto log = Take();
  EXPECT_EQ(std::count(log.begin(), log.end(), "B:Update"), 2);
  EXPECT_EQ(std::count(log.begin(), log.end(), "A:LateUpdate"), 2);
}

TEST_F(LifecycleTest, PauseAndQuitReachActiveBehavioursThenListeners) {
  MakeProbe("A");
  GameObject::Create("Off")->SetActive(false);
  auto sub = Application::pauseEvent().Subscribe([](bool p) { Record(std::string("listener:") + (p ? "pause" : "resume")); });
  auto q = Application::quitEvent().Subscribe([] { Record("listener:quit"); });
  Take();
  world.Pause(true);
  // Repeating the current pause state adds no entries, and neither does the second Quit() below.
  world.Pause(true);
  world.Pause(false);
  world.Quit();
  world.Quit();
  EXPECT_EQ(Take(), (std::vector<std::string>{"A:OnApplicationPause(true)", "listener:pause",
                                              "A:OnApplicationPause(false)", "listener:resume",
                                              "A:OnApplicationQuit", "listener:quit"}));
}

TEST_F(LifecycleTest, FindAndComponentLookups) {
  Probe* root = MakeProbe("Canvas");
  Probe* board = MakeProbe("Board", root->transform());
  GameObject* hidden = GameObject::Create("Hidden");
  hidden->transform()->SetParent(board->transform());
  hidden->SetActive(false);
  EXPECT_EQ(GameObject::Find("Canvas/Board"), board->gameObject());
  // Board is not a root, but its bare name finds it too.
  EXPECT_EQ(GameObject::Find("Board"), board->gameObject());
  EXPECT_EQ(GameObject::Find("Hidden"), nullptr);
  // Transform::Find reaches an inactive child, which GameObject::Find does not.
  EXPECT_EQ(root->transform()->Find("Board/Hidden"), hidden->transform());
  Probe* inHidden = hidden->AddComponent<Probe>();
  // Hidden has a Probe of its own, but the search skips inactive objects by default and goes on to
  // the parent.
  EXPECT_EQ(hidden->GetComponentInParent<Probe>(), board);
  EXPECT_EQ(root->GetComponentsInChildren<Probe>().size(), 2u);
  EXPECT_EQ(root->GetComponentsInChildren<Probe>(true).size(), 3u);
  EXPECT_EQ(hidden->GetOrAddComponent<Probe>(), inHidden);
  EXPECT_EQ(FindObjectOfType<Probe>(), root);
}

}  // namespace
}  // namespace Engine

namespace Engine {
namespace {

TEST(DestructionEdgeTest, ObjectsAttachedDuringDestructionGoWithTheirParent) {
  TestWorld world;
  struct Spawner : Behaviour {
    Ref<GameObject> spawned;
    void OnDisable() override {
      // Runs while Parent is already being destroyed. Late starts as a root and then joins the
      // dying subtree, so it has to go in the same step, leaving neither a root nor a findable
      // object.
      GameObject* late = GameObject::Create("Late");
      late->transform()->SetParent(transform());
      spawned = late;
    }
  };
  auto* s = GameObject::Create("Parent")->AddComponent<Spawner>();
  Ref<Spawner> ref = s;
  Object::Destroy(s->gameObject());
  world.Step();
  EXPECT_FALSE(ref);
  EXPECT_EQ(SceneManager::GetActiveScene().rootCount(), 0);
  EXPECT_EQ(GameObject::Find("Late"), nullptr);
}

}  // namespace
}  // namespace Engine
