/*
 * Plays scripted touches, mouse moves, wheel turns and keys against small scenes of boxes, steps
 * the world frame by frame and checks what the handlers heard. Probe makes an object write its
 * events to `log`, so most tests compare that log as an ordered list; others read scroll
 * positions, hold times or the selection. A script is played before the world is stepped, and the
 * steps must cover its last frame for the release to show up.
 */
#include "engine/ui/event_system.h"

#include "engine/ui/ui_test_support.h"

namespace Engine {
namespace {

class EventSystemTest : public UITest {};

TEST_F(EventSystemTest, TapIsDownUpClickThenExit) {
  GameObject* cell = Box("Cell", root(), {0, 0}, {100, 100});
  Probe(cell);
  InputScript().Tap(0, Centre(cell)).Play();
  world.Step(3);
  EXPECT_EQ(log, (Log{"Cell enter", "Cell down", "Cell up", "Cell click", "Cell exit"}));
}

// B hears enter and exit only: the up belongs to the pressed A, and with the release over B nobody
// gets a click.
TEST_F(EventSystemTest, ClickOnlyWhenReleasedOverThePressedObject) {
  GameObject* a = Box("A", root(), {-200, 0}, {100, 100});
  GameObject* b = Box("B", root(), {200, 0}, {100, 100});
  Probe(a);
  Probe(b);
  InputScript().Swipe(0, Centre(a), Centre(b), 3).Play();
  world.Step(6);
  EXPECT_EQ(log, (Log{"A enter", "A down", "A exit", "B enter", "A up", "B exit"}));
}

// Measures a hold the way a cell does: engine time from down, checked every Update.
class HoldProbe : public Behaviour, public IPointerDownHandler, public IPointerUpHandler, public IPointerClickHandler {
 public:
  float pressTime = 0, longestHeld = 0;
  bool down = false, longPress = false, tapped = false;
  void OnPointerDown(PointerEventData&) override {
    pressTime = Time::time();
    down = true;
  }
  // Up arrives before click, so this must leave longPress alone for OnPointerClick to read.
  void OnPointerUp(PointerEventData&) override { down = false; }
  void OnPointerClick(PointerEventData&) override { tapped = !longPress; }

