#pragma once
// Component registry: the names, factories, fields and methods of component types. It serves
// template loading (template.h), cloning live objects, AddComponent by name, and calls by name.
// Only registered names can be created or called by name.
//
// Register a type once, in its .cpp (the libraries are linked whole, so this always runs):
//
//   ENGINE_REGISTER(UICell, "UICell", Engine::Behaviour) {   // type, name in templates, registered base
//     t.Field("x", &UICell::x);                        // bool, ints, float, double, std::string,
//     t.Field("cover", &UICell::cover);                // Vector2/3/4, Quaternion, Color, Rect, enums,
//     t.Field("neighbours", &UICell::neighbours);      // std::vector of those, Ref<GameObject/Transform/
//     t.Field("onTap", &UICell::onTap);                // Component/interface> (path inside the template),
//     t.Property("size", &UICell::size, &UICell::SetSize);   // std::shared_ptr<R> (resource path, via
//     t.Method("OnClick", &UICell::OnClick);           // ResourceLoaders), PersistentEvent<...>
//   }
//   Engine::RegisterEnum<ImageType>({{"Simple", ImageType::Simple}, {"Sliced", ImageType::Sliced}});
//
// Calls by name: Registry::Invoke(component, "OnClick", {std::any(3)}) (argument types must match
// exactly), Behaviour::Invoke, and method bindings in templates (persistent_event.h).
// Another value type gets a FieldCodec<T> specialisation (Validate, Read, Copy) like those below.
#include <any>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <tuple>
#include <typeindex>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/core/resource_loaders.h"
#include "engine/core/transform.h"

namespace Engine {

using Json = nlohmann::json;

// Checks a template before any object exists.
class ValidateContext {
 public:
  virtual ~ValidateContext() = default;
  // A path of object names inside the template being loaded ("." is the root).
  virtual bool PathExists(const std::string& path) const = 0;
};

// Builds fields while a template is instantiated.
class BuildContext {
 public:
  virtual ~BuildContext() = default;
  virtual GameObject* Resolve(const std::string& path) const = 0;
  // Runs after every object of the template exists, before any Awake.
  virtual void Defer(std::function<void()> fixup) = 0;
  // Logged as an error naming the template file, the object and the field.
  virtual void Error(const std::string& message) = 0;
};

// Copies fields while a live tree is cloned.
class CloneContext {
 public:
  virtual ~CloneContext() = default;
  // The copy of an object or component of the original tree; null for anything outside it.
  virtual Object* Counterpart(const Object* original) const = 0;

