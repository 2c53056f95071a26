// ReportEvent: the analytics parameters become a java.util.HashMap of boxed Java values.
#include <charconv>
#include <cmath>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <typeinfo>

#include "client/native_module.h"
#include "engine/core/debug.h"

namespace GameClient {
namespace {

using ZyPlugin::Data::Json::JArray;

// Java's parseDouble text of a floating-point number: shortest round-trip digits with a dot,
// whatever the culture.
template <class F>
std::string FloatText(F f) {
  // Java's parser accepts "NaN" and "Infinity" but not the "nan" and "inf" that to_chars writes,
  // so these are spelled out first.
  if (std::isnan(f)) return "NaN";
  if (std::isinf(f)) return f < 0 ? "-Infinity" : "Infinity";
  char buf[64];
  // The shortest text of any float or double fits well within 64 characters, so the error code is
  // not looked at. Working in F itself matters: 0.1f gives "0.1", while widening it to double
  // first would give 0.10000000149011612.
  auto end = std::to_chars(buf, buf + sizeof buf, f).ptr;
  return std::string(buf, end);
}

// Matches the exact stored type only, as std::any does no conversions, and leaves out untouched on
// a mismatch so that the next type can be tried.
template <class T>
bool TextIf(const std::any& v, std::optional<std::string>& out) {
  if (v.type() != typeid(T)) return false;
  if constexpr (std::is_floating_point_v<T>) out = FloatText(std::any_cast<T>(v));
  else out = std::to_string(std::any_cast<T>(v));
  return true;
}

// The text of a number other than an int, or nothing when the value is no number.
std::optional<std::string> NumberText(const std::any& v) {
  // The chain stops at the first match. int64_t and long long are both listed because they are
  // distinct types on some platforms, and std::any tells them apart.
  std::optional<std::string> out;
  (TextIf<float>(v, out) || TextIf<double>(v, out) || TextIf<int64_t>(v, out) || TextIf<long long>(v, out) ||
   TextIf<uint64_t>(v, out) || TextIf<unsigned long long>(v, out) || TextIf<uint32_t>(v, out) ||
   TextIf<int16_t>(v, out) || TextIf<uint16_t>(v, out) || TextIf<int8_t>(v, out) || TextIf<uint8_t>(v, out));
  return out;
}

// Must run before JavaValue, which dereferences the array pointer and builds a string from the
// char pointer without checking either.
bool IsNull(const std::any& v) {
  if (!v.has_value() || v.type() == typeid(std::nullptr_t)) return true;
  if (v.type() == typeid(JArray::Ptr)) return !std::any_cast<const JArray::Ptr&>(v);
  return v.type() == typeid(const char*) && !std::any_cast<const char*>(v);
}

// An int32_t becomes an Integer, other numbers a Double, so int64_t 5 arrives as 5.0. Each object
// is built from text through its class's String constructor.
Native::ObjectRef JavaValue(const std::string& key, const std::any& v) {
  const std::type_info& t = v.type();
  if (t == typeid(std::string)) return Native::New("java.lang.String", {std::any_cast<const std::string&>(v)});
  if (t == typeid(const char*)) return Native::New("java.lang.String", {std::any_cast<const char*>(v)});
  if (t == typeid(int32_t)) return Native::New("java.lang.Integer", {std::to_string(std::any_cast<int32_t>(v))});
  // Java's Boolean constructor ignores case, so "True" gives true.
  if (t == typeid(bool)) return Native::New("java.lang.Boolean", {std::any_cast<bool>(v) ? "True" : "False"});
  if (t == typeid(JArray::Ptr)) return Native::New("org.json.JSONArray", {std::any_cast<const JArray::Ptr&>(v)->ToString()});
  if (auto text = NumberText(v)) return Native::New("java.lang.Double", {*text});
  throw std::invalid_argument("reportEvent: the value of \"" + key + "\" is of a type the Android side cannot take");
}

}  // namespace

// The map is filled completely before Send, so an unsupported value type throws and no event goes
// out.
void NativeModule::ReportEvent(const std::string& platform, const std::string& actionId, const EventParams& parameters) {
  // The size is only the initial capacity; entries left out below do no harm, and 0 is valid.
  Native::ObjectRef map = Native::New("java.util.HashMap", {static_cast<int32_t>(parameters.size())});
  for (const auto& [key, value] : parameters) {
    if (IsNull(value)) {
      Engine::Debug::LogWarning("[Native] reportEvent " + actionId + ": \"" + key + "\" has no value and is left out");
      continue;
    }
    map->Call("put", {Native::New("java.lang.String", {key}), JavaValue(key, value)});
  }
  Send("reportEvent", platform, actionId, map);
}

}  // namespace GameClient