 protected:
  void Update() override {
    if (!down) return;
    // Overwritten on every Update while down, so it ends as the last reading before the release.
    longestHeld = Time::time() - pressTime;
    if (longestHeld > 0.3f) longPress = true;
  }
};

// The release frame clears `down` before the probe's Update, so the last reading is one frame
// short of the script: 32 frames of 10 ms measure 0.31 s, over the 0.3 s limit, and 30 measure
// 0.29 s, under it.
TEST_F(EventSystemTest, HoldOf031IsALongPressAnd029ATap) {
  struct Case {
    int frames;  // the finger lifts this many 10 ms frames after it went down
    float held;
    bool longPress;
  };
  for (Case c : {Case{32, 0.31f, true}, Case{30, 0.29f, false}}) {
    GameObject* cell = Box("Cell", root(), {0, 0}, {100, 100});
    auto* probe = cell->AddComponent<HoldProbe>();
    InputScript().Tap(0, Centre(cell), c.frames).Play();
    // Two frames more than the hold, so that the release and the click are played too.
    world.Step(c.frames + 2);
    EXPECT_NEAR(probe->longestHeld, c.held, 1e-4) << c.frames;
    EXPECT_EQ(probe->longPress, c.longPress) << c.frames;
    EXPECT_EQ(probe->tapped, !c.longPress) << c.frames;
    Object::DestroyImmediate(cell);
  }
}

// A scroll view 400 x 400 at the centre, its content 400 x 1000 hanging from its top, a cell in it.
struct ScrollFixture {
  ScrollRect* scroll;
  RectTransform* content;
  GameObject* cell;
};

// Anchors and pivot at the content's top make anchoredPosition.y read as the scroll distance: 0
// with the tops aligned, 1000 - 400 = 600 with the bottoms aligned. The scroll tests rely on these
// two limits.
ScrollFixture MakeScrollView(Transform* parent) {
  GameObject* view = UITest::Box("View", parent, {0, 0}, {400, 400});
  view->AddComponent<RectMask2D>();
  auto* scroll = view->AddComponent<ScrollRect>();
  scroll->horizontal = false;
  GameObject* content = UITest::Box("Content", view->transform(), {0, 0}, {400, 1000});
  auto* crt = dynamic_cast<RectTransform*>(content->transform());
  crt->SetAnchorMin({0.5f, 1});
  crt->SetAnchorMax({0.5f, 1});
  crt->SetPivot({0.5f, 1});
  scroll->content = crt;
  GameObject* cell = UITest::Box("Cell", content->transform(), {0, -150}, {100, 100});
  dynamic_cast<RectTransform*>(cell->transform())->SetAnchorMin({0.5f, 1});
  dynamic_cast<RectTransform*>(cell->transform())->SetAnchorMax({0.5f, 1});
  return {scroll, crt, cell};
}

TEST_F(EventSystemTest, DragOnAScrollViewSendsUpAndNoClickToTheCell) {
  ScrollFixture f = MakeScrollView(root());
  Probe(f.cell);
  Vector2 start = Centre(f.cell);
  // 200 pixels in ten moves is 20 a move, so the first one already passes the default drag
  // threshold of 10. The drag handler is the scroll view and not the pressed cell, so the cell
  // hears up right then and loses its click.
  InputScript().Swipe(0, start, start + Vector2(0, 200), 10).Play();
  world.Step(13);
  EXPECT_EQ(log, (Log{"Cell enter", "Cell down", "Cell up", "Cell exit"}));
  // The content followed the finger from where the drag began (20 px into the swipe).
  EXPECT_FLOAT_EQ(f.content->anchoredPosition().y, 180);
  EXPECT_FALSE(f.scroll->dragging());
}

TEST_F(EventSystemTest, ScrollViewClampsTheContent) {
  ScrollFixture f = MakeScrollView(root());
  Vector2 c = Centre(f.scroll);
  InputScript script;
  script.Swipe(0, c, c + Vector2(0, -300), 10);     // down: the top is already at the top
  // Starts at frame 20, after the first checks at frame 15, so each swipe is judged alone. 2000
  // pixels is far more than the 600 there is to scroll.
  script.Swipe(20, c, c + Vector2(0, 2000), 10);    // far up: stops at the bottom
  script.Play();
  world.Step(15);
  EXPECT_FLOAT_EQ(f.content->anchoredPosition().y, 0);
  EXPECT_FLOAT_EQ(f.scroll->verticalNormalizedPosition(), 1);
  world.Step(20);
  EXPECT_FLOAT_EQ(f.content->anchoredPosition().y, 600);
  EXPECT_FLOAT_EQ(f.scroll->verticalNormalizedPosition(), 0);
  // Moved from outside (a zoom shrinking the content, say): pulled back at LateUpdate.
  f.content->SetAnchoredPosition({0, 900});
  world.Step();
  EXPECT_FLOAT_EQ(f.content->anchoredPosition().y, 600);
}

// The wheel scrolls the view under the pointer, a step a notch, within the content; a view that
// scrolls only sideways takes it sideways.
TEST_F(EventSystemTest, TheWheelScrollsTheViewUnderThePointer) {
  ScrollFixture f = MakeScrollView(root());
  Vector2 c = Centre(f.scroll);
  // The mouse arrives a frame before the wheel turns, so the pointer is already over its target
  // when the notch comes.
  auto turn = [&](Vector2 at, Vector2 delta) {
    InputScript().MouseMove(0, at).Wheel(1, delta).Play();
    world.Step(3);
  };
  // The view reaches 200 from its centre, so 300 above it is outside.
  turn(c + Vector2(0, 300), {0, -1});  // beside the view
  EXPECT_FLOAT_EQ(f.content->anchoredPosition().y, 0);
  turn(Centre(f.cell), {0, -1});  // over a cell in it: towards the player shows what lies below
  EXPECT_FLOAT_EQ(f.content->anchoredPosition().y, ScrollRect::kWheelStep);
  turn(c, {0, 2});
  EXPECT_FLOAT_EQ(f.content->anchoredPosition().y, 0) << "no further than the top";
  // Thirty notches ask for more than the 600 available, so this reads the limit and not the step.
  turn(c, {0, -30});
  EXPECT_FLOAT_EQ(f.content->anchoredPosition().y, 600) << "no further than the bottom";

  f.scroll->horizontal = true;
  f.scroll->vertical = false;
  f.content->SetSizeDelta({1000, 400});
  // The content is centred sideways and 1000 wide in a view of 400, so its edges meet the view's
  // at x = 300 and x = -300.
  f.content->SetAnchoredPosition({300, 0});  // its left edge on the view's
  world.Step();
  // A plain vertical notch, yet it must move x: one step from 300 towards the content's right end.
  turn(c, {0, -1});
  EXPECT_FLOAT_EQ(f.content->anchoredPosition().x, 300 - ScrollRect::kWheelStep);
}

// The overlay opens while the finger is down. Hover moves to Dim at once, but up still goes to A,
// and Dim hears neither down nor click because the press was not its own.
TEST_F(EventSystemTest, UpReachesThePressedObjectAfterAnOverlayOpened) {
  GameObject* a = Box("A", root(), {0, 0}, {100, 100});
  Probe(a);
  // Held for three frames, which leaves time to build the overlay after the first step.
  InputScript().Tap(0, Centre(a), 3).Play();
  world.Step();
  Canvas* overlay = MakeCanvas("Overlay", 10);
  GameObject* dim = Box("Dim", overlay->transform(), {0, 0}, {720, 1280});
  Probe(dim);
  world.Step(4);
  EXPECT_EQ(log, (Log{"A enter", "A down", "A exit", "Dim enter", "A up", "Dim exit"}));
}

TEST_F(EventSystemTest, CanvasGroupThatDoesNotBlockLetsThePointerThrough) {
  for (bool blocks : {true, false}) {
    GameObject* back = Box("Back", root(), {0, 0}, {200, 200});
    GameObject* panel = Box("Panel", root(), {0, 0}, {300, 300});
    // The panel's own image would cover Back in both rounds; with it out of the way the group
    // setting alone decides between Front and Back.
    panel->GetComponent<Image>()->raycastTarget = false;
    panel->AddComponent<CanvasGroup>()->blocksRaycasts = blocks;
    GameObject* front = Box("Front", panel->transform(), {0, 0}, {200, 200});
    Probe(back);
    Probe(front);
    log.clear();
    // The centre of the 720 x 1280 screen, where both boxes lie.
    InputScript().Tap(0, {360, 640}).Play();
    world.Step(2);
    std::string hit = blocks ? "Front" : "Back";
    EXPECT_EQ(log, (Log{hit + " enter", hit + " down", hit + " up", hit + " click", hit + " exit"})) << blocks;
    Object::DestroyImmediate(back);
    Object::DestroyImmediate(panel);
  }
}

TEST_F(EventSystemTest, SortingOrderDecidesWhichCanvasGetsTheClick) {
  Canvas* low = MakeCanvas("Low", 0);
  Canvas* high = MakeCanvas("High", 5);
  Probe(Box("LowBox", low->transform(), {0, 0}, {100, 100}));
  Probe(Box("HighBox", high->transform(), {0, 0}, {100, 100}));
  struct Case {
    int lowOrder, highOrder;
    const char* winner;
  };
  // Equal orders: the canvas later in the hierarchy is drawn on top.
  for (Case c : {Case{0, 5, "HighBox"}, Case{10, 5, "LowBox"}, Case{5, 5, "HighBox"}}) {
    low->sortingOrder = c.lowOrder;
    high->sortingOrder = c.highOrder;
    log.clear();
    InputScript().Tap(0, {360, 640}).Play();
    world.Step(2);
    ASSERT_FALSE(log.empty());
    // Entry 0 is the enter, entry 1 the down.
    EXPECT_EQ(log[1], std::string(c.winner) + " down") << c.lowOrder << " " << c.highOrder;
  }
}

TEST_F(EventSystemTest, RaycastAllListsEveryHitTopmostFirst) {
  GameObject* a = Box("A", root(), {0, 0}, {300, 300});
  GameObject* b = Box("B", a->transform(), {0, 0}, {100, 100});
  // Lies above A and B on the same canvas but is no raycast target, so it must be missing from the
  // three hits.
  Box("C", root(), {0, 0}, {50, 50})->GetComponent<Image>()->raycastTarget = false;
  Canvas* top = MakeCanvas("Top", 1);
  GameObject* d = Box("D", top->transform(), {0, 0}, {200, 200});
  PointerEventData data(eventSystem);
  data.position = {360, 640};
  std::vector<RaycastResult> hits;
  eventSystem->RaycastAll(data, hits);
  ASSERT_EQ(hits.size(), 3u);
  // D comes first because its canvas has the higher sorting order; B precedes A because a child is
  // drawn over its parent.
  EXPECT_EQ(hits[0].gameObject.get(), d);
  EXPECT_EQ(hits[1].gameObject.get(), b);
  EXPECT_EQ(hits[2].gameObject.get(), a);
  EXPECT_EQ(hits[0].sortingOrder, 1);
  // 120 to the right of the centre: past B's half width of 50 and D's 100, within A's 150.
  data.position = {360 + 120, 640};  // outside B and D
  eventSystem->RaycastAll(data, hits);
  ASSERT_EQ(hits.size(), 1u);
  EXPECT_EQ(hits[0].gameObject.get(), a);
}

TEST_F(EventSystemTest, MaskClipsHits) {
  GameObject* view = Box("View", root(), {0, 0}, {100, 100});
  view->AddComponent<RectMask2D>();
  view->GetComponent<Image>()->raycastTarget = false;
  GameObject* inside = Box("Inside", view->transform(), {0, 0}, {40, 40});
  // Its centre is 200 from the middle of a mask that reaches only 50, so the first tap must leave
  // nothing in the log.
  GameObject* outside = Box("Outside", view->transform(), {200, 0}, {40, 40});
  Probe(inside);
  Probe(outside);
  InputScript().Tap(0, Centre(outside)).Tap(2, Centre(inside)).Play();
  world.Step(4);
  EXPECT_EQ(log, (Log{"Inside enter", "Inside down", "Inside up", "Inside click", "Inside exit"}));
}

// Records what it saw and moves the position for the components after it.
class Mover : public Behaviour, public IPointerDownHandler {
 public:
  std::vector<std::pair<const PointerEventData*, Vector2>>* seen = nullptr;
  void OnPointerDown(PointerEventData& e) override {
    seen->emplace_back(&e, e.position);
    e.position += Vector2(1000, 0);
  }
};

// Child has no handler, so the press climbs to Parent. Both Movers get the same record, and the
// second sees the position the first one shifted.
TEST_F(EventSystemTest, NearestHandlerUpTheTreeSharesOneRecordInComponentOrder) {
  GameObject* parent = Box("Parent", root(), {0, 0}, {200, 200});
  GameObject* child = Box("Child", parent->transform(), {0, 0}, {100, 100});
  std::vector<std::pair<const PointerEventData*, Vector2>> seen;
  parent->AddComponent<Mover>()->seen = &seen;
  parent->AddComponent<Mover>()->seen = &seen;
  Probe(parent);
  InputScript().Tap(0, Centre(child)).Play();
  world.Step(2);
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(seen[0].first, seen[1].first);
  EXPECT_EQ(seen[1].second, seen[0].second + Vector2(1000, 0));
  // The click still arrives although the two Movers pushed the position 2000 pixels away during
  // the down.
  EXPECT_EQ(log, (Log{"Parent enter", "Parent down", "Parent up", "Parent click", "Parent exit"}));
}

TEST_F(EventSystemTest, MouseHoversAndClicksWithoutExit) {
  GameObject* box = Box("Box", root(), {0, 0}, {100, 100});
  Probe(box);
  InputScript script;
  // The exit in the log comes from the move away at frame 5. A finger would hear it at the
  // release, but a mouse goes on hovering.
  script.MouseMove(0, {10, 10}).MouseMove(1, Centre(box)).Click(2, Centre(box)).MouseMove(5, {10, 10});
  script.Play();
  world.Step(6);
  EXPECT_EQ(log, (Log{"Box enter", "Box down", "Box up", "Box click", "Box exit"}));
}

// The pointer's last hit is kept while nothing moves; each kind of change under a still mouse
// must still be seen.
TEST_F(EventSystemTest, AStillMouseSeesTheSceneChangeUnderIt) {
  using Change = std::pair<const char*, void (*)(GameObject* box)>;
  // Each change takes the box from under the pointer in its own way: by place, by raycast target,
  // by a new object on top and by a group that stops blocking.
  const Change changes[] = {
      {"moved", [](GameObject* box) { box->GetComponent<RectTransform>()->SetAnchoredPosition({300, 0}); }},
      {"no target", [](GameObject* box) { box->GetComponent<Image>()->raycastTarget = false; }},
      {"covered", [](GameObject* box) { Box("Cover", box->transform()->parent(), {0, 0}, {200, 200}); }},
      {"group", [](GameObject* box) { box->AddComponent<CanvasGroup>()->blocksRaycasts = false; }},
  };
  for (const auto& [what, change] : changes) {
    GameObject* box = Box("Box", root(), {0, 0}, {100, 100});
    Probe(box);
    InputScript().MouseMove(0, Centre(box)).Play();
    // Lets the hover settle, so the change meets a kept hit and not a fresh raycast.
    world.Step(3);
    change(box);
    world.Step(2);
    EXPECT_EQ(log, (Log{"Box enter", "Box exit"})) << what;
    Object::DestroyImmediate(box);
    // Only the "covered" round makes this object; in the others Find gives null.
    if (Transform* cover = root()->Find("Cover")) Object::DestroyImmediate(cover->gameObject());
    log.clear();
  }
}

TEST_F(EventSystemTest, WheelPinchFingersPressNothing) {
  GameObject* box = Box("Box", root(), {0, 0}, {720, 1280});
  Probe(box);
  InputScript script;
  script.MouseMove(0, Centre(box)).KeyDown(0, KeyCode::LeftControl).Wheel(1, {0, 1}).Wheel(2, {0, 1});
  script.KeyUp(4, KeyCode::LeftControl).Play();
  world.Step(6);
  EXPECT_EQ(log, Log{"Box enter"});  // the mouse hovers; nothing is pressed
}

TEST_F(EventSystemTest, FlatZScaleStillHits) {
  GameObject* board = Box("Board", root(), {0, 0}, {100, 100});
  // A z scale of 0 makes the matrix impossible to invert in three dimensions, so hit testing must
  // not depend on z.
  board->transform()->SetLocalScale({2, 2, 0});
  Probe(board);
  // The box reaches 50 from its centre unscaled and 100 at scale 2, so 90 is a hit only with the
  // scale applied.
  InputScript().Tap(0, {360 + 90, 640}).Play();  // inside only because of the scale
  world.Step(2);
  // Five entries are the whole tap: enter, down, up, click and exit.
  EXPECT_EQ(log.size(), 5u);
}

TEST_F(EventSystemTest, SyntheticClickReachesEveryHandlerLikeATouch) {
  GameObject* go = Box("Control", root(), {0, 0}, {100, 100});
  auto* button = go->AddComponent<Button>();
  auto* toggle = go->AddComponent<Toggle>();
  int clicks = 0;
  button->onClick.AddListener([&clicks] { ++clicks; });
  PointerEventData data(EventSystem::current());
  // One call must reach both components on the object, the Button and the Toggle, with no pointer
  // or raycast involved.
  EXPECT_TRUE(ExecuteEvents::Execute(go, data, ExecuteEvents::pointerClickHandler));
  EXPECT_EQ(clicks, 1);
  EXPECT_TRUE(toggle->isOn());

  // A group that is not interactable makes the controls ignore the click, so the counter and the
  // toggle stay as they were.
  go->AddComponent<CanvasGroup>()->interactable = false;
  ExecuteEvents::Execute(go, data, ExecuteEvents::pointerClickHandler);
  EXPECT_EQ(clicks, 1);
  EXPECT_TRUE(toggle->isOn());

  go->SetActive(false);
  // Unlike the group case, an inactive object hears nothing at all, and Execute reports that by
  // returning false.
  EXPECT_FALSE(ExecuteEvents::Execute(go, data, ExecuteEvents::pointerClickHandler));

  auto* field = Box("Field", root(), {0, 200}, {300, 60})->AddComponent<InputField>();
  ExecuteEvents::Execute(field->gameObject(), data, ExecuteEvents::pointerClickHandler);
  // The click alone must focus the field and select it, as no press came before to do so.
  EXPECT_TRUE(field->isFocused());
  EXPECT_EQ(eventSystem->currentSelectedGameObject(), field->gameObject());
}

TEST_F(EventSystemTest, PressSelectsAndPressingElsewhereDeselects) {
  GameObject* field = Box("Field", root(), {0, -200}, {300, 60});
  auto* input = field->AddComponent<InputField>();
  Box("Empty", root(), {0, 200}, {300, 60});
  // The second tap, at 640 + 200 = 840, lands on Empty, which has nothing selectable and so clears
  // the selection. The typing at frame 3 falls between the two taps, while the field has focus.
  InputScript().Tap(0, Centre(field)).Type(3, "hi").Tap(5, {360, 840}).Play();
  world.Step(2);
  EXPECT_EQ(eventSystem->currentSelectedGameObject(), field);
  EXPECT_TRUE(input->isFocused());
  world.Step(5);
  // Losing the focus must not undo what was typed.
  EXPECT_EQ(input->text(), "hi");
  EXPECT_EQ(eventSystem->currentSelectedGameObject(), nullptr);
  EXPECT_FALSE(input->isFocused());
}

}  // namespace
}  // namespace Engine