  template <class T>
  Ref<T> Remap(const Ref<T>& r) const {
    T* p = r.get();
    if (!p) return r;
    const Object* o;
    if constexpr (std::is_base_of_v<Object, T>) o = p;
    else o = dynamic_cast<const Object*>(p);
    Object* c = Counterpart(o);
    return c ? Ref<T>(dynamic_cast<T*>(c)) : r;
  }
};

// ---- value codecs ----

template <class T, class Enable = void>
struct FieldCodec;  // no codec for this field type: add a specialisation

namespace Detail {
std::string KindError(const char* expected, const Json& j);
}

template <>
struct FieldCodec<bool> {
  static std::string Validate(const Json& j, const ValidateContext&) {
    return j.is_boolean() ? "" : Detail::KindError("a boolean", j);
  }
  static void Read(const Json& j, bool& v, BuildContext&) { v = j.get<bool>(); }
  static void Copy(const bool& s, bool& d, const CloneContext&) { d = s; }
};

template <class T>
struct FieldCodec<T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool>>> {
  static std::string Validate(const Json& j, const ValidateContext&) {
    return j.is_number_integer() ? "" : Detail::KindError("an integer", j);
  }
  static void Read(const Json& j, T& v, BuildContext&) { v = j.get<T>(); }
  static void Copy(const T& s, T& d, const CloneContext&) { d = s; }
};

template <class T>
struct FieldCodec<T, std::enable_if_t<std::is_floating_point_v<T>>> {
  static std::string Validate(const Json& j, const ValidateContext&) {
    return j.is_number() ? "" : Detail::KindError("a number", j);
  }
  static void Read(const Json& j, T& v, BuildContext&) { v = j.get<T>(); }
  static void Copy(const T& s, T& d, const CloneContext&) { d = s; }
};

template <>
struct FieldCodec<std::string> {
  static std::string Validate(const Json& j, const ValidateContext&) {
    return j.is_string() ? "" : Detail::KindError("a string", j);
  }
  static void Read(const Json& j, std::string& v, BuildContext&) { v = j.get<std::string>(); }
  static void Copy(const std::string& s, std::string& d, const CloneContext&) { d = s; }
};

namespace Detail {
// Arrays of numbers: Vector2 [x,y], Vector3 [x,y,z], Vector4 [x,y,z,w], Quaternion [x,y,z,w],
// Color [r,g,b] or [r,g,b,a] (0..1), Rect [x,y,width,height].
std::string ValidateFloats(const Json& j, size_t minCount, size_t maxCount);
template <class T, size_t Min, size_t Max = Min>
struct FloatArrayCodec {
  static std::string Validate(const Json& j, const ValidateContext&) { return ValidateFloats(j, Min, Max); }
  static void Copy(const T& s, T& d, const CloneContext&) { d = s; }
  static float At(const Json& j, size_t i, float fallback) { return i < j.size() ? j[i].get<float>() : fallback; }
};
}  // namespace Detail

template <>
struct FieldCodec<Vector2> : Detail::FloatArrayCodec<Vector2, 2> {
  static void Read(const Json& j, Vector2& v, BuildContext&) { v = {At(j, 0, 0), At(j, 1, 0)}; }
};
template <>
struct FieldCodec<Vector3> : Detail::FloatArrayCodec<Vector3, 2, 3> {
  static void Read(const Json& j, Vector3& v, BuildContext&) { v = {At(j, 0, 0), At(j, 1, 0), At(j, 2, 0)}; }
};
template <>
struct FieldCodec<Vector4> : Detail::FloatArrayCodec<Vector4, 4> {
  static void Read(const Json& j, Vector4& v, BuildContext&) { v = {At(j, 0, 0), At(j, 1, 0), At(j, 2, 0), At(j, 3, 0)}; }
};
template <>
struct FieldCodec<Quaternion> : Detail::FloatArrayCodec<Quaternion, 4> {
  static void Read(const Json& j, Quaternion& v, BuildContext&) { v = {At(j, 0, 0), At(j, 1, 0), At(j, 2, 0), At(j, 3, 1)}; }
};
template <>
struct FieldCodec<Color> : Detail::FloatArrayCodec<Color, 3, 4> {
  static void Read(const Json& j, Color& v, BuildContext&) { v = {At(j, 0, 0), At(j, 1, 0), At(j, 2, 0), At(j, 3, 1)}; }
};
template <>
struct FieldCodec<Rect> : Detail::FloatArrayCodec<Rect, 4> {
  static void Read(const Json& j, Rect& v, BuildContext&) { v = {At(j, 0, 0), At(j, 1, 0), At(j, 2, 0), At(j, 3, 0)}; }
};

// Enum names for templates; an enum without registered names is written as its integer.
namespace Detail {
void SetEnumNames(std::type_index type, std::vector<std::pair<std::string, int64_t>> names);
const std::vector<std::pair<std::string, int64_t>>* EnumNamesOf(std::type_index type);
std::string ValidateEnum(std::type_index type, const Json& j);
int64_t ReadEnum(std::type_index type, const Json& j);
}  // namespace Detail

template <class E>
bool RegisterEnum(std::initializer_list<std::pair<const char*, E>> names) {
  std::vector<std::pair<std::string, int64_t>> v;
  for (auto& [n, e] : names) v.emplace_back(n, static_cast<int64_t>(e));
  Detail::SetEnumNames(typeid(E), std::move(v));
  return true;
}

template <class E>
struct FieldCodec<E, std::enable_if_t<std::is_enum_v<E>>> {
  static std::string Validate(const Json& j, const ValidateContext&) { return Detail::ValidateEnum(typeid(E), j); }
  static void Read(const Json& j, E& v, BuildContext&) { v = static_cast<E>(Detail::ReadEnum(typeid(E), j)); }
  static void Copy(const E& s, E& d, const CloneContext&) { d = s; }
};

// A reference to an object inside the same template, by path ("." the root, "a/b" below it).
// For a component type, the first component of that type on the object.
namespace Detail {
std::string ValidatePath(const Json& j, const ValidateContext& ctx);
Object* PickTarget(GameObject* go, const std::function<bool(Object*)>& isT);
}  // namespace Detail

template <class T>
struct FieldCodec<Ref<T>> {
  static std::string Validate(const Json& j, const ValidateContext& ctx) { return Detail::ValidatePath(j, ctx); }
  static void Read(const Json& j, Ref<T>& v, BuildContext& ctx) {
    if (j.is_null()) {
      v = nullptr;
      return;
    }
    std::string path = j.get<std::string>();
    ctx.Defer([&v, path, &ctx] {
      GameObject* go = ctx.Resolve(path);
      Object* o = go ? Detail::PickTarget(go, [](Object* x) { return dynamic_cast<T*>(x) != nullptr; }) : nullptr;
      if (!o) {
        ctx.Error("\"" + path + "\" has no " + std::string(go ? "component of the field's type" : "object"));
        return;
      }
      v = Ref<T>(dynamic_cast<T*>(o));
    });
  }
  static void Copy(const Ref<T>& s, Ref<T>& d, const CloneContext& ctx) { d = ctx.Remap(s); }
};

// A resource by path, loaded through ResourceLoaders when the template is instantiated.
template <class R>
struct FieldCodec<std::shared_ptr<R>> {
  static std::string Validate(const Json& j, const ValidateContext&) {
    return j.is_null() || j.is_string() ? "" : Detail::KindError("a resource path", j);
  }
  static void Read(const Json& j, std::shared_ptr<R>& v, BuildContext& ctx) {
    if (j.is_null()) {
      v = nullptr;
      return;
    }
    std::string path = j.get<std::string>();
    if (!ResourceLoaders::Has<R>()) {
      ctx.Error("no loader for the resource type of \"" + path + "\"");
      return;
    }
    v = ResourceLoaders::Load<R>(path);
    if (!v) ctx.Error("resource \"" + path + "\" not found");
  }
  static void Copy(const std::shared_ptr<R>& s, std::shared_ptr<R>& d, const CloneContext&) { d = s; }
};

template <class T>
struct FieldCodec<std::vector<T>> {
  static std::string Validate(const Json& j, const ValidateContext& ctx) {
    if (!j.is_array()) return Detail::KindError("an array", j);
    for (size_t i = 0; i < j.size(); ++i) {
      std::string e = FieldCodec<T>::Validate(j[i], ctx);
      if (!e.empty()) return "[" + std::to_string(i) + "]: " + e;
    }
    return "";
  }
  static void Read(const Json& j, std::vector<T>& v, BuildContext& ctx) {
    v.clear();
    v.resize(j.size());  // sized before reading: deferred references point into it
    for (size_t i = 0; i < j.size(); ++i) {
      T& slot = v[i];
      FieldCodec<T>::Read(j[i], slot, ctx);
    }
  }
  static void Copy(const std::vector<T>& s, std::vector<T>& d, const CloneContext& ctx) {
    d.clear();
    d.resize(s.size());
    for (size_t i = 0; i < s.size(); ++i) {
      T& slot = d[i];
      FieldCodec<T>::Copy(s[i], slot, ctx);
    }
  }
};

// ---- type information ----

// A static argument of a method binding, kept typed for the call and for cloning.
class ArgBox {
 public:
  virtual ~ArgBox() = default;
  virtual std::any Get() const = 0;
  virtual std::shared_ptr<ArgBox> Copy(const CloneContext& ctx) const = 0;
};

// Data attached to a registered field for tools (labels, watched fields); the engine never reads it.
class PropertyAttribute {
 public:
  virtual ~PropertyAttribute() = default;
};

struct FieldInfo {
  std::string name;
  std::function<std::string(const Json&, const ValidateContext&)> validate;
  std::function<void(Component&, const Json&, BuildContext&)> read;
  std::function<void(const Component&, Component&, const CloneContext&)> copy;
  std::vector<std::shared_ptr<const PropertyAttribute>> attributes;

