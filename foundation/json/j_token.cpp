#include "foundation/json/j_token.h"

#include <cxxabi.h>

#include <cstdlib>
#include <typeinfo>

#include "foundation/json/j_array.h"
#include "foundation/json/j_object.h"
#include "foundation/json/j_value.h"
#include "foundation/json/json_exception.h"
#include "foundation/json/json_reader.h"
#include "foundation/json/json_writer.h"
#include "foundation/json/tree_builder.h"

namespace ZyPlugin::Data::Json {

const char* JTypeName(JType type) {
  switch (type) {
    case JType::None: return "None";
    case JType::Null: return "Null";
    case JType::Bool: return "Bool";
    case JType::Number: return "Number";
    case JType::String: return "String";
    case JType::Object: return "Object";
    case JType::Array: return "Array";
  }
  return "Unknown";
}

JInit::JInit(std::nullptr_t) : token_(MakeNull()) {}
JInit::JInit(bool value) : token_(MakeNode<JBool>(value)) {}
JInit::JInit(float value) : token_(MakeNode<JFloat>(value)) {}
JInit::JInit(double value) : token_(MakeNode<JDouble>(value)) {}
JInit::JInit(const char* text) : token_(text ? MakeNode<JString>(text) : MakeNull()) {}
JInit::JInit(std::string_view text) : token_(MakeNode<JString>(std::string(text))) {}
JInit::JInit(const std::string& text) : token_(MakeNode<JString>(text)) {}
JInit::JInit(std::string&& text) : token_(MakeNode<JString>(std::move(text))) {}

std::shared_ptr<JToken> JInit::MakeNull() { return MakeNode<JNull>(); }
std::shared_ptr<JToken> JInit::MakeInt(int32_t value) { return MakeNode<JInt>(value); }
std::shared_ptr<JToken> JInit::MakeLong(int64_t value) { return MakeNode<JLong>(value); }

std::shared_ptr<JToken> JInit::MakeArray(std::vector<JInit> items) {
  auto array = JArray::New();
  for (auto& item : items) array->Add(std::move(item));
  return array;
}

void JToken::Fail(std::string_view accessor) const { throw JInvalidTypeException(accessor, Type(), name_.str()); }

std::string JToken::ToFormatString() const {
  JsonWriter writer;
  writer.SetPrettyPrint(true);
  Write(writer);
  return writer.ToString();
}

JToken::Ptr JToken::operator[](int) const { Fail("Get[int]"); }
JToken::Ptr JToken::operator[](std::string_view) const { Fail("Get[string]"); }
void JToken::Set(int, JInit) { Fail("Set[int]"); }
void JToken::Set(std::string_view, JInit) { Fail("Set[string]"); }
JToken::Ptr JToken::Get(std::string_view path) const { return MakeNode<JNone>(std::string(path)); }
int JToken::Count() const { Fail("Count"); }

JPlain JToken::AsValue() const { Fail("AsValue"); }
bool JToken::AsBool() const { Fail("AsBool"); }
int32_t JToken::AsInt() const { Fail("AsInt"); }
int64_t JToken::AsLong() const { Fail("AsLong"); }
float JToken::AsFloat() const { Fail("AsFloat"); }
double JToken::AsDouble() const { Fail("AsDouble"); }
const std::string& JToken::AsString() const { Fail("AsString"); }
std::shared_ptr<JCollection> JToken::AsCollection() const { Fail("AsCollection"); }
std::shared_ptr<JArray> JToken::AsArray() const { Fail("AsArray"); }
std::shared_ptr<JObject> JToken::AsObject() const { Fail("AsObject"); }

std::optional<JPlain> JToken::GetValue() const { return std::nullopt; }
std::optional<bool> JToken::GetBool() const { return std::nullopt; }
std::optional<int32_t> JToken::GetInt() const { return std::nullopt; }
std::optional<int64_t> JToken::GetLong() const { return std::nullopt; }
std::optional<float> JToken::GetFloat() const { return std::nullopt; }
std::optional<double> JToken::GetDouble() const { return std::nullopt; }
std::optional<std::string> JToken::GetString() const { return std::nullopt; }
std::shared_ptr<JCollection> JToken::GetCollection() const { return nullptr; }
std::shared_ptr<JArray> JToken::GetArray() const { return nullptr; }
std::shared_ptr<JObject> JToken::GetObject() const { return nullptr; }

JPlain JToken::OptValue(JPlain def) const { return def; }
bool JToken::OptBool(bool def) const { return def; }
int32_t JToken::OptInt(int32_t def) const { return def; }
int64_t JToken::OptLong(int64_t def) const { return def; }
float JToken::OptFloat(float def) const { return def; }
double JToken::OptDouble(double def) const { return def; }
std::string JToken::OptString(std::string def) const { return def; }
std::shared_ptr<JCollection> JToken::OptCollection(std::shared_ptr<JCollection> def) const { return def; }
std::shared_ptr<JArray> JToken::OptArray(std::shared_ptr<JArray> def) const { return def; }
std::shared_ptr<JObject> JToken::OptObject(std::shared_ptr<JObject> def) const { return def; }

std::shared_ptr<JCollection> JToken::OptCollection() const {
  auto collection = OptCollection(nullptr);
  return collection ? collection : JArray::New();
}

std::shared_ptr<JArray> JToken::OptArray() const {
  auto array = OptArray(nullptr);
  return array ? array : JArray::New();
}

std::shared_ptr<JObject> JToken::OptObject() const {
  auto object = OptObject(nullptr);
  return object ? object : JObject::New();
}

bool JToken::Equal(const Ptr& a, const Ptr& b) {
  if (a == b) return true;
  if (!a || !b) return false;
  return a->Equals(*b);
}

namespace {

std::string TypeNameOf(const std::any& value) {
  int status = 0;
  char* demangled = abi::__cxa_demangle(value.type().name(), nullptr, nullptr, &status);
  std::string name = status == 0 && demangled ? demangled : value.type().name();
  std::free(demangled);
  return name;
}

template <class T>
bool TryCreate(const std::any& value, JToken::Ptr& out) {
  if (const T* v = std::any_cast<T>(&value)) {
    out = JToken::Create(*v);
    return true;
  }
  if (const auto* opt = std::any_cast<std::optional<T>>(&value)) {
    out = JToken::Create(*opt);
    return true;
  }
  return false;
}

template <class... T>
bool TryCreateAny(const std::any& value, JToken::Ptr& out) {
  return (TryCreate<T>(value, out) || ...);
}

}  // namespace

JToken::Ptr JToken::FromAny(const std::any& value) {
  if (!value.has_value() || std::any_cast<std::nullptr_t>(&value)) return MakeNode<JNull>();
  JToken::Ptr out;
  if (TryCreateAny<Ptr, std::shared_ptr<JObject>, std::shared_ptr<JArray>, std::string, std::string_view, const char*,
                   bool, int32_t, int64_t, float, double>(value, out)) {
    return out;
  }
  if (const auto* items = std::any_cast<std::vector<std::any>>(&value)) {
    auto array = JArray::New();
    array->AddRange(*items);
    return array;
  }
  if (TryCreateAny<std::vector<Ptr>, std::vector<std::string>, std::vector<bool>, std::vector<int32_t>,
                   std::vector<int64_t>, std::vector<float>, std::vector<double>>(value, out)) {
    return out;
  }
  throw JInvalidTypeException("Can not cast from " + TypeNameOf(value) + " to ZyPlugin::Data::Json::JToken!");
}

}  // namespace ZyPlugin::Data::Json

namespace ZyPlugin::Data::Json {

JToken::Ptr JToken::Parse(std::string_view text) {
  JsonReader reader(text);
  return TreeBuilder(reader).Build();
}

JToken::Ptr JToken::OptParse(std::string_view text, Ptr def) {
  try {
    return Parse(text);
  } catch (const std::exception&) {
    return def;
  }
}

}  // namespace ZyPlugin::Data::Json
