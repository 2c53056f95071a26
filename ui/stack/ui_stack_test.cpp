/*
 * Drives a UIStack through opening and closing groups, then compares the exact sequence of
 * notifications its instances recorded, along with their active state, parents, sorting orders and
 * the pages left. Take() hands over the entries gathered since the previous Take() and empties the
 * log, so a bare Take() after the setup drops what the test does not examine. The expectations are
 * whole ordered lists, so an extra, missing or reordered notification fails a test. The last tests
 * cover reuse of kept instances and the two switches that turn off holders and canvases.
 */
#include "ui/stack/ui_stack.h"

#include "engine/core/registry.h"
#include "ui/stack/stack_test_support.h"

ENGINE_REGISTER(ZyUI::Testing::Recorder, "Recorder", ZyUI::UIBehaviour) {}

namespace ZyUI::Testing {
namespace {

// The pointer is borrowed and only good for comparing or inspecting while the instance lives. at()
// throws on a bad index, so a group with too few items fails the test instead of reading past the
// end.
Engine::GameObject* InstanceOf(const UIGroupPtr& g, size_t i = 0) { return g->Items.at(i).Instance.get(); }
// Needs an instance that has its own canvas, so it cannot be used with CreateCanvasPerObject off.
int OrderOf(const UIGroupPtr& g, size_t i = 0) { return g->Items.at(i).InstanceCanvas->sortingOrder; }

TEST_F(StackTest, CoverOverlayAndBackNotifyInOrder) {
  auto M = MakeTemplate("M"), S = MakeTemplate("S"), P = MakeTemplate("P"), D = MakeTemplate("D");
  UIGroupPtr menu = stack->Cover({M}, false, {});  // nothing to pause on an empty stack
  EXPECT_EQ(Take(), (Log{"M spawned", "M show"}));
  UIGroupPtr screen = stack->Cover({S}, false, {});
  EXPECT_EQ(Take(), (Log{"M pause cover", "S spawned", "S show"}));
  EXPECT_FALSE(InstanceOf(menu)->activeSelf());
  UIGroupPtr dialog = stack->Overlay({P, D}, {});
  // Both instances are spawned before either is shown, so a component's show code can count on its
  // siblings in the group existing. Closing is phased the same way: both close, then both despawn,
  // and only then does the group below resume.
  EXPECT_EQ(Take(), (Log{"S pause overlay", "P spawned", "D spawned", "P show", "D show"}));
  EXPECT_TRUE(InstanceOf(screen)->activeSelf());
  EXPECT_EQ(InstanceOf(dialog)->transform()->parent(), dialog->Holder->transform());

  stack->Back(true);
  EXPECT_EQ(Take(), (Log{"P close", "D close", "P despawn", "D despawn", "S resume overlay"}));
  stack->Back(true);
  EXPECT_EQ(Take(), (Log{"S close", "S despawn", "M resume cover"}));
  EXPECT_TRUE(InstanceOf(menu)->activeSelf());
  stack->Back(true);
  EXPECT_EQ(Take(), (Log{"M close", "M despawn"}));
  EXPECT_TRUE(stack->Pages.empty());

  // Both calls on an empty stack must log an error and notify nobody. `menu` is still a valid
  // pointer here, though its group is closed.
  stack->Back(true);
  stack->BackTo(menu, true);
  EXPECT_TRUE(world.log().Contains(Engine::LogLevel::Error, "没有任何界面可以回退"));
  EXPECT_TRUE(world.log().Contains(Engine::LogLevel::Error, "fail"));
  EXPECT_TRUE(Take().empty());
}

TEST_F(StackTest, CloseGroupClosesOnlyItsOwnGroupOnce) {
  UIGroupPtr menu = stack->Cover({MakeTemplate("M")}, false, {});
  UIGroupPtr dialog = stack->Overlay({MakeTemplate("D")}, {});
  UIGroupPtr later = stack->Overlay({MakeTemplate("E")}, {});
  Take();
  EXPECT_TRUE(stack->CloseGroup(dialog));  // under another: the one above stays open
  // M gets no resume yet, because E still lies over it. It resumes once, when E closes.
  EXPECT_EQ(Take(), (Log{"D close", "D despawn"}));
  EXPECT_TRUE(InstanceOf(later)->activeSelf());
  EXPECT_FALSE(stack->CloseGroup(dialog));
  EXPECT_TRUE(Take().empty());
  EXPECT_TRUE(stack->CloseGroup(later));  // on top: an ordinary back
  EXPECT_EQ(Take(), (Log{"E close", "E despawn", "M resume overlay"}));

  UIGroupPtr screen = stack->Cover({MakeTemplate("S")}, false, {});
  Take();
  EXPECT_TRUE(stack->CloseGroup(menu));  // alone on a covered page: the page goes too
  EXPECT_EQ(Take(), (Log{"M close", "M despawn"}));
  // Two pages became one: M's page lost its only group and was removed, while S stayed on top and
  // heard nothing.
  EXPECT_EQ(stack->Pages.size(), 1u);
  EXPECT_FALSE(stack->CloseGroup(nullptr));
}

TEST_F(StackTest, OverlayOnAnEmptyStackMakesTheFirstPage) {
  stack->Overlay({MakeTemplate("D")}, {});
  EXPECT_EQ(Take(), (Log{"D spawned", "D show"}));
  EXPECT_EQ(stack->Pages.size(), 1u);
}

TEST_F(StackTest, BackToAcrossAPageResumesTheTargetFromCoverOnly) {
  UIGroupPtr menu = stack->Cover({MakeTemplate("M")}, false, {});
  stack->Cover({MakeTemplate("S")}, false, {});
  stack->Overlay({MakeTemplate("D")}, {});
  Take();
  stack->BackTo(menu, true);
  // S is closed without first resuming from D's overlay, since it is only passed through. M
  // resumes from cover alone because D lay over S, on another page.
  EXPECT_EQ(Take(), (Log{"D close", "D despawn", "S close", "S despawn", "M resume cover"}));
  EXPECT_EQ(stack->Pages.size(), 1u);
  EXPECT_TRUE(InstanceOf(menu)->activeSelf());
}

TEST_F(StackTest, BackToATargetCoveredAndOverlaidResumesTwice) {
  UIGroupPtr menu = stack->Cover({MakeTemplate("M")}, false, {});
  stack->Overlay({MakeTemplate("D")}, {});
  stack->Cover({MakeTemplate("S")}, false, {});
  Take();
  stack->BackTo(menu, true);
  // M was paused twice, by D's overlay and by S's cover, so it needs two resumes, undone in
  // reverse: cover first, then overlay. D was covered too, but it closes without a resume because
  // it is not the target.
  EXPECT_EQ(Take(), (Log{"S close", "S despawn", "D close", "D despawn", "M resume cover", "M resume overlay"}));
}

TEST_F(StackTest, BackToTheTopGroupOnlySorts) {
  UIGroupPtr menu = stack->Cover({MakeTemplate("M")}, false, {});
  Take();
  // A value the stack would not assign by itself: finding 0 afterwards proves that BackTo sorts
  // again even when it closes nothing.
  menu->Items[0].InstanceCanvas->sortingOrder = 99;
  stack->BackTo(menu, true);
  EXPECT_TRUE(Take().empty());
  EXPECT_EQ(OrderOf(menu), 0);
}

TEST_F(StackTest, BackToAClosedGroupEmptiesTheStack) {
  UIGroupPtr menu = stack->Cover({MakeTemplate("M")}, false, {});
  UIGroupPtr dialog = stack->Overlay({MakeTemplate("D")}, {});
  // Closes the dialog while the test still holds its pointer, so the later BackTo gets a group
  // that exists but is not on the stack.
  stack->Back(true);
  stack->Cover({MakeTemplate("S")}, false, {});
  Take();
  stack->BackTo(dialog, true);
  EXPECT_EQ(Take(), (Log{"S close", "S despawn", "M close", "M despawn"}));
  EXPECT_TRUE(stack->Pages.empty());
  // The emptied stack must remain usable: an overlay starts a new page, as on a fresh stack.
  stack->Overlay({MakeTemplate("N")}, {});
  EXPECT_EQ(stack->Pages.size(), 1u);
  EXPECT_EQ(Take(), (Log{"N spawned", "N show"}));
}

TEST_F(StackTest, UncoveringShowsTheScreenAndTheDialogBelow) {
  // Returning by Back or by BackTo must leave the same visible state and orders, so both run the
  // same checks.
  for (bool byBackTo : {false, true}) {
    SCOPED_TRACE(byBackTo ? "BackTo" : "Back");
    UIGroupPtr screen = stack->Cover({MakeTemplate("S")}, false, {});
    UIGroupPtr dialog = stack->Overlay({MakeTemplate("D")}, {});
    stack->Cover({MakeTemplate("C")}, false, {});
    EXPECT_FALSE(InstanceOf(screen)->activeSelf());
    EXPECT_FALSE(InstanceOf(dialog)->activeSelf());
    if (byBackTo) stack->BackTo(dialog, true);
    else stack->Back(true);
    EXPECT_TRUE(InstanceOf(screen)->activeSelf());
    EXPECT_TRUE(InstanceOf(dialog)->activeSelf());
    EXPECT_EQ(OrderOf(screen), 0);
    // Second active instance on the page: 0 + 1 * 20.
    EXPECT_EQ(OrderOf(dialog), 20);
    // Null matches no group, so everything closes and the second pass starts from an empty stack.
    stack->BackTo(nullptr, true);
  }
}

TEST_F(StackTest, SortingOrdersStepOverActiveInstancesOfTheTopPage) {
  stack->ThisCanvas->sortingLayerID = 2;
  UIGroupPtr a = stack->Cover({MakeTemplate("A1"), MakeTemplate("A2")}, false, {});
  UIGroupPtr b = stack->Overlay({MakeTemplate("B")}, {});
  // Orders run on across the groups of a page: A1 gets 0 * 20, A2 1 * 20 and B 2 * 20.
  EXPECT_EQ((std::vector<int>{OrderOf(a, 0), OrderOf(a, 1), OrderOf(b)}), (std::vector<int>{0, 20, 40}));
  EXPECT_TRUE(b->Items[0].InstanceCanvas->overrideSorting);
  EXPECT_EQ(b->Items[0].InstanceCanvas->sortingLayerID, 2);
  InstanceOf(a, 1)->SetActive(false);
  stack->UpdateCanvasOrder();
  // Inactive instances take no slot: with A2 off, B moves from third to second, so 40 becomes 20.
  EXPECT_EQ(OrderOf(b), 20);

  stack->Cover({MakeTemplate("C")}, false, {});  // lower pages keep what they had
  EXPECT_EQ(OrderOf(b), 20);
}

TEST_F(StackTest, ClosingWithoutDestroyKeepsTheInstanceForReuseOldestFirst) {
  auto D = MakeTemplate("D");
  Engine::GameObject* first = InstanceOf(stack->Overlay({D}, {}));
  stack->Back(false);
  EXPECT_FALSE(first->activeSelf());
  // A kept instance moves back under the stack, so it does not depend on the closed group's
  // holder.
  EXPECT_EQ(first->transform()->parent(), stack->transform());
  Engine::GameObject* again = InstanceOf(stack->Overlay({D}, {}));
  EXPECT_EQ(again, first);
  EXPECT_TRUE(again->activeSelf());

  // The only D instance is in use, so the pool has nothing to hand out and must create another.
  Engine::GameObject* second = InstanceOf(stack->Overlay({D}, {}));
  EXPECT_NE(second, first);
  stack->Back(false);  // `second` is kept first, then `first`
  stack->Back(false);
  // First in, first out: `second` was kept first and so comes back first. Last in, first out would
  // return `first` here.
  EXPECT_EQ(InstanceOf(stack->Overlay({D}, {})), second);
  EXPECT_EQ(InstanceOf(stack->Overlay({D}, {})), first);
}

TEST_F(StackTest, AKeptInstanceDestroyedFromOutsideIsLoggedAndSkipped) {
  auto D = MakeTemplate("D");
  Engine::GameObject* a = InstanceOf(stack->Overlay({D}, {}));
  Engine::GameObject* b = InstanceOf(stack->Overlay({D}, {}));
  stack->Back(false);
  stack->Back(false);  // kept: b, then a
  Engine::Object::Destroy(b);
  // Lets the destruction take effect before the next spawn looks at the kept entries.
  world.Step();
  // A single Overlay passes over b's dead entry and still delivers a, so one lost instance does
  // not cost the caller its group.
  EXPECT_EQ(InstanceOf(stack->Overlay({D}, {})), a);
  EXPECT_TRUE(world.log().Contains(Engine::LogLevel::Error, "生成物体:D时出错，回收池中的一个实例为空，你是否手动的销毁了该物体"));
  // Both kept entries are used up by now, so this one has to be newly created.
  Engine::GameObject* fresh = InstanceOf(stack->Overlay({D}, {}));
  EXPECT_NE(fresh, a);

  stack->Despawn(Engine::GameObject::Create("Stranger"), true);  // not the pool's: nothing
  // The two groups are those opened after the destruction; despawning the stranger removed
  // neither.
  EXPECT_EQ(stack->Pages.back()->Groups.size(), 2u);
}

TEST_F(StackTest, NoHolderAndNoCanvasWhenTheStackIsSetSo) {
  // Both switches are set before Cover, since holder and canvas are made while a group opens.
  stack->CreateGroupObject = false;
  stack->CreateCanvasPerObject = false;
  UIGroupPtr g = stack->Cover({MakeTemplate("S")}, false, {});
  EXPECT_FALSE(g->Holder);
  EXPECT_FALSE(g->Items[0].InstanceCanvas);
  EXPECT_EQ(InstanceOf(g)->GetComponent<Engine::Canvas>(), nullptr);
  // With no holder to sit under, the instance is parented directly to the stack.
  EXPECT_EQ(InstanceOf(g)->transform()->parent(), stack->transform());
}

}  // namespace
}  // namespace ZyUI::Testing
