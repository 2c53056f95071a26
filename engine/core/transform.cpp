/*
 * Implements the parent/child tree and the placement arithmetic on it. Only local position,
 * rotation and scale are stored; world values are worked out on each read by going up the parents,
 * so there is no cache to invalidate. An object without a parent is listed in its scene's roots in
 * World instead of a child list, so reparenting and reordering edit one or the other. Hierarchy
 * edits mark SceneChanges, then let World bring activity up to date and tell the virtual hooks and
 * the active behaviours.
 */
#include "engine/core/transform.h"

#include <algorithm>

#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/core/guard.h"
#include "engine/core/scene_changes.h"
#include "engine/core/world.h"

namespace Engine {

using Detail::World;

Transform* Transform::root() const {
  const Transform* t = this;
  while (t->parent_) t = t->parent_;
  return const_cast<Transform*>(t);
}

Transform* Transform::GetChild(int index) const {
  if (index < 0 || index >= childCount()) return nullptr;
  return children_[index];
}

// Takes one name at a time from the path and goes down to the first child, in sibling order, that
// has it; there is no backtracking into a later child of the same name. Empty parts and "." are
// skipped, so "a//b" and "./a/b" act like "a/b", and an empty path returns this transform.
Transform* Transform::Find(std::string_view path) const {
  const Transform* t = this;
  while (!path.empty()) {
    size_t slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    if (part.empty() || part == ".") continue;
    const Transform* next = nullptr;
    for (Transform* c : t->children_)
      if (c->gameObject()->name() == part) {
        next = c;
        break;
      }
    if (!next) return nullptr;
    t = next;
  }
  return const_cast<Transform*>(t);
}

bool Transform::IsChildOf(const Transform* ancestor) const {
  for (const Transform* t = this; t; t = t->parent_)
    if (t == ancestor) return true;
  return false;
}

int Transform::GetSiblingIndex() const {
  if (parent_) {
    auto it = std::find(parent_->children_.begin(), parent_->children_.end(), this);
    return static_cast<int>(it - parent_->children_.begin());
  }
  auto* scene = World::Get().FindScene(gameObject()->scene_);
  if (!scene) return 0;
  auto it = std::find(scene->roots.begin(), scene->roots.end(), gameObject());
  // An object missing from its scene's root list reports 0, the same as the first root.
  return it == scene->roots.end() ? 0 : static_cast<int>(it - scene->roots.begin());
}

namespace {
// The index counts positions after the item has been taken out: moving A to 1 in [A, B, C] gives
// [B, A, C]. Clamping after the erase lets the largest valid index mean the end of the list.
template <class T>
void MoveTo(std::vector<T*>& list, T* item, int index) {
  auto it = std::find(list.begin(), list.end(), item);
  if (it == list.end()) return;
  list.erase(it);
  index = std::clamp(index, 0, static_cast<int>(list.size()));
  list.insert(list.begin() + index, item);
}
}  // namespace

// Children are reordered in the parent's list and the parent is notified; a root is moved in its
// scene's list and nobody is notified.
void Transform::SetSiblingIndex(int index) {
  SceneChanges::Mark();
  if (parent_) {
    MoveTo(parent_->children_, this, index);
    parent_->NotifyChildrenChanged();
  } else if (auto* scene = World::Get().FindScene(gameObject()->scene_)) {
    MoveTo(scene->roots, gameObject(), index);
  }
}

// The number only has to exceed any real list size, because MoveTo clamps it to the end.
void Transform::SetAsLastSibling() { SetSiblingIndex(1 << 30); }

void Transform::DetachChildren() {
  // Iterates over a copy, since each SetParent call erases the child from children_.
  auto children = children_;
  for (Transform* c : children) c->SetParent(nullptr, true);
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
  if (parent == parent_) return;
  // IsChildOf is true for the transform itself too, so this also refuses making a transform its
  // own parent. A cycle would make every walk up the parents endless.
  if (parent && parent->IsChildOf(this)) {
    Debug::LogError("SetParent: \"" + name() + "\" cannot become a child of its own descendant \"" + parent->name() + "\"");
    return;
  }
  // The world placement has to be read before parent_ changes, because it is computed through the
  // old parent.
  Vector3 worldPos = position();
  Quaternion worldRot = rotation();
  Vector3 worldScale = lossyScale();
  SceneChanges::Mark();
  World& w = World::Get();
  GameObject* go = gameObject();
  Transform* old = parent_;
  // RemoveRoot finds the list through the object's scene_, so it must run before the scene is
  // changed below.
  if (old) std::erase(old->children_, this);
  else w.RemoveRoot(go);
  parent_ = parent;
  if (parent) {
    parent->children_.push_back(this);
    if (parent->gameObject()->scene_ != go->scene_) w.SetSceneRecursive(go, parent->gameObject()->scene_);
  } else {
    w.AddRoot(go);
  }
  // Solves for the local values that give the saved world values under the new parent. With a
  // parent at (10, 0, 0), turned 90 degrees about z and scaled by 2, a child at world (1, 0, 0)
  // gets local position (0, 4.5, 0) and local scale 0.5. The fields are written directly, so
  // OnLocalPlacementChanged is not called.
  if (worldPositionStays) {
    localPosition_ = parent ? parent->InverseTransformPoint(worldPos) : worldPos;
    localRotation_ = parent ? Quaternion::Inverse(parent->rotation()) * worldRot : worldRot;
    Vector3 ps = parent ? parent->lossyScale() : Vector3::one();
    // A parent scale of 0 has no inverse, so that component keeps the world scale unchanged.
    auto div = [](float a, float b) { return b != 0 ? a / b : a; };
    localScale_ = {div(worldScale.x, ps.x), div(worldScale.y, ps.y), div(worldScale.z, ps.z)};
  }
  // This can run Awake, OnEnable or OnDisable, and such a callback may destroy this transform,
  // hence the alive check before notifying.
  w.UpdateActivity(go);
  if (!alive()) return;
  NotifyParentChanged();
  if (old && old->alive()) old->NotifyChildrenChanged();
  if (parent && parent->alive()) parent->NotifyChildrenChanged();
}

// The virtual hook runs before the behaviours' callbacks. Each behaviour is tested just before its
// call, because an earlier callback may have disabled or destroyed it.
void Transform::NotifyParentChanged() {
  OnParentChanged();
  GameObject* go = gameObject();
  for (Component* c : go->GetAllComponents())
    if (auto* b = dynamic_cast<Behaviour*>(c); b && b->alive() && b->isActiveAndEnabled())
      GuardWith([&] { return "OnTransformParentChanged of " + b->ToString(); }, [&] { b->OnTransformParentChanged(); });
}

void Transform::NotifyChildrenChanged() {
  OnChildrenChanged();
  GameObject* go = gameObject();
  for (Component* c : go->GetAllComponents())
    if (auto* b = dynamic_cast<Behaviour*>(c); b && b->alive() && b->isActiveAndEnabled())
      GuardWith([&] { return "OnTransformChildrenChanged of " + b->ToString(); }, [&] { b->OnTransformChildrenChanged(); });
}

void Transform::SetLocalPosition(Vector3 p) {
  // Writing an equal value does not mark the scene as changed, but the hook still runs.
  if (!(localPosition_ == p)) SceneChanges::Mark();
  localPosition_ = p;
  OnLocalPlacementChanged();
}
void Transform::SetLocalRotation(Quaternion q) {
  if (!(localRotation_ == q)) SceneChanges::Mark();
  localRotation_ = q;
  OnLocalPlacementChanged();
}
void Transform::SetLocalScale(Vector3 s) {
  if (!(localScale_ == s)) SceneChanges::Mark();
  localScale_ = s;
  OnLocalPlacementChanged();
}

Matrix4x4 Transform::localToWorldMatrix() const {
  Matrix4x4 local = Matrix4x4::TRS(localPosition_, localRotation_, localScale_);
  return parent_ ? parent_->localToWorldMatrix() * local : local;
}

Vector3 Transform::position() const { return parent_ ? parent_->TransformPoint(localPosition_) : localPosition_; }

void Transform::SetPosition(Vector3 p) { SetLocalPosition(parent_ ? parent_->InverseTransformPoint(p) : p); }

Quaternion Transform::rotation() const { return parent_ ? parent_->rotation() * localRotation_ : localRotation_; }

void Transform::SetRotation(Quaternion q) {
  // World rotation is parent * local, so local is the inverse of the parent's rotation times q;
  // the order of the factors matters.
  SetLocalRotation(parent_ ? Quaternion::Inverse(parent_->rotation()) * q : q);
}

Vector3 Transform::lossyScale() const {
  Vector3 s = localScale_;
  for (const Transform* t = parent_; t; t = t->parent_) s = Vector3::Scale(s, t->localScale_);
  return s;
}

}  // namespace Engine
