/*
 * Tests template loading, instantiation, cloning of live objects and the switch of transform type,
 * using a Cell component that holds many kinds of registered field. The registrations run during
 * static initialization, so the types are known by name before a test parses JSON. Most tests then
 * open a TestWorld, build objects from JSON and compare fields, references and log lines. Cell
 * notes what it saw in Awake, which lets the tests prove that fields and references were in place
 * by then.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/test_world.h"

namespace Engine {
namespace {

enum class Kind { Plain, Mine };

// Its public members are the registered fields, one for each value form under test; the members
// after them only record what happened and are not registered, so a template cannot set them.
class Cell : public Behaviour {
 public:
  int x = 0;
  Kind kind = Kind::Plain;
  Color tint;
  Ref<GameObject> target;
  Ref<Cell> neighbour;
  std::vector<Ref<Transform>> marks;
  std::shared_ptr<Template> prefab;
  PersistentEvent<> onTap;
  PersistentEvent<bool> onToggle;

  int taps = 0;
  bool flag = false;
  // Stays -1 until Awake runs, which tells "never woke" apart from "woke with x at 0".
  int xAtAwake = -1;
  bool neighbourAtAwake = false;
  void Tap() { ++taps; }
  void SetFlag(bool b) { flag = b; }

 protected:
  void Awake() override {
    xAtAwake = x;
    neighbourAtAwake = static_cast<bool>(neighbour);
  }
};

// Stands in for the UI layer's rect transform.
class TestRect : public Transform {
 public:
  Vector2 sizeDelta;
};

// Left out of the registry on purpose: cloning finds no type for it and has to report that.
class Unregistered : public Behaviour {};

// The variable exists for its initializer, which registers the enum's names before main; they are
// what "kind": "Mine" is looked up in.
[[maybe_unused]] const bool kKindNames = RegisterEnum<Kind>({{"Plain", Kind::Plain}, {"Mine", Kind::Mine}});

// The order of these calls is the order in which Builder reads the fields, whatever the order in
// the JSON.
ENGINE_REGISTER(Cell, "Cell", Behaviour) {
  t.Field("x", &Cell::x).Field("kind", &Cell::kind).Field("tint", &Cell::tint);
  t.Field("target", &Cell::target).Field("neighbour", &Cell::neighbour).Field("marks", &Cell::marks);
  t.Field("prefab", &Cell::prefab).Field("onTap", &Cell::onTap).Field("onToggle", &Cell::onToggle);
  t.Method("Tap", &Cell::Tap).Method("SetFlag", &Cell::SetFlag);
}
// Registered under the name the parser looks up for a "rect" entry, not under its C++ name.
ENGINE_REGISTER(TestRect, "RectTransform", Transform) { t.Field("sizeDelta", &TestRect::sizeDelta); }

// The references point forward, backward and upward: the root names objects built after it, A and
// B sit side by side with A naming the later B, and B's marks lead back to the root and to Row.
// Resolving during the build alone could not satisfy the forward ones. B is inactive, disabled and
// has a rect, so one node covers all three.
const char* kBoard = R"({
  "name": "Board",
  "components": [{"type": "Cell", "x": 1, "target": "Row/B", "neighbour": "Row/A", "tint": [1, 0, 0],
                  "onTap": [{"target": "Row/A", "type": "Cell", "method": "Tap"}],
                  "onToggle": [{"target": ".", "type": "Cell", "method": "SetFlag"}]}],
  "children": [{"name": "Row", "layer": 5, "transform": {"localPosition": [0, 10, 0]}, "children": [
    {"name": "A", "components": [{"type": "Cell", "x": 2, "neighbour": "Row/B", "kind": "Mine"}]},
    {"name": "B", "active": false, "rect": {"sizeDelta": [30, 40]},
     "components": [{"type": "Cell", "enabled": false, "marks": [".", "Row"]}]}
  ]}]
})";

std::shared_ptr<Template> Board() { return Template::Parse(nlohmann::json::parse(kBoard), "Board.template.json"); }

// An empty path means the root itself; a path that leads nowhere gives null instead of a crash, so
// callers can assert on the result.
Cell* CellAt(GameObject* root, const char* path) {
  Transform* t = *path ? root->transform()->Find(path) : root->transform();
  return t ? t->GetComponent<Cell>() : nullptr;
}

TEST(TemplateTest, TwoInstancesAreIndependentTreesWithTheirOwnReferences) {
  TestWorld world;
  // Both trees come from one parsed template, so anything shared between them by mistake would
  // show up below.
  auto tmpl = Board();
  GameObject* one = Object::Instantiate(tmpl);
  GameObject* two = Object::Instantiate(tmpl);
  ASSERT_TRUE(one && two);
  ASSERT_NE(one, two);

  for (GameObject* root : {one, two}) {
    Cell* top = CellAt(root, "");
    Cell* a = CellAt(root, "Row/A");
    Cell* b = CellAt(root, "Row/B");
    ASSERT_TRUE(top && a && b);
    EXPECT_EQ(top->target.get(), b->gameObject());
    EXPECT_EQ(top->neighbour.get(), a);
    EXPECT_EQ(a->neighbour.get(), b);
    EXPECT_EQ(b->marks.size(), 2u);
    EXPECT_EQ(b->marks[0].get(), root->transform());
    EXPECT_EQ(b->marks[1].get(), root->transform()->Find("Row"));
    // The JSON gives three numbers, [1, 0, 0]; alpha then is 1.
    EXPECT_EQ(top->tint, Color(1, 0, 0, 1));
    EXPECT_EQ(a->kind, Kind::Mine);
    EXPECT_EQ(top->xAtAwake, 1) << "fields are set before Awake";
    EXPECT_TRUE(top->neighbourAtAwake) << "references are resolved before Awake";
    EXPECT_FALSE(b->gameObject()->activeSelf());
    EXPECT_FALSE(b->enabled());
    EXPECT_EQ(b->xAtAwake, -1) << "an inactive object does not wake";
    auto* rect = dynamic_cast<TestRect*>(b->transform());
    ASSERT_NE(rect, nullptr) << "a \"rect\" entry gives the registered RectTransform";
    EXPECT_EQ(rect->sizeDelta, Vector2(30, 40));
    EXPECT_EQ(root->transform()->Find("Row")->localPosition(), Vector3(0, 10, 0));
    EXPECT_EQ(root->transform()->Find("Row")->gameObject()->layer(), 5);

    // The binding was written as a path, "Row/A" and Tap, so the count on a shows that it was
    // resolved to this tree's object.
    top->onTap.Invoke();
    top->onToggle.Invoke(true);
    EXPECT_EQ(a->taps, 1);
    EXPECT_TRUE(top->flag);
  }
  // Had the second tree's binding called the first tree's cell, this count would still be 0.
  EXPECT_EQ(CellAt(two, "Row/A")->taps, 1) << "each tree's binding calls its own cell";
}

TEST(TemplateTest, CloneOfALiveObjectCopiesFieldsAndRemapsInsideReferences) {
  TestWorld world;
  GameObject* original = Object::Instantiate(Board());
  GameObject* outside = GameObject::Create("Outside");
  Cell* top = CellAt(original, "");
  top->x = 42;                // runtime state is what gets copied
  top->target = outside;      // a reference out of the tree stays as it is
  // A component the clone cannot copy: it should be left out and logged, while the rest of the
  // tree is still copied.
  original->AddComponent<Unregistered>();
  int tapsBefore = CellAt(original, "Row/A")->taps;

  GameObject* copy = Object::Instantiate(original);
  ASSERT_NE(copy, nullptr);
  Cell* ctop = CellAt(copy, "");
  Cell* ca = CellAt(copy, "Row/A");
  Cell* cb = CellAt(copy, "Row/B");
  EXPECT_EQ(ctop->x, 42);
  // The original woke with x at 1 and was changed to 42 afterwards, so 42 here means the copy
  // received the live value before its own Awake.
  EXPECT_EQ(ctop->xAtAwake, 42);
  EXPECT_EQ(ctop->target.get(), outside);
  // The original's neighbour lies inside the cloned tree, so the copy must point at its own A;
  // target led outside and kept its object.
  EXPECT_EQ(ctop->neighbour.get(), ca);
  EXPECT_EQ(ca->neighbour.get(), cb);
  EXPECT_EQ(cb->marks[0].get(), copy->transform());
  EXPECT_NE(dynamic_cast<TestRect*>(cb->transform()), nullptr);
  EXPECT_EQ(dynamic_cast<TestRect*>(cb->transform())->sizeDelta, Vector2(30, 40));
  EXPECT_FALSE(cb->gameObject()->activeSelf());
  EXPECT_EQ(copy->GetComponent<Unregistered>(), nullptr);
  EXPECT_TRUE(world.log().Contains(LogLevel::Error, "not a registered component type"));

  ctop->onTap.Invoke();
  EXPECT_EQ(ca->taps, 1) << "the copied binding targets the copy";
  // Compared with the count taken before cloning: a binding still tied to the original would have
  // raised it.
  EXPECT_EQ(CellAt(original, "Row/A")->taps, tapsBefore);

  // Given a component, Instantiate returns the matching component of the copy; x is 2 as set for A
  // in the board.
  Cell* fromComponent = Object::Instantiate(CellAt(original, "Row/A"));
  ASSERT_NE(fromComponent, nullptr);
  EXPECT_EQ(fromComponent->x, 2);
  EXPECT_NE(fromComponent, CellAt(original, "Row/A"));
}

// Each document holds one fault and the fragment its error must contain. Nothing is instantiated,
// so no TestWorld is opened. Where the node has no name, the expected text starts at the pointer
// or later, leaving out the default name "GameObject".
TEST(TemplateTest, BrokenTemplatesFailAtLoadWithTheirLocation) {
  struct Case {
    const char* json;
    const char* message;
  };
  const Case cases[] = {
      {R"({"name": "P", "components": [{"type": "Celll"}]})", "P (/components/0/type): unknown component type \"Celll\""},
      {R"({"name": "P", "children": [{"name": "Q", "components": [{"type": "Cell", "xx": 1}]}]})",
       "P/Q (/children/0/components/0/xx): unknown field \"xx\" of \"Cell\""},
      {R"({"components": [{"type": "Cell", "onTap": [{"target": ".", "type": "Cell", "method": "Tapp"}]}]})",
       "(/components/0/onTap): field \"onTap\" of \"Cell\": [0]: \"Tapp\" is not a registered method of \"Cell\""},
      {R"({"components": [{"type": "Cell", "onTap": [{"target": ".", "type": "Cell", "method": "SetFlag"}]}]})",
       "SetFlag needs an \"arg\""},
      {R"({"components": [{"type": "Cell", "neighbour": "Nowhere"}]})", "no object at \"Nowhere\""},
      {R"({"components": [{"type": "Cell", "x": "one"}]})", "field \"x\" of \"Cell\": expected an integer"},
      {R"({"components": [{"type": "Cell", "kind": "Bomb"}]})", "unknown value \"Bomb\" (one of: Plain, Mine)"},
      {R"({"components": [{"type": "Cell", "tint": [1, 2]}]})", "expected an array of 3 to 4 numbers"},
      {R"({"transform": {"localPos": [1, 2, 3]}})", "unknown field \"localPos\" of \"Transform\""},
      {R"({"name": "P", "colour": 1})", "P (/colour): unknown key \"colour\""},
      {R"({"components": [{"type": "Transform"}]})", "a transform is given by \"transform\" or \"rect\""},
      {R"({"components": [{"type": "Behaviour"}]})", "cannot be created"},
  };
  for (const Case& c : cases) {
    try {
      Template::Parse(nlohmann::json::parse(c.json), "UI/Broken.template.json");
      // Reached only when Parse accepts the broken document.
      ADD_FAILURE() << "loaded: " << c.json;
    } catch (const TemplateError& e) {
      std::string what = e.what();
      // rfind with position 0 can match only at the start, so this checks the prefix: the message
      // has to open with the file's name.
      EXPECT_EQ(what.rfind("UI/Broken.template.json: ", 0), 0u) << what;
      EXPECT_NE(what.find(c.message), std::string::npos) << what << "\n  expected: " << c.message;
    }
  }
}

// A resource path that cannot be found is no load error: the template parses, and instantiation
// logs the fault, leaves the field null and builds the rest.
TEST(TemplateTest, StaticArgumentsAndMissingResourcesAtInstantiation) {
  TestWorld world;
  // Stands in for the asset layer: it knows "UI/Board" alone and answers null for other paths.
  ResourceLoaders::Register<Template>([](const std::string& path) -> std::shared_ptr<Template> {
    return path == "UI/Board" ? Board() : nullptr;
  });
  auto t = Template::Parse(nlohmann::json::parse(R"({"components": [
      {"type": "Cell", "prefab": "UI/Board", "onTap": [{"target": ".", "type": "Cell", "method": "SetFlag", "arg": true}]},
      {"type": "Cell", "prefab": "UI/Missing"}]})"),
                           "P.template.json");
  GameObject* go = Object::Instantiate(t);
  auto cells = go->GetComponents<Cell>();
  ASSERT_EQ(cells.size(), 2u);
  EXPECT_NE(cells[0]->prefab, nullptr);
  EXPECT_EQ(cells[1]->prefab, nullptr);
  // The message is assembled from the source, the node's path, here the default name, and the
  // pointer with the field added: component 1, field "prefab".
  EXPECT_TRUE(world.log().Contains(LogLevel::Error, "P.template.json: GameObject (/components/1/prefab): resource \"UI/Missing\" not found"));
  // Invoked without an argument, so the true that SetFlag receives comes from "arg" in the JSON.
  cells[0]->onTap.Invoke();
  EXPECT_TRUE(cells[0]->flag);
  // SetFlag returns void, which comes back as an empty std::any.
  EXPECT_EQ(Registry::Invoke(*cells[1], "SetFlag", {std::any(true)}).has_value(), false);
  EXPECT_TRUE(cells[1]->flag);
  // The argument's type must match exactly: an int 1 is not converted to bool.
  EXPECT_THROW(Registry::Invoke(*cells[1], "SetFlag", {std::any(1)}), std::invalid_argument);
  EXPECT_THROW(Registry::Invoke(*cells[1], "Explode"), std::invalid_argument);
}

// Adding a Transform subclass replaces the object's transform. The new one must take over
// position, parent, place among the siblings and children, and references to the old one must turn
// null.
TEST(TemplateTest, AddComponentByNameAndSwitchingTheTransform) {
  TestWorld world;
  GameObject* parent = GameObject::Create("Parent");
  GameObject* go = GameObject::Create("Go");
  go->transform()->SetParent(parent->transform());
  GameObject::Create("Child")->transform()->SetParent(go->transform());
  go->transform()->SetLocalPosition({1, 2, 3});
  Ref<Transform> old = go->transform();
  auto* rect = go->AddComponent<TestRect>();
  EXPECT_FALSE(old);
  EXPECT_EQ(go->transform(), rect);
  EXPECT_EQ(rect->localPosition(), Vector3(1, 2, 3));
  EXPECT_EQ(rect->parent(), parent->transform());
  EXPECT_EQ(parent->transform()->GetChild(0), rect);
  // The child has to name the new transform as its parent too, not only be listed under it.
  EXPECT_EQ(rect->GetChild(0)->parent(), rect);
  EXPECT_NE(go->AddComponent("Cell"), nullptr);
  EXPECT_EQ(go->AddComponent("Nope"), nullptr);
  EXPECT_TRUE(world.log().Contains(LogLevel::Error, "\"Nope\" is not a registered component type"));
}

}  // namespace
}  // namespace Engine
