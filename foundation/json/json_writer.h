#pragma once
// Writes JSON text: compact by default, or pretty (a line feed and one tab per level before each
// item, ": " after a property name). Output is pure ASCII; every misuse raises JsonException.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace ZyPlugin::Data::Json {

class JCollection;
class JToken;

class JsonWriter {
 public:
  // Writes into its own text, read back with ToString().
  JsonWriter();
  // Appends to the caller's text; ToString() is then "".
  explicit JsonWriter(std::string& out);
  JsonWriter(const JsonWriter&) = delete;
  JsonWriter& operator=(const JsonWriter&) = delete;

  bool PrettyPrint() const { return pretty_print_; }
  void SetPrettyPrint(bool on) { pretty_print_ = on; }
  int IndentValue() const { return indent_value_; }
  // Tabs per level, at least 1.
  void SetIndentValue(int tabs);

  void Reset();
  std::string ToString() const { return own_ ? own_text_ : std::string(); }

  void WriteObjectStart();
  void WriteObjectEnd();
  void WriteArrayStart();
  void WriteArrayEnd();
  void WritePropertyName(std::string_view name);
  void Write(bool value);
  void Write(int32_t value);
  void Write(int64_t value);
  void Write(uint64_t value);
  void Write(float value);
  void Write(double value);
  void Write(std::string_view text);
  void Write(const char* text);
  void Write(const std::string& text) { Write(std::string_view(text)); }
  void WriteNull();

  // Marks a container as being written for its lifetime; refuses one already being written
  // (a node that contains itself would otherwise be written forever).
  class Nesting {
   public:
    explicit Nesting(const JCollection& node);
    ~Nesting();
    Nesting(const Nesting&) = delete;
    Nesting& operator=(const Nesting&) = delete;

   private:
    const JCollection& node_;
  };

 private:
  enum class Condition { InArray, InObject, NotAProperty, Property, Value };
  struct Context {
    int32_t Count = 0;
    bool InArray = false;
    bool InObject = false;
    bool ExpectingValue = false;
  };

  void DoValidation(Condition condition);
  void PutNewline(bool add_comma);
  void PutIndent();
  void BeginValue();
  void OpenContainer(char bracket, bool in_array);
  void CloseContainer(char bracket);
  void PutString(std::string_view text);
  static bool& WritingFlag(const JToken& node);

  std::string own_text_;
  std::string* out_;
  bool own_;
  // Where this writer's output starts in out_: no line feed is written before it.
  size_t start_ = 0;
  std::vector<Context> contexts_;
  bool has_reached_end_ = false;
  bool pretty_print_ = false;
  int indentation_ = 0;
  int indent_value_ = 1;
};

}  // namespace ZyPlugin::Data::Json
