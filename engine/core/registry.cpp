/*
 * Holds the process-wide tables of component types and enum names, and answers lookups by name or
 * by C++ type. Registration fills the tables during static initialisation; template loading,
 * cloning and calls by name read them later. TypeInfo searches climb from a type through its
 * registered bases. The Detail helpers back the field codecs, where an empty string means the JSON
 * is valid.
 */
#include "engine/core/registry.h"

#include <algorithm>
#include <deque>
#include <map>
#include <unordered_map>

#include "engine/core/debug.h"
#include "engine/core/game_object.h"

namespace Engine {
namespace {

// The deque owns the entries and both maps point into it. Nothing is ever removed, so a TypeInfo
// pointer handed out stays valid while the store exists.
struct Store {
  std::deque<TypeInfo> types;  // stable addresses
  // The transparent comparator lets Find look up a string_view without building a string.
  std::map<std::string, TypeInfo*, std::less<>> byName;
  std::unordered_map<std::type_index, TypeInfo*> byType;
};

// A function-local static, because registrations in other source files may run before this file's
// own statics are set up.
Store& S() {
  static Store s;
  return s;
}

std::unordered_map<std::type_index, std::vector<std::pair<std::string, int64_t>>>& Enums() {
  static std::unordered_map<std::type_index, std::vector<std::pair<std::string, int64_t>>> e;
  return e;
}

}  // namespace

// A clash on either the name or the C++ type rejects the whole entry, so the two maps always
// describe the same set of types.
bool Registry::Add(TypeInfo info) {
  Store& s = S();
  if (s.byName.count(info.name) || s.byType.count(info.type)) {
    Debug::LogError("component type \"" + info.name + "\" is registered twice; the second registration is ignored");
    return false;
  }
  // info is moved from here on; the maps must take their keys from t.
  TypeInfo& t = s.types.emplace_back(std::move(info));
  s.byName.emplace(t.name, &t);
  s.byType.emplace(t.type, &t);
  return true;
}

const TypeInfo* Registry::Find(std::string_view name) {
  auto it = S().byName.find(name);
  return it == S().byName.end() ? nullptr : it->second;
}

const TypeInfo* Registry::Find(std::type_index type) {
  auto it = S().byType.find(type);
  return it == S().byType.end() ? nullptr : it->second;
}

const TypeInfo* Registry::Of(const Component& c) {
  // typeid on a polymorphic reference gives the object's dynamic type, so this finds only an exact
  // registration.
  if (const TypeInfo* t = Find(typeid(c))) return t;
  // An unregistered subclass: the deepest registered type it is an instance of.
  const TypeInfo* best = nullptr;
  // A match replaces best only if it derives from it, so registration order does not matter along
  // one chain. For an unregistered subclass of Transform, both Component and Transform match, and
  // Transform wins.
  for (const TypeInfo& t : S().types)
    if (t.isInstance(c) && (!best || t.IsA(*best))) best = &t;
  return best;
}

const MethodInfo* Registry::FindMethod(const Component& c, std::string_view method) {
  const TypeInfo* t = Of(c);
  return t ? t->FindMethod(method) : nullptr;
}

std::any Registry::Invoke(Component& c, std::string_view method, const std::vector<std::any>& args) {
  const MethodInfo* m = FindMethod(c, method);
  if (!m) throw std::invalid_argument("\"" + std::string(method) + "\" is not a registered method of " + c.TypeName());
  return m->invoke(c, args);
}

// The base is looked up on each call instead of being stored, so a type may register before its
// base does. A base that was never registered ends the chain just as void does.
const TypeInfo* TypeInfo::baseInfo() const { return base == typeid(void) ? nullptr : Registry::Find(base); }

const FieldInfo* TypeInfo::FindField(std::string_view n) const {
  // The search starts at the type itself, so its own field hides a base field of the same name.
  for (const TypeInfo* t = this; t; t = t->baseInfo())
    for (const FieldInfo& f : t->fields)
      if (f.name == n) return &f;
  return nullptr;
}

const MethodInfo* TypeInfo::FindMethod(std::string_view n) const {
  for (const TypeInfo* t = this; t; t = t->baseInfo())
    for (const MethodInfo& m : t->methods)
      if (m.name == n) return &m;
  return nullptr;
}

std::vector<const FieldInfo*> TypeInfo::AllFields() const {
  std::vector<const TypeInfo*> chain;
  for (const TypeInfo* t = this; t; t = t->baseInfo()) chain.push_back(t);
  std::vector<const FieldInfo*> out;
  // The chain was collected from derived to base, so walking it backwards puts base fields first.
  // A name registered at two levels appears twice.
  for (auto it = chain.rbegin(); it != chain.rend(); ++it)
    for (const FieldInfo& f : (*it)->fields) out.push_back(&f);
  return out;
}

bool TypeInfo::IsA(const TypeInfo& other) const {
  // Comparing addresses is enough because each type has one entry in the store. A type counts as
  // its own IsA.
  for (const TypeInfo* t = this; t; t = t->baseInfo())
    if (t == &other) return true;
  return false;
}

namespace Detail {

std::string KindError(const char* expected, const Json& j) {
  return std::string("expected ") + expected + ", found " + j.dump();
}

std::string ValidateFloats(const Json& j, size_t minCount, size_t maxCount) {
  bool ok = j.is_array() && j.size() >= minCount && j.size() <= maxCount &&
            std::all_of(j.begin(), j.end(), [](const Json& e) { return e.is_number(); });
  if (ok) return "";
  std::string n = minCount == maxCount ? std::to_string(minCount) : std::to_string(minCount) + " to " + std::to_string(maxCount);
  return "expected an array of " + n + " numbers, found " + j.dump();
}

void SetEnumNames(std::type_index type, std::vector<std::pair<std::string, int64_t>> names) {
  Enums()[type] = std::move(names);
}

const std::vector<std::pair<std::string, int64_t>>* EnumNamesOf(std::type_index type) {
  auto it = Enums().find(type);
  return it == Enums().end() ? nullptr : &it->second;
}

std::string ValidateEnum(std::type_index type, const Json& j) {
  // An integer passes even when no registered name has that value.
  if (j.is_number_integer()) return "";
  const auto* names = EnumNamesOf(type);
  if (j.is_string() && names) {
    std::string s = j.get<std::string>();
    if (std::any_of(names->begin(), names->end(), [&](const auto& p) { return p.first == s; })) return "";
    std::string all;
    for (const auto& p : *names) all += (all.empty() ? "" : ", ") + p.first;
    return "unknown value \"" + s + "\" (one of: " + all + ")";
  }
  return KindError(names ? "an enum name or integer" : "an integer", j);
}

// Expects JSON that passed ValidateEnum: the loop relies on names being registered whenever the
// value is a string.
int64_t ReadEnum(std::type_index type, const Json& j) {
  if (j.is_number_integer()) return j.get<int64_t>();
  std::string s = j.get<std::string>();
  for (const auto& p : *EnumNamesOf(type))
    if (p.first == s) return p.second;
  return 0;
}

std::string ValidatePath(const Json& j, const ValidateContext& ctx) {
  // Null is valid and stands for an empty reference.
  if (j.is_null()) return "";
  if (!j.is_string()) return KindError("an object path inside the template", j);
  std::string path = j.get<std::string>();
  return ctx.PathExists(path) ? "" : "no object at \"" + path + "\" in this template";
}

// The game object is tested before its components, so a Ref<GameObject> gets the object itself
// while a component type gets the first match in GetAllComponents order.
Object* PickTarget(GameObject* go, const std::function<bool(Object*)>& isT) {
  if (isT(go)) return go;
  for (Component* c : go->GetAllComponents())
    if (isT(c)) return c;
  return nullptr;
}

std::string ArgMismatch(const std::string& method, size_t index, const char* expected) {
  return "argument " + std::to_string(index) + " of " + method + " is not of the parameter's type (" + expected + ")";
}

}  // namespace Detail

// The core's own types; the UI layer registers "RectTransform" with Transform as its base.
ENGINE_REGISTER(Component, "Component") {}
ENGINE_REGISTER(Behaviour, "Behaviour", Component) {}
// These are properties, so loading and cloning go through the setters instead of writing members.
// On loading, the setters are deferred until every object of the template exists.
ENGINE_REGISTER(Transform, "Transform", Component) {
  t.Property("localPosition", &Transform::localPosition, &Transform::SetLocalPosition);
  t.Property("localEulerAngles", &Transform::localEulerAngles, &Transform::SetLocalEulerAngles);
  t.Property("localRotation", &Transform::localRotation, &Transform::SetLocalRotation);
  t.Property("localScale", &Transform::localScale, &Transform::SetLocalScale);
}

}  // namespace Engine
