#pragma once
// Values that cross to the Android side, each with the Java type it would have there.
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace Native {

class Object;
using ObjectRef = std::shared_ptr<Object>;
using Bytes = std::vector<std::uint8_t>;

// Parameter and result types of a method signature.
enum class Type { Void, Int, Long, Bool, String, Bytes, Object };

struct Signature {
  std::vector<Type> params;
  Type result = Type::Void;
};

// JNI form, e.g. "(Ljava/lang/String;II)V".
std::string Descriptor(const Signature& sig);

class Value {
 public:
  enum class Kind { Null, String, Int, Long, Bool, Bytes, Object };

  Value() = default;
  Value(std::nullptr_t) {}
  Value(std::string s) : v_(std::move(s)) {}
  Value(std::string_view s) : v_(std::string(s)) {}
  Value(const char* s) : v_(std::string(s)) {}
  Value(std::int32_t i) : v_(i) {}
  Value(std::int64_t l) : v_(l) {}
  Value(bool b) : v_(b) {}
  Value(Bytes b) : v_(std::move(b)) {}
  Value(ObjectRef o);
  template <class T>
    requires std::is_base_of_v<Object, T>
  Value(std::shared_ptr<T> o) : Value(ObjectRef(std::move(o))) {}

  Kind kind() const { return static_cast<Kind>(v_.index()); }
  bool IsNull() const { return kind() == Kind::Null; }

  // Each throws JavaException (ClassCastException) on another kind.
  const std::string& AsString() const;
  std::int32_t AsInt() const;
  std::int64_t AsLong() const;
  bool AsBool() const;
  const Bytes& AsBytes() const;
  const ObjectRef& AsObject() const;

  // "java.lang.String", "int", "long", "boolean", "byte[]", an object's class name, or "null".
  std::string JavaType() const;
  // Whether the value can be passed for a parameter of this type.
  bool Fits(Type t) const;
  // Java's text of the value (String.valueOf), for records and logs.
  std::string ToString() const;

 private:
  std::variant<std::monostate, std::string, std::int32_t, std::int64_t, bool, Bytes, ObjectRef> v_;
};

using Args = std::vector<Value>;

// "(java.lang.String, int, null)": the Java types of an argument list, for error texts.
std::string ArgTypes(const Args& args);

// An exception of the Android side (missing class or method, bad number text, ...), seen by the caller.
class JavaException : public std::runtime_error {
 public:
  JavaException(std::string javaClass, const std::string& message);
  const std::string& JavaClass() const { return javaClass_; }

 private:
  std::string javaClass_;
};

}  // namespace Native
