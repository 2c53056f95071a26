#include "native/object.h"

#include <cstdint>
#include <cstdio>
#include <map>

#include "native/java_lang.h"

namespace Native {
namespace {

std::map<std::string, ClassRef, std::less<>>& Classes() {
  static std::map<std::string, ClassRef, std::less<>> classes = [] {
    std::map<std::string, ClassRef, std::less<>> m;
    for (auto& cls : CoreClasses()) m[cls->Name()] = std::move(cls);
    return m;
  }();
  return classes;
}

}  // namespace

bool Fits(const std::vector<Type>& params, const Args& args) {
  if (params.size() != args.size()) return false;
  for (size_t i = 0; i < args.size(); ++i) {
    if (!args[i].Fits(params[i])) return false;
  }
  return true;
}

Object::Object(ClassRef cls) : cls_(std::move(cls)) {}

const std::string& Object::ClassName() const { return cls_->Name(); }

Value Object::Call(std::string_view method, const Args& args) { return cls_->CallMethod(*this, method, args); }

std::string Object::ToString() const {
  char hash[32];
  std::snprintf(hash, sizeof hash, "@%zx", static_cast<size_t>(reinterpret_cast<std::uintptr_t>(this) & 0xffffffu));
  return ClassName() + hash;
}

Class& Class::AddStatic(std::string name, Signature sig, StaticFn fn) {
  statics_.push_back({std::move(name), std::move(sig), std::move(fn)});
  return *this;
}

Class& Class::AddMethod(std::string name, Signature sig, MethodFn fn) {
  methods_.push_back({std::move(name), std::move(sig), std::move(fn)});
  return *this;
}

Class& Class::AddConstructor(std::vector<Type> params, ConstructorFn fn) {
  constructors_.push_back({"<init>", {std::move(params), Type::Void}, std::move(fn)});
  return *this;
}

template <class Fn>
const Class::Entry<Fn>* Class::Pick(const std::vector<Entry<Fn>>& list, std::string_view name, const Args& args) {
  for (const auto& e : list) {
    if (e.name == name && Fits(e.sig.params, args)) return &e;
  }
  return nullptr;
}

void Class::NoSuchMethod(std::string_view kind, std::string_view name, const Args& args) const {
  throw JavaException("java.lang.NoSuchMethodError", "no " + std::string(kind) + " \"" + std::string(name) +
                                                         "\" for arguments " + ArgTypes(args) + " in class " + name_);
}

Value Class::CallStatic(std::string_view name, const Args& args) const {
  const auto* e = Pick(statics_, name, args);
  if (!e) NoSuchMethod("static method", name, args);
  return e->fn(args);
}

ObjectRef Class::New(const Args& args) const {
  const auto* e = Pick(constructors_, "<init>", args);
  if (!e) NoSuchMethod("constructor", name_, args);
  return e->fn(shared_from_this(), args);
}

Value Class::CallMethod(Object& self, std::string_view name, const Args& args) const {
  const auto* e = Pick(methods_, name, args);
  if (!e) NoSuchMethod("method", name, args);
  return e->fn(self, args);
}

ClassRef FindClass(std::string_view name) {
  auto& classes = Classes();
  auto it = classes.find(name);
  if (it == classes.end()) throw JavaException("java.lang.ClassNotFoundException", std::string(name));
  return it->second;
}

void DefineClass(std::shared_ptr<Class> cls) {
  std::string name = cls->Name();
  Classes()[name] = std::move(cls);
}

ObjectRef New(std::string_view className, const Args& args) { return FindClass(className)->New(args); }

}  // namespace Native