  // The first attribute of type A; null when there is none.
  template <class A>
  const A* GetAttribute() const {
    for (const auto& a : attributes)
      if (auto* t = dynamic_cast<const A*>(a.get())) return t;
    return nullptr;
  }
};

struct MethodInfo {
  std::string name;
  std::vector<std::type_index> params;
  // Throws std::invalid_argument when the arguments do not match the parameters.
  std::function<std::any(Component&, const std::vector<std::any>&)> invoke;
  // One-parameter methods: a template's static argument.
  std::function<std::string(const Json&, const ValidateContext&)> validateArg;
  std::function<std::shared_ptr<ArgBox>(const Json&, BuildContext&)> readArg;
};

struct TypeInfo {
  std::string name;
  std::type_index type = typeid(void);
  std::type_index base = typeid(void);  // void: no registered base
  bool isTransform = false;
  std::function<std::unique_ptr<Component>()> create;  // empty for abstract types
  std::function<bool(const Component&)> isInstance;
  std::vector<FieldInfo> fields;
  std::vector<MethodInfo> methods;

  const TypeInfo* baseInfo() const;
  // Own first, then the registered bases'.
  const FieldInfo* FindField(std::string_view n) const;
  const MethodInfo* FindMethod(std::string_view n) const;
  std::vector<const FieldInfo*> AllFields() const;  // bases first
  bool IsA(const TypeInfo& other) const;
};

namespace Detail {
template <class A>
class TypedArgBox : public ArgBox {
 public:
  A value{};
  std::any Get() const override { return value; }
  std::shared_ptr<ArgBox> Copy(const CloneContext& ctx) const override {
    auto b = std::make_shared<TypedArgBox<A>>();
    FieldCodec<A>::Copy(value, b->value, ctx);
    return b;
  }
};

std::string ArgMismatch(const std::string& method, size_t index, const char* expected);

template <class P>
const std::decay_t<P>& ArgAt(const std::string& method, const std::vector<std::any>& args, size_t i) {
  const auto* p = std::any_cast<std::decay_t<P>>(&args[i]);
  if (!p) throw std::invalid_argument(ArgMismatch(method, i, typeid(std::decay_t<P>).name()));
  return *p;
}

template <class C, class R, class... P, class F, size_t... I>
std::any CallMethod(const std::string& name, F fn, Component& c, const std::vector<std::any>& args,
                    std::index_sequence<I...>) {
  if (args.size() != sizeof...(P))
    throw std::invalid_argument("method " + name + " takes " + std::to_string(sizeof...(P)) + " argument(s), got " +
                                std::to_string(args.size()));
  C& self = dynamic_cast<C&>(c);
  if constexpr (std::is_void_v<R>) {
    (self.*fn)(ArgAt<P>(name, args, I)...);
    return {};
  } else {
    return std::any((self.*fn)(ArgAt<P>(name, args, I)...));
  }
}

template <class C, class R, class... P, class F>
MethodInfo MakeMethod(std::string name, F fn) {
  MethodInfo m;
  m.name = name;
  m.params = {std::type_index(typeid(std::decay_t<P>))...};
  m.invoke = [name, fn](Component& c, const std::vector<std::any>& args) {
    return CallMethod<C, R, P...>(name, fn, c, args, std::index_sequence_for<P...>());
  };
  if constexpr (sizeof...(P) == 1) {
    using A = std::decay_t<std::tuple_element_t<0, std::tuple<P...>>>;
    m.validateArg = [](const Json& j, const ValidateContext& ctx) { return FieldCodec<A>::Validate(j, ctx); };
    m.readArg = [](const Json& j, BuildContext& ctx) -> std::shared_ptr<ArgBox> {
      auto b = std::make_shared<TypedArgBox<A>>();
      FieldCodec<A>::Read(j, b->value, ctx);
      return b;
    };
  }
  return m;
}
}  // namespace Detail

template <class T>
class TypeBuilder {
 public:
  explicit TypeBuilder(TypeInfo& info) : info_(info) {}

