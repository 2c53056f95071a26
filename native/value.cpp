#include "native/value.h"

#include "native/object.h"

namespace Native {
namespace {

const char* TypeCode(Type t) {
  switch (t) {
    case Type::Void: return "V";
    case Type::Int: return "I";
    case Type::Long: return "J";
    case Type::Bool: return "Z";
    case Type::String: return "Ljava/lang/String;";
    case Type::Bytes: return "[B";
    case Type::Object: return "Ljava/lang/Object;";
  }
  return "?";
}

[[noreturn]] void WrongKind(const Value& v, std::string_view wanted) {
  throw JavaException("java.lang.ClassCastException", v.JavaType() + " cannot be cast to " + std::string(wanted));
}

}  // namespace

std::string Descriptor(const Signature& sig) {
  std::string out = "(";
  for (Type t : sig.params) out += TypeCode(t);
  return out + ")" + TypeCode(sig.result);
}

Value::Value(ObjectRef o) {
  if (o) v_ = std::move(o);
}

const std::string& Value::AsString() const {
  if (kind() != Kind::String) WrongKind(*this, "java.lang.String");
  return std::get<std::string>(v_);
}

std::int32_t Value::AsInt() const {
  if (kind() != Kind::Int) WrongKind(*this, "int");
  return std::get<std::int32_t>(v_);
}

std::int64_t Value::AsLong() const {
  if (kind() != Kind::Long) WrongKind(*this, "long");
  return std::get<std::int64_t>(v_);
}

bool Value::AsBool() const {
  if (kind() != Kind::Bool) WrongKind(*this, "boolean");
  return std::get<bool>(v_);
}

const Bytes& Value::AsBytes() const {
  if (kind() != Kind::Bytes) WrongKind(*this, "byte[]");
  return std::get<Bytes>(v_);
}

const ObjectRef& Value::AsObject() const {
  if (kind() != Kind::Object) WrongKind(*this, "java.lang.Object");
  return std::get<ObjectRef>(v_);
}

std::string Value::JavaType() const {
  switch (kind()) {
    case Kind::Null: return "null";
    case Kind::String: return "java.lang.String";
    case Kind::Int: return "int";
    case Kind::Long: return "long";
    case Kind::Bool: return "boolean";
    case Kind::Bytes: return "byte[]";
    case Kind::Object: return AsObject()->ClassName();
  }
  return "?";
}

bool Value::Fits(Type t) const {
  switch (t) {
    case Type::Void: return false;
    case Type::Int: return kind() == Kind::Int;
    case Type::Long: return kind() == Kind::Long;
    case Type::Bool: return kind() == Kind::Bool;
    case Type::String: return IsNull() || kind() == Kind::String;
    case Type::Bytes: return IsNull() || kind() == Kind::Bytes;
    case Type::Object: return kind() != Kind::Int && kind() != Kind::Long && kind() != Kind::Bool;
  }
  return false;
}

std::string Value::ToString() const {
  switch (kind()) {
    case Kind::Null: return "null";
    case Kind::String: return AsString();
    case Kind::Int: return std::to_string(AsInt());
    case Kind::Long: return std::to_string(AsLong());
    case Kind::Bool: return AsBool() ? "true" : "false";
    case Kind::Bytes: return "byte[" + std::to_string(AsBytes().size()) + "]";
    case Kind::Object: return AsObject()->ToString();
  }
  return "?";
}

std::string ArgTypes(const Args& args) {
  std::string out = "(";
  for (size_t i = 0; i < args.size(); ++i) {
    if (i) out += ", ";
    out += args[i].JavaType();
  }
  return out + ")";
}

JavaException::JavaException(std::string javaClass, const std::string& message)
    : std::runtime_error(javaClass + ": " + message), javaClass_(std::move(javaClass)) {}

}  // namespace Native
