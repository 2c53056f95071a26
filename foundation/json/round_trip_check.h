#pragma once
// The round-trip property of the text form, shared by the fuzz target and the tests: a tree read
// from any text writes a text that reads back to the same tree (keys, strings, kinds and integers
// exactly; floats to the 7 or 15 digits they are written with), compact and pretty alike, and
// the written text settles after at most two more round trips (a 64-bit float that fits reads
// back as a 32-bit one; a 7-digit float text on a power of ten reads back as its neighbour).
#include <cmath>
#include <string>
#include <string_view>

#include "foundation/json/json.h"

namespace ZyPlugin::Data::Json::RoundTripCheck {

inline bool SameNumber(const JToken& a, const JToken& b) {
  bool exact = typeid(a) == typeid(JInt) || typeid(a) == typeid(JLong);
  if (exact) return typeid(a) == typeid(b) && a.AsLong() == b.AsLong();
  if (typeid(b) == typeid(JInt) || typeid(b) == typeid(JLong)) return false;
  double x = a.AsDouble(), y = b.AsDouble();
  if (!std::isfinite(x)) return false;  // written as null, which a number never reads as
  return x == y || std::fabs(x - y) <= 1e-6 * std::fabs(x);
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
  std::string fourth = JToken::Parse(third)->ToString();
  if (fourth != third) return "written text does not settle: " + third + " then " + fourth;
  return "";
}

}  // namespace ZyPlugin::Data::Json::RoundTripCheck
