#pragma once
// The round-trip property of the text form, shared by the fuzz target and the tests: a tree read
// from any text writes a text that reads back to the same tree (keys, strings, kinds and numbers
// exactly, except that a 64-bit float that fits reads back as the 32-bit float nearest to its
// text), compact and pretty alike, and the text written from that settles at once.
#include <cmath>
#include <string>
#include <string_view>

#include "foundation/json/json.h"

namespace ZyPlugin::Data::Json::RoundTripCheck {

inline bool SameNumber(const JToken& a, const JToken& b) {
  bool exact = typeid(a) == typeid(JInt) || typeid(a) == typeid(JLong);
  if (exact) return typeid(a) == typeid(b) && a.AsLong() == b.AsLong();
  double x = a.AsDouble(), y = b.AsDouble();
  if (!std::isfinite(x)) return false;  // written as null, which a number never reads as
  if (typeid(a) == typeid(JDouble) && typeid(b) == typeid(JFloat)) {
    // Rounded twice, through the text: a float step apart at most.
    float near = static_cast<float>(x), got = b.AsFloat();
    return near == got || std::nextafter(near, got) == got;
  }
  return typeid(a) == typeid(b) && x == y && std::signbit(x) == std::signbit(y);
}

inline bool Same(const JToken& a, const JToken& b) {
  if (a.Type() != b.Type() && !(a.IsNone() && b.IsNull())) return false;
  switch (a.Type()) {
    case JType::Number: return SameNumber(a, b);
    case JType::String: return a.AsString() == b.AsString();
    case JType::Bool: return a.AsBool() == b.AsBool();
    case JType::Object: {
      const auto& x = static_cast<const JObject&>(a);
      const auto& y = static_cast<const JObject&>(b);
      if (x.Count() != y.Count()) return false;
      for (auto i = x.begin(), j = y.begin(); i != x.end(); ++i, ++j) {
        if ((*i).first != (*j).first || !Same(*(*i).second, *(*j).second)) return false;
      }
      return true;
    }
    case JType::Array: {
      const auto& x = static_cast<const JArray&>(a);
      const auto& y = static_cast<const JArray&>(b);
      if (x.Count() != y.Count()) return false;
      for (int i = 0; i < x.Count(); ++i) {
        if (!Same(*x[i], *y[i])) return false;
      }
      return true;
    }
    default: return true;
  }
}

// What is wrong with the round trip of the text, or "" (also for text that does not read).
inline std::string Fault(std::string_view text) {
  JToken::Ptr tree;
  try {
    tree = JToken::Parse(text);
  } catch (const JsonException&) {
    return "";
  }
  if (!tree) return "";
  std::string written = tree->ToString();
  JToken::Ptr back = JToken::Parse(written);
  if (!back || !Same(*tree, *back)) return "written text reads back differently: " + written;
  JToken::Ptr pretty = JToken::Parse(tree->ToFormatString());
  if (!pretty || !Same(*tree, *pretty)) return "pretty text reads back differently";
  std::string second = back->ToString();
  std::string third = JToken::Parse(second)->ToString();
  if (third != second) return "written text does not settle: " + second + " then " + third;
  return "";
}

}  // namespace ZyPlugin::Data::Json::RoundTripCheck
