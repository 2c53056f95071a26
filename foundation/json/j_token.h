#pragma once
// The node of the JSON document model. Nodes are shared: storing a node in a container stores
// that very node. See json.h for how the model is used.
#include <any>
#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <optional>
#include <ranges>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "foundation/json/j_name.h"
#include "foundation/json/node_pool.h"

namespace ZyPlugin::Data::Json {

enum class JType : int32_t { None = 0, Null = 1, Bool = 2, Number = 3, String = 4, Object = 5, Array = 6 };
const char* JTypeName(JType type);

class JToken;
class JCollection;
class JObject;
class JArray;
class JsonWriter;

// The payload of a value node as a plain value.
using JPlain = std::variant<bool, int32_t, int64_t, float, double, std::string>;

// Anything that converts to a node: a node (stored as it is; a null pointer stores a JNull),
// nullptr, bool, integers (32-bit and smaller types give JInt, wider ones JLong), float, double,
// text, an optional of these (empty gives JNull) or a sequence of them (a JArray).
class JInit {
 public:
  JInit(std::nullptr_t);
  JInit(bool value);
  template <std::integral T>
    requires(!std::same_as<T, bool>)
  JInit(T value) : token_(sizeof(T) < 4 || std::same_as<T, int32_t> ? MakeInt(static_cast<int32_t>(value))
                                                                       : MakeLong(static_cast<int64_t>(value))) {}
  JInit(float value);
  JInit(double value);
  JInit(const char* text);
  JInit(std::string_view text);
  JInit(const std::string& text);
  JInit(std::string&& text);
  template <std::derived_from<JToken> T>
  JInit(std::shared_ptr<T> node) : token_(node ? std::shared_ptr<JToken>(std::move(node)) : MakeNull()) {}
  template <class T>
  JInit(const std::optional<T>& value) : token_(value ? JInit(*value).Take() : MakeNull()) {}
  template <std::ranges::input_range R>
    requires(!std::convertible_to<const R&, std::string_view> && !std::derived_from<R, JToken>)
  JInit(const R& items) : token_(MakeArray(items)) {}

  std::shared_ptr<JToken> Take() && { return std::move(token_); }

 private:
  static std::shared_ptr<JToken> MakeNull();
  static std::shared_ptr<JToken> MakeInt(int32_t value);
  static std::shared_ptr<JToken> MakeLong(int64_t value);
  static std::shared_ptr<JToken> MakeArray(std::vector<JInit> items);
  template <class R>
  static std::shared_ptr<JToken> MakeArray(const R& items) {
    std::vector<JInit> converted;
    for (const auto& item : items) converted.emplace_back(item);
    return MakeArray(std::move(converted));
  }

  std::shared_ptr<JToken> token_;
};

class JToken {
 public:
  using Ptr = std::shared_ptr<JToken>;

  virtual ~JToken() = default;
  JToken(const JToken&) = delete;
  JToken& operator=(const JToken&) = delete;

  JType Type() const { return static_cast<JType>(type_); }
  // The key this node was last stored under, the key a JNone stands for; empty for roots,
  // array elements and copies.
  const std::string& Name() const { return name_.str(); }
  void SetName(std::string_view name) { name_ = JName(name); }
  void SetName(JName name) { name_ = std::move(name); }

  bool Is(JType type) const { return Type() == type; }
  bool IsNone() const { return Type() == JType::None; }
  bool IsNull() const { return Type() == JType::Null; }
  bool IsBool() const { return Type() == JType::Bool; }
  bool IsNumber() const { return Type() == JType::Number; }
  bool IsString() const { return Type() == JType::String; }
  bool IsObject() const { return Type() == JType::Object; }
  bool IsArray() const { return Type() == JType::Array; }
  // Every kind above Null: false for JNone and JNull.
  bool IsValid() const { return Type() > JType::Null; }
  bool IsValue() const { return IsBool() || IsNumber() || IsString(); }

  virtual bool Equals(const JToken& other) const = 0;
  virtual size_t GetHashCode() const = 0;
  // Collections give their compact JSON text, values their payload's text in the current culture.
  virtual std::string ToString() const = 0;
  // The pretty JSON text (tabs, line feeds); a value outside a container raises JsonException.
  std::string ToFormatString() const;