  template <class V, class C>
    requires std::is_base_of_v<C, T>
  TypeBuilder& Field(std::string name, V C::*member) {
    FieldInfo f;
    f.name = std::move(name);
    f.validate = [](const Json& j, const ValidateContext& ctx) { return FieldCodec<V>::Validate(j, ctx); };
    f.read = [member](Component& c, const Json& j, BuildContext& ctx) {
      FieldCodec<V>::Read(j, dynamic_cast<T&>(c).*member, ctx);
    };
    f.copy = [member](const Component& s, Component& d, const CloneContext& ctx) {
      FieldCodec<V>::Copy(dynamic_cast<const T&>(s).*member, dynamic_cast<T&>(d).*member, ctx);
    };
    info_.fields.push_back(std::move(f));
    return *this;
  }

  // Attaches an attribute to the field registered last: t.Field("x", &C::x).Attribute(RenameAttr("X")).
  template <class A>
    requires std::is_base_of_v<PropertyAttribute, A>
  TypeBuilder& Attribute(A attribute) {
    if (!info_.fields.empty()) info_.fields.back().attributes.push_back(std::make_shared<const A>(std::move(attribute)));
    return *this;
  }

  // A value read and written through accessors; the setter runs after every object exists.
  template <class G, class S>
  TypeBuilder& Property(std::string name, G getter, S setter) {
    using V = std::decay_t<decltype((std::declval<const T&>().*getter)())>;
    FieldInfo f;
    f.name = std::move(name);
    f.validate = [](const Json& j, const ValidateContext& ctx) { return FieldCodec<V>::Validate(j, ctx); };
    f.read = [setter](Component& c, const Json& j, BuildContext& ctx) {
      auto value = std::make_shared<V>();
      FieldCodec<V>::Read(j, *value, ctx);
      T* self = &dynamic_cast<T&>(c);
      ctx.Defer([self, value, setter] { (self->*setter)(*value); });
    };
    f.copy = [getter, setter](const Component& s, Component& d, const CloneContext& ctx) {
      V value{};
      FieldCodec<V>::Copy((dynamic_cast<const T&>(s).*getter)(), value, ctx);
      (dynamic_cast<T&>(d).*setter)(value);
    };
    info_.fields.push_back(std::move(f));
    return *this;
  }

