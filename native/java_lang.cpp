#include "native/java_lang.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <nlohmann/json.hpp>

namespace Native {
namespace {

[[noreturn]] void BadNumber(const std::string& text) {
  throw JavaException("java.lang.NumberFormatException", "For input string: \"" + text + "\"");
}

std::int32_t ParseInt(const std::string& text) {
  std::string_view s = text;
  bool plus = !s.empty() && s[0] == '+';
  if (plus) s.remove_prefix(1);
  if (s.empty() || s[0] == '+' || (s[0] == '-' && (plus || s.size() == 1))) BadNumber(text);
  std::int32_t v = 0;
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  if (ec != std::errc() || end != s.data() + s.size()) BadNumber(text);
  return v;
}

bool IsDigits(std::string_view s) {
  return !s.empty() && s.find_first_not_of("0123456789") == std::string_view::npos;
}

// The decimal grammar of Double.parseDouble (hexadecimal forms left out).
bool IsDecimal(std::string_view s) {
  if (!s.empty() && (s.back() == 'd' || s.back() == 'D' || s.back() == 'f' || s.back() == 'F')) s.remove_suffix(1);
  if (auto e = s.find_first_of("eE"); e != std::string_view::npos) {
    std::string_view exp = s.substr(e + 1);
    if (!exp.empty() && (exp[0] == '+' || exp[0] == '-')) exp.remove_prefix(1);
    if (!IsDigits(exp)) return false;
    s = s.substr(0, e);
  }
  auto dot = s.find('.');
  if (dot == std::string_view::npos) return IsDigits(s);
  std::string_view whole = s.substr(0, dot), frac = s.substr(dot + 1);
  return (whole.empty() || IsDigits(whole)) && (frac.empty() || IsDigits(frac)) && !(whole.empty() && frac.empty());
}

double ParseDouble(const std::string& text) {
  std::string_view s = text;
  while (!s.empty() && static_cast<unsigned char>(s.front()) <= ' ') s.remove_prefix(1);
  while (!s.empty() && static_cast<unsigned char>(s.back()) <= ' ') s.remove_suffix(1);
  bool negative = !s.empty() && s[0] == '-';
  if (!s.empty() && (s[0] == '-' || s[0] == '+')) s.remove_prefix(1);
  double v = 0;
  if (s == "NaN") {
    v = std::nan("");
  } else if (s == "Infinity") {
    v = HUGE_VAL;
  } else if (IsDecimal(s)) {
    std::from_chars(s.data(), s.data() + s.size(), v);
  } else {
    BadNumber(text);
  }
  return negative ? -v : v;
}

ObjectRef Box(const ClassRef& cls, Boxed::Data data) { return std::make_shared<Boxed>(cls, std::move(data)); }

std::shared_ptr<Class> StringClass() {
  auto cls = std::make_shared<Class>("java.lang.String");
  cls->AddConstructor({Type::String}, [](const ClassRef& c, const Args& a) {
    if (a[0].IsNull()) throw JavaException("java.lang.NullPointerException", "new String(null)");
    return Box(c, a[0].AsString());
  });
  return cls;
}

std::shared_ptr<Class> IntegerClass() {
  auto cls = std::make_shared<Class>("java.lang.Integer");
  cls->AddConstructor({Type::Int}, [](const ClassRef& c, const Args& a) { return Box(c, a[0].AsInt()); });
  cls->AddConstructor({Type::String}, [](const ClassRef& c, const Args& a) {
    return Box(c, ParseInt(a[0].IsNull() ? "null" : a[0].AsString()));
  });
  return cls;
}

std::shared_ptr<Class> BooleanClass() {
  auto cls = std::make_shared<Class>("java.lang.Boolean");
  cls->AddConstructor({Type::Bool}, [](const ClassRef& c, const Args& a) { return Box(c, a[0].AsBool()); });
  cls->AddConstructor({Type::String}, [](const ClassRef& c, const Args& a) {
    std::string s = a[0].IsNull() ? "" : a[0].AsString();
    for (char& ch : s) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    return Box(c, s == "true");
  });
  return cls;
}

std::shared_ptr<Class> DoubleClass() {
  auto cls = std::make_shared<Class>("java.lang.Double");
  cls->AddConstructor({Type::String}, [](const ClassRef& c, const Args& a) {
    if (a[0].IsNull()) throw JavaException("java.lang.NullPointerException", "new Double(null)");
    return Box(c, ParseDouble(a[0].AsString()));
  });
  return cls;
}

std::shared_ptr<Class> JsonArrayClass() {
  auto cls = std::make_shared<Class>("org.json.JSONArray");
  cls->AddConstructor({Type::String}, [](const ClassRef& c, const Args& a) -> ObjectRef {
    auto doc = nlohmann::json::parse(a[0].IsNull() ? "" : a[0].AsString(), nullptr, false);
    if (!doc.is_array()) throw JavaException("org.json.JSONException", "A JSONArray text must start with '['");
    return std::make_shared<JsonArray>(c, doc.dump(), doc.size());
  });
  return cls;
}

std::shared_ptr<Class> HashMapClass() {
  auto cls = std::make_shared<Class>("java.util.HashMap");
  auto make = [](const ClassRef& c, std::int32_t capacity) -> ObjectRef {
    if (capacity < 0) {
      throw JavaException("java.lang.IllegalArgumentException", "Illegal initial capacity: " + std::to_string(capacity));
    }
    return std::make_shared<HashMap>(c, capacity);
  };
  cls->AddConstructor({}, [make](const ClassRef& c, const Args&) { return make(c, 16); });
  cls->AddConstructor({Type::Int}, [make](const ClassRef& c, const Args& a) { return make(c, a[0].AsInt()); });
  // Strings given for Object parameters arrive as Java strings, as a real call would pass them.
  auto asObject = [](const Value& v) -> ObjectRef {
    if (v.kind() == Value::Kind::String) return Box(FindClass("java.lang.String"), v.AsString());
    return v.IsNull() ? nullptr : v.AsObject();
  };
  cls->AddMethod("put", {{Type::Object, Type::Object}, Type::Object}, [asObject](Object& self, const Args& a) {
    return Value(static_cast<HashMap&>(self).Put(asObject(a[0]), asObject(a[1])));
  });
  return cls;
}

}  // namespace

std::string DoubleText(double d) {
  if (std::isnan(d)) return "NaN";
  if (std::isinf(d)) return d < 0 ? "-Infinity" : "Infinity";
  if (d == 0) return std::signbit(d) ? "-0.0" : "0.0";
  char buf[64];
  auto res = std::to_chars(buf, buf + sizeof buf, d, std::chars_format::scientific);
  std::string sci(buf, res.ptr);  // "-d.ddde+XX"
  std::string sign = sci[0] == '-' ? "-" : "";
  if (!sign.empty()) sci.erase(0, 1);
  auto e = sci.find('e');
  int exp = std::atoi(sci.c_str() + e + 1);
  std::string digits = sci.substr(0, e);
  digits.erase(std::remove(digits.begin(), digits.end(), '.'), digits.end());
  double mag = std::fabs(d);
  if (mag >= 1e-3 && mag < 1e7) {
    std::string plain;
    if (exp >= 0) {
      digits.resize(std::max<size_t>(digits.size(), exp + 1), '0');
      plain = digits.substr(0, exp + 1) + "." + (digits.size() > size_t(exp + 1) ? digits.substr(exp + 1) : "0");
    } else {
      plain = "0." + std::string(-exp - 1, '0') + digits;
    }
    return sign + plain;
  }
  return sign + digits.substr(0, 1) + "." + (digits.size() > 1 ? digits.substr(1) : "0") + "E" + std::to_string(exp);
}

std::string Boxed::ToString() const {
  struct Visit {
    std::string operator()(const std::string& s) const { return s; }
    std::string operator()(std::int32_t i) const { return std::to_string(i); }
    std::string operator()(bool b) const { return b ? "true" : "false"; }
    std::string operator()(double d) const { return DoubleText(d); }
  };
  return std::visit(Visit{}, data_);
}

bool Boxed::Equals(const Object& other) const {
  auto* b = dynamic_cast<const Boxed*>(&other);
  return b && b->ClassName() == ClassName() && b->data_ == data_;
}

ObjectRef HashMap::Put(ObjectRef key, ObjectRef value) {
  for (auto& e : entries_) {
    if (e.key == key || (e.key && key && e.key->Equals(*key))) {
      std::swap(e.value, value);
      return value;
    }
  }
  entries_.push_back({std::move(key), std::move(value)});
  return nullptr;
}

std::string HashMap::ToString() const {
  std::string out = "{";
  for (size_t i = 0; i < entries_.size(); ++i) {
    if (i) out += ", ";
    out += (entries_[i].key ? entries_[i].key->ToString() : "null") + "=" +
           (entries_[i].value ? entries_[i].value->ToString() : "null");
  }
  return out + "}";
}

std::vector<std::shared_ptr<const Class>> CoreClasses() {
  return {StringClass(), IntegerClass(), BooleanClass(), DoubleClass(), JsonArrayClass(), HashMapClass()};
}

}  // namespace Native
