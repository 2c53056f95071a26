#include "foundation/json/j_value.h"

#include "foundation/json/json_writer.h"
#include "foundation/json/number_text.h"

namespace ZyPlugin::Data::Json {

bool JBool::Equals(const JToken& other) const {
  auto* b = dynamic_cast<const JBool*>(&other);
  return b && b->value_ == value_;
}

void JBool::Write(JsonWriter& writer) const { writer.Write(value_); }

template <class T>
std::string JNumber<T>::ToString() const {
  std::string text;
  if constexpr (std::is_integral_v<T>) {
    NumberText::AppendInteger(text, value_, NumberCulture::Current());
  } else {
    NumberText::AppendGeneral(text, value_, NumberCulture::Current());
  }
  return text;
}

template <class T>
int32_t JNumber<T>::ToInt() const {
  if constexpr (std::is_integral_v<T>) {
    return static_cast<int32_t>(value_);
  } else {
    return NumberText::Truncate<int32_t>(value_);
  }
}

template <class T>
int64_t JNumber<T>::ToLong() const {
  if constexpr (std::is_integral_v<T>) {
    return value_;
  } else {
    return NumberText::Truncate<int64_t>(value_);
  }
}

template <class T>
void JNumber<T>::Write(JsonWriter& writer) const {
  writer.Write(value_);
}

template class JNumber<int32_t>;
template class JNumber<int64_t>;
template class JNumber<float>;
template class JNumber<double>;

bool JString::Equals(const JToken& other) const {
  auto* s = dynamic_cast<const JString*>(&other);
  return s && s->value_ == value_;
}

bool JString::OptBool(bool def) const { return NumberText::ParseBool(value_).value_or(def); }

int32_t JString::OptInt(int32_t def) const {
  return NumberText::ParseInt(value_, NumberCulture::Current()).value_or(def);
}

int64_t JString::OptLong(int64_t def) const {
  return NumberText::ParseLong(value_, NumberCulture::Current()).value_or(def);
}

float JString::OptFloat(float def) const {
  return NumberText::ParseFloat(value_, NumberCulture::Current()).value_or(def);
}

double JString::OptDouble(double def) const {
  return NumberText::ParseDouble(value_, NumberCulture::Current()).value_or(def);
}

void JString::Write(JsonWriter& writer) const { writer.Write(std::string_view(value_)); }

void JNone::Write(JsonWriter& writer) const { writer.WriteNull(); }

void JNull::Write(JsonWriter& writer) const { writer.WriteNull(); }

}  // namespace ZyPlugin::Data::Json