  template <class C, class R, class... P>
    requires std::is_base_of_v<C, T>
  TypeBuilder& Method(std::string name, R (C::*fn)(P...)) {
    info_.methods.push_back(Detail::MakeMethod<C, R, P...>(std::move(name), fn));
    return *this;
  }
  template <class C, class R, class... P>
    requires std::is_base_of_v<C, T>
  TypeBuilder& Method(std::string name, R (C::*fn)(P...) const) {
    info_.methods.push_back(Detail::MakeMethod<C, R, P...>(std::move(name), fn));
    return *this;
  }

 private:
  TypeInfo& info_;
};

class Registry {
 public:
  template <class T, class Base = void>
  static bool Register(std::string name, void (*reflect)(TypeBuilder<T>&)) {
    static_assert(std::is_base_of_v<Component, T>, "only components are registered");
    static_assert(std::is_void_v<Base> || std::is_base_of_v<Base, T>, "Base must be a base of T");
    TypeInfo info;
    info.name = std::move(name);
    info.type = typeid(T);
    info.base = typeid(Base);
    info.isTransform = std::is_base_of_v<Transform, T>;
    if constexpr (!std::is_abstract_v<T> && std::is_default_constructible_v<T>)
      info.create = [] { return std::unique_ptr<Component>(new T()); };
    info.isInstance = [](const Component& c) {
      if constexpr (std::is_same_v<T, Component>) return true;
      else return dynamic_cast<const T*>(&c) != nullptr;
    };
    TypeBuilder<T> builder(info);
    if (reflect) reflect(builder);
    return Add(std::move(info));
  }

  static const TypeInfo* Find(std::string_view name);
  static const TypeInfo* Find(std::type_index type);
  template <class T>
  static const TypeInfo* Of() {
    return Find(typeid(T));
  }
  // The registered type of a live component: its own, else its most derived registered base.
  static const TypeInfo* Of(const Component& c);
  static const MethodInfo* FindMethod(const Component& c, std::string_view method);
  // Throws std::invalid_argument for an unregistered method or mismatched arguments.
  static std::any Invoke(Component& c, std::string_view method, const std::vector<std::any>& args = {});

 private:
  static bool Add(TypeInfo info);
};

}  // namespace Engine

#define ENGINE_CAT_(a, b) a##b
#define ENGINE_CAT(a, b) ENGINE_CAT_(a, b)
#define ENGINE_REGISTER(Type, Name, ...) ENGINE_REGISTER_(Type, Name, ENGINE_CAT(engine_reflect_, __COUNTER__), __VA_ARGS__)
#define ENGINE_REGISTER_(Type, Name, Fn, ...)                                                               \
  static void Fn(::Engine::TypeBuilder<Type>& t);                                                           \
  [[maybe_unused]] static const bool ENGINE_CAT(Fn, _registered) =                                          \
      ::Engine::Registry::Register<Type __VA_OPT__(, ) __VA_ARGS__>(Name, &Fn);                             \
  static void Fn([[maybe_unused]] ::Engine::TypeBuilder<Type>& t)