  // Lookups. An object answers a missing key with a fresh JNone named by the key.
  virtual Ptr operator[](int index) const;
  virtual Ptr operator[](std::string_view key) const;
  virtual void Set(int index, JInit value);
  virtual void Set(std::string_view key, JInit value);
  // Dotted path: "a.b.0" walks key a, key b, then element 0 of an array or key "0" of an object.
  virtual Ptr Get(std::string_view path) const;
  virtual int Count() const;
  // Deep copy without a Name.
  Ptr Copy() const { return CopyToken(); }

  // As... returns the value or raises JInvalidTypeException.
  virtual JPlain AsValue() const;
  virtual bool AsBool() const;
  virtual int32_t AsInt() const;
  virtual int64_t AsLong() const;
  virtual float AsFloat() const;
  virtual double AsDouble() const;
  virtual const std::string& AsString() const;
  virtual std::shared_ptr<JCollection> AsCollection() const;
  virtual std::shared_ptr<JArray> AsArray() const;
  virtual std::shared_ptr<JObject> AsObject() const;

  // Get... returns the value or nothing.
  virtual std::optional<JPlain> GetValue() const;
  virtual std::optional<bool> GetBool() const;
  virtual std::optional<int32_t> GetInt() const;
  virtual std::optional<int64_t> GetLong() const;
  virtual std::optional<float> GetFloat() const;
  virtual std::optional<double> GetDouble() const;
  virtual std::optional<std::string> GetString() const;
  virtual std::shared_ptr<JCollection> GetCollection() const;
  virtual std::shared_ptr<JArray> GetArray() const;
  virtual std::shared_ptr<JObject> GetObject() const;

  // Opt... returns the value or the default; a text node also parses numbers and booleans.
  virtual JPlain OptValue(JPlain def) const;
  virtual bool OptBool(bool def) const;
  virtual int32_t OptInt(int32_t def) const;
  virtual int64_t OptLong(int64_t def) const;
  virtual float OptFloat(float def) const;
  virtual double OptDouble(double def) const;
  virtual std::string OptString(std::string def) const;
  virtual std::shared_ptr<JCollection> OptCollection(std::shared_ptr<JCollection> def) const;
  virtual std::shared_ptr<JArray> OptArray(std::shared_ptr<JArray> def) const;
  virtual std::shared_ptr<JObject> OptObject(std::shared_ptr<JObject> def) const;
  // Without a default: "", or a new empty array or object.
  std::string OptString() const { return OptString(std::string()); }
  std::shared_ptr<JCollection> OptCollection() const;
  std::shared_ptr<JArray> OptArray() const;
  std::shared_ptr<JObject> OptObject() const;

  template <class E>
    requires std::is_enum_v<E>
  E AsEnum() const {
    return static_cast<E>(AsInt());
  }
  template <class E>
    requires std::is_enum_v<E>
  E OptEnum(E def) const {
    return static_cast<E>(OptInt(static_cast<int32_t>(def)));
  }

  virtual void Write(JsonWriter& writer) const = 0;

  // Creation. Create takes everything JInit does; FromAny also takes values known only at run
  // time and raises JInvalidTypeException "Can not cast from {0} to {1}!" for other types.
  static Ptr Create(JInit value) { return std::move(value).Take(); }
  static Ptr FromAny(const std::any& value);

  // Parsing: nullptr when the text holds no token, JsonException when it is malformed.
  static Ptr Parse(std::string_view text);
  static Ptr OptParse(std::string_view text, Ptr def = nullptr);

  // The model's == : same node or both null, else a.Equals(b).
  static bool Equal(const Ptr& a, const Ptr& b);

 protected:
  explicit JToken(JType type) : type_(static_cast<uint8_t>(type)) {}
  virtual Ptr CopyToken() const = 0;
  [[noreturn]] void Fail(std::string_view accessor) const;

 private:
  friend class JsonWriter;
  JName name_;
  // The kind in one byte, so a small payload fits beside it in the node.
  uint8_t type_;
  // Set while a container is being written, so one that contains itself is refused.
  mutable bool writing_ = false;
};

inline bool operator==(const JToken& a, const JToken& b) { return a.Equals(b); }

// A record that writes itself as a JObject.
class IToJson {
 public:
  virtual ~IToJson() = default;
  virtual std::shared_ptr<JObject> ToJson() const = 0;
};

}  // namespace ZyPlugin::Data::Json
