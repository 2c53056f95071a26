#pragma once
// Classes opened by full name, static and instance methods called by name with typed values.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "native/value.h"

namespace Native {

class Class;
using ClassRef = std::shared_ptr<const Class>;

// An object of the Android side. Calls go by method name; the argument kinds pick the overload.
class Object : public std::enable_shared_from_this<Object> {
 public:
  explicit Object(ClassRef cls);
  virtual ~Object() = default;
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  virtual const std::string& ClassName() const;
  // Throws JavaException: NoSuchMethodError when no method of that name fits the arguments,
  // or whatever the method itself raises.
  virtual Value Call(std::string_view method, const Args& args = {});

  // Java's toString and equals, as a map key or a record needs them.
  virtual std::string ToString() const;
  virtual bool Equals(const Object& other) const { return this == &other; }
  // Whether the object is of that class or implements that interface.
  virtual bool InstanceOf(std::string_view name) const { return name == ClassName(); }

 protected:
  ClassRef cls_;
};

class Class : public std::enable_shared_from_this<Class> {
 public:
  using StaticFn = std::function<Value(const Args&)>;
  using MethodFn = std::function<Value(Object& self, const Args&)>;
  using ConstructorFn = std::function<ObjectRef(const ClassRef& cls, const Args&)>;

  explicit Class(std::string name) : name_(std::move(name)) {}
  const std::string& Name() const { return name_; }

  // Building a class (the Android side's own code). Overloads are tried in the order added.
  Class& AddStatic(std::string name, Signature sig, StaticFn fn);
  Class& AddMethod(std::string name, Signature sig, MethodFn fn);
  Class& AddConstructor(std::vector<Type> params, ConstructorFn fn);

  // Calling it. Each throws JavaException (NoSuchMethodError) when nothing fits.
  Value CallStatic(std::string_view name, const Args& args = {}) const;
  ObjectRef New(const Args& args = {}) const;
  Value CallMethod(Object& self, std::string_view name, const Args& args) const;

 private:
  template <class Fn>
  struct Entry {
    std::string name;
    Signature sig;
    Fn fn;
  };
  template <class Fn>
  static const Entry<Fn>* Pick(const std::vector<Entry<Fn>>& list, std::string_view name, const Args& args);
  [[noreturn]] void NoSuchMethod(std::string_view kind, std::string_view name, const Args& args) const;

  std::string name_;
  std::vector<Entry<StaticFn>> statics_;
  std::vector<Entry<MethodFn>> methods_;
  std::vector<Entry<ConstructorFn>> constructors_;
};

// The process-wide class table, as the Android side's class loader sees it. The java.lang,
// java.util and org.json classes the bridge builds are always there.
// Throws JavaException (ClassNotFoundException) for an unknown name.
ClassRef FindClass(std::string_view name);
// Adds a class, or replaces the one of the same name.
void DefineClass(std::shared_ptr<Class> cls);
// new <className>(args...).
ObjectRef New(std::string_view className, const Args& args = {});

// Whether the arguments fit the parameter list.
bool Fits(const std::vector<Type>& params, const Args& args);

}  // namespace Native
