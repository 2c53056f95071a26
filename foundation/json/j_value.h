#pragma once
// Value nodes (booleans, the four number classes, text) and the two empty nodes JNone and JNull.
#include <functional>
#include <typeinfo>

#include "foundation/json/j_token.h"

namespace ZyPlugin::Data::Json {

class JValue : public JToken {
 public:
  virtual JPlain Value() const = 0;

  JPlain AsValue() const override { return Value(); }
  std::optional<JPlain> GetValue() const override { return Value(); }
  JPlain OptValue(JPlain) const override { return Value(); }

 protected:
  using JToken::JToken;
};

class JBool final : public JValue {
 public:
  explicit JBool(bool value) : JValue(JType::Bool), value_(value) {}
  bool value() const { return value_; }

  JPlain Value() const override { return value_; }
  bool Equals(const JToken& other) const override;
  size_t GetHashCode() const override { return std::hash<bool>()(value_); }
  std::string ToString() const override { return value_ ? "True" : "False"; }
  bool AsBool() const override { return value_; }
  std::optional<bool> GetBool() const override { return value_; }
  bool OptBool(bool) const override { return value_; }
  std::string OptString(std::string) const override { return ToString(); }
  using JToken::OptString;
  void Write(JsonWriter& writer) const override;

 private:
  Ptr CopyToken() const override { return MakeNode<JBool>(value_); }
  bool value_;
};

// The number classes share every accessor; the class decides equality and the text form.
template <class T>
class JNumber : public JValue {
 public:
  T value() const { return value_; }

  JPlain Value() const override { return value_; }
  bool Equals(const JToken& other) const override {
    return typeid(other) == typeid(*this) && static_cast<const JNumber&>(other).value_ == value_;
  }
  size_t GetHashCode() const override { return std::hash<T>()(value_); }
  std::string ToString() const override;

  int32_t AsInt() const override { return ToInt(); }
  int64_t AsLong() const override { return ToLong(); }
  float AsFloat() const override { return static_cast<float>(value_); }
  double AsDouble() const override { return static_cast<double>(value_); }
  std::optional<int32_t> GetInt() const override { return ToInt(); }
  std::optional<int64_t> GetLong() const override { return ToLong(); }
  std::optional<float> GetFloat() const override { return static_cast<float>(value_); }
  std::optional<double> GetDouble() const override { return static_cast<double>(value_); }
  int32_t OptInt(int32_t) const override { return ToInt(); }
  int64_t OptLong(int64_t) const override { return ToLong(); }
  float OptFloat(float) const override { return static_cast<float>(value_); }
  double OptDouble(double) const override { return static_cast<double>(value_); }
  std::string OptString(std::string) const override { return ToString(); }
  using JToken::OptString;
  void Write(JsonWriter& writer) const override;

 protected:
  explicit JNumber(T value) : JValue(JType::Number), value_(value) {}

 private:
  int32_t ToInt() const;
  int64_t ToLong() const;
  T value_;
};

extern template class JNumber<int32_t>;
extern template class JNumber<int64_t>;
extern template class JNumber<float>;
extern template class JNumber<double>;

class JInt final : public JNumber<int32_t> {
 public:
  explicit JInt(int32_t value) : JNumber(value) {}

 private:
  Ptr CopyToken() const override { return MakeNode<JInt>(value()); }
};

class JLong final : public JNumber<int64_t> {
 public:
  explicit JLong(int64_t value) : JNumber(value) {}

 private:
  Ptr CopyToken() const override { return MakeNode<JLong>(value()); }
};

class JFloat final : public JNumber<float> {
 public:
  explicit JFloat(float value) : JNumber(value) {}

 private:
  Ptr CopyToken() const override { return MakeNode<JFloat>(value()); }
};

class JDouble final : public JNumber<double> {
 public:
  explicit JDouble(double value) : JNumber(value) {}

 private:
  Ptr CopyToken() const override { return MakeNode<JDouble>(value()); }
};

// Text in UTF-8; \u escapes that are lone UTF-16 surrogates are kept in WTF-8 form.
class JString final : public JValue {
 public:
  explicit JString(std::string value) : JValue(JType::String), value_(std::move(value)) {}
  const std::string& value() const { return value_; }

  JPlain Value() const override { return value_; }
  bool Equals(const JToken& other) const override;
  size_t GetHashCode() const override { return std::hash<std::string>()(value_); }
  std::string ToString() const override { return value_; }
  const std::string& AsString() const override { return value_; }
  std::optional<std::string> GetString() const override { return value_; }
  std::string OptString(std::string) const override { return value_; }
  using JToken::OptString;
  // Only the Opt forms parse the text (in the current culture); As and Get do not.
  bool OptBool(bool def) const override;
  int32_t OptInt(int32_t def) const override;
  int64_t OptLong(int64_t def) const override;
  float OptFloat(float def) const override;
  double OptDouble(double def) const override;
  void Write(JsonWriter& writer) const override;

 private:
  Ptr CopyToken() const override { return MakeNode<JString>(value_); }
  std::string value_;
};

// What a missing key yields: not a null pointer, and every Opt... gives its default.
class JNone final : public JToken {
 public:
  JNone() : JToken(JType::None) {}
  explicit JNone(std::string name) : JToken(JType::None) { SetName(std::move(name)); }

  bool Equals(const JToken& other) const override { return other.IsNone(); }
  size_t GetHashCode() const override { return 0; }
  std::string ToString() const override { return "null"; }
  void Write(JsonWriter& writer) const override;

 private:
  Ptr CopyToken() const override { return MakeNode<JNone>(); }
};

class JNull final : public JToken {
 public:
  JNull() : JToken(JType::Null) {}

  bool Equals(const JToken& other) const override { return other.IsNull(); }
  size_t GetHashCode() const override { return 0; }
  std::string ToString() const override { return "null"; }
  void Write(JsonWriter& writer) const override;

 private:
  Ptr CopyToken() const override { return MakeNode<JNull>(); }
};

}  // namespace ZyPlugin::Data::Json
