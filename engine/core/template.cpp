// Instantiating a template: the whole tree is built under an inactive root, fields are set,
// references resolved, and only then is the root activated (Awake, OnEnable, parents first).
#include <map>

#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/core/registry.h"
#include "engine/core/template.h"
#include "engine/core/world.h"

namespace Engine {

// Defined in template_parse.cpp; the signature is repeated here by hand, so both have to change
// together.
const Template::Node* ResolveTemplatePath(const Template& t, const std::string& path);

namespace {

using Node = Template::Node;

// One Builder serves a whole instantiation, all roots of a scene included, so objects_ can answer
// a reference from one root into another. Fields are read while the tree grows; work that needs
// the finished tree is queued through Defer and run by Finish.
class Builder : public BuildContext {
 public:
  explicit Builder(const Template& t) : t_(t) {}

  GameObject* Build(const Node& n, Transform* parent, bool root) {
    GameObject* go = GameObject::Create(n.name);
    Detail::World& w = Detail::World::Get();
    if (root) go->SetActive(false);  // nothing wakes before the whole tree is built
    else w.SetActiveSelfSilently(go, n.active);
    if (parent) go->transform()->SetParent(parent, false);
    // Adding the transform type replaces the plain Transform, so it comes before the fields are
    // read and before children are parented: both must reach the new one.
    if (n.transformType) go->AddComponent(n.transformType->name);
    go->SetLayer(n.layer);
    // The key is the node's address, the same pointer ResolveTemplatePath returns, so siblings
    // with equal names stay apart.
    objects_[&n] = go;
    const TypeInfo* tt = n.transformType ? n.transformType : Registry::Of<Transform>();
    ReadFields(n, *tt, n.transform, n.pointer + (n.transformType ? "/rect" : "/transform"), *go->transform());
    for (const auto& c : n.components) {
      Component* comp = go->AddComponent(c.type->name);
      // ReadFields visits registered fields only, so this reserved key is applied by hand; without
      // it the component keeps its default.
      if (c.fields.contains("enabled")) static_cast<Behaviour*>(comp)->SetEnabled(c.fields["enabled"].get<bool>());
      ReadFields(n, *c.type, c.fields, c.pointer, *comp);
    }
    for (const auto& child : n.children) Build(child, go->transform(), false);
    return go;
  }

  void Finish() {
    // The queue is moved out so the loop does not walk deferred_ itself. Restoring where_ makes an
    // Error raised by a fixup name the field that queued it, not the last field read.
    auto fixups = std::move(deferred_);
    for (auto& [where, fn] : fixups) {
      where_ = where;
      fn();
    }
  }

  GameObject* Resolve(const std::string& path) const override {
    const Node* n = ResolveTemplatePath(t_, path);
    // During Build this finds only objects created so far; a path to a later sibling gives null
    // until the whole tree stands.
    auto it = n ? objects_.find(n) : objects_.end();
    return it == objects_.end() ? nullptr : it->second;
  }
  void Defer(std::function<void()> fixup) override { deferred_.emplace_back(where_, std::move(fixup)); }
  void Error(const std::string& message) override { Debug::LogError(t_.source() + ": " + where_ + ": " + message); }

 private:
  void At(const Node& n, const std::string& pointer) { where_ = n.path + " (" + pointer + ")"; }

  // In the type's registration order (bases first), whatever the order in the file.
  void ReadFields(const Node& n, const TypeInfo& type, const nlohmann::json& values, const std::string& pointer,
                  Component& target) {
    for (const FieldInfo* f : type.AllFields()) {
      auto it = values.find(f->name);
      if (it == values.end()) continue;
      At(n, pointer + "/" + f->name);
      f->read(target, *it, *this);
    }
  }

  const Template& t_;
  std::map<const Node*, GameObject*> objects_;
  std::vector<std::pair<std::string, std::function<void()>>> deferred_;
  std::string where_;
};

}  // namespace

std::vector<GameObject*> Template::InstantiateAll(Transform* parent) const {
  Builder b(*this);
  std::vector<GameObject*> out;
  for (const Node& r : roots_) out.push_back(b.Build(r, parent, true));
  b.Finish();
  // Each root now gets its own flag from the template; one marked inactive stays asleep. Waking an
  // earlier root runs component code that may destroy a later one, hence the alive() test.
  for (size_t i = 0; i < out.size(); ++i)
    if (out[i]->alive()) out[i]->SetActive(roots_[i].active);
  return out;
}

GameObject* Object::Instantiate(const Template& original, Transform* parent) {
  if (original.rootCount() != 1) {
    Debug::LogError("Instantiate: " + original.source() + " has " + std::to_string(original.rootCount()) + " roots, not one");
    return nullptr;
  }
  return original.InstantiateAll(parent).front();
}

GameObject* Object::Instantiate(const std::shared_ptr<Template>& original, Transform* parent) {
  if (!original) {
    Debug::LogError("Instantiate: the template is null");
    return nullptr;
  }
  return Instantiate(*original, parent);
}

}  // namespace Engine
