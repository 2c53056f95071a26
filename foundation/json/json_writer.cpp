/*
 * Turns a series of write calls into JSON text appended to one string. Each call is first checked
 * against the innermost Context, then writes the comma, line feed and tabs that lead its item, and
 * then the item itself. Contexts form a stack: opening a container pushes one and closing it pops
 * one, while the bottom one stands for the space outside the root, so being left with it alone
 * ends the document. A property name sets ExpectingValue, which lets the next value through and
 * keeps it on the name's line.
 */
#include "foundation/json/json_writer.h"

#include <array>

#include "foundation/json/j_collection.h"
#include "foundation/json/json_exception.h"
#include "foundation/json/number_text.h"

namespace ZyPlugin::Data::Json {
namespace {

// Bytes written as they are inside a string: printable ASCII except the quote and the backslash.
constexpr std::array<bool, 256> kPlain = [] {
  std::array<bool, 256> plain{};
  for (int c = 0x20; c < 0x7F; ++c) plain[c] = c != '"' && c != '\\';
  return plain;
}();

void PutUnit(std::string& out, uint32_t unit) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  char buf[6] = {'\\', 'u', kHex[(unit >> 12) & 15], kHex[(unit >> 8) & 15], kHex[(unit >> 4) & 15], kHex[unit & 15]};
  out.append(buf, 6);
}

bool IsCont(unsigned char c) { return (c & 0xC0) == 0x80; }

// Decodes one WTF-8 sequence (UTF-8 that may hold lone surrogates); an invalid byte reads as
// U+FFFD on its own.
uint32_t DecodeWtf8(const unsigned char*& p, const unsigned char* end) {
  // Needs p < end. At least one byte is consumed on every path, so the caller's loop always
  // advances.
  unsigned char c = *p;
  size_t left = end - p;
  // Leads 0xC0 and 0xC1 are left out because they could only spell characters below 0x80 in
  // overlong form.
  if (c >= 0xC2 && c <= 0xDF && left >= 2 && IsCont(p[1])) {
    p += 2;
    return (c & 0x1F) << 6 | (p[-1] & 0x3F);
  }
  if (c >= 0xE0 && c <= 0xEF && left >= 3 && IsCont(p[1]) && IsCont(p[2]) && (c != 0xE0 || p[1] >= 0xA0)) {
    p += 3;
    return (c & 0x0F) << 12 | (p[-2] & 0x3F) << 6 | (p[-1] & 0x3F);
  }
  // The second-byte limits keep the result between U+10000 and U+10FFFF.
  if (c >= 0xF0 && c <= 0xF4 && left >= 4 && IsCont(p[1]) && IsCont(p[2]) && IsCont(p[3]) &&
      (c != 0xF0 || p[1] >= 0x90) && (c != 0xF4 || p[1] < 0x90)) {
    p += 4;
    return (c & 0x07) << 18 | (p[-3] & 0x3F) << 12 | (p[-2] & 0x3F) << 6 | (p[-1] & 0x3F);
  }
  ++p;
  return 0xFFFD;
}

void PutEscaped(std::string& out, const unsigned char*& p, const unsigned char* end) {
  unsigned char c = *p;
  if (c >= 0x80) {
    uint32_t cp = DecodeWtf8(p, end);
    if (cp >= 0x10000) {
      // Splits into a surrogate pair: U+1F600 leaves 0xF600, whose upper ten bits 0x3D give D83D
      // and lower ten bits 0x200 give DE00.
      cp -= 0x10000;
      PutUnit(out, 0xD800 + (cp >> 10));
      PutUnit(out, 0xDC00 + (cp & 0x3FF));
    } else {
      PutUnit(out, cp);
    }
    return;
  }
  ++p;
  switch (c) {
    case '"': out += "\\\""; break;
    case '\\': out += "\\\\"; break;
    case '\b': out += "\\b"; break;
    case '\t': out += "\\t"; break;
    case '\n': out += "\\n"; break;
    case '\f': out += "\\f"; break;
    case '\r': out += "\\r"; break;
    default: PutUnit(out, c);
  }
}

}  // namespace

JsonWriter::JsonWriter() : out_(&own_text_), own_(true) { Reset(); }

JsonWriter::JsonWriter(std::string& out) : out_(&out), own_(false) { Reset(); }

void JsonWriter::SetIndentValue(int tabs) {
  // The current indentation is rescaled by it, and a level of no tabs has no depth to show.
  if (tabs < 1) throw JsonException("The indent value must be at least 1");
  // The division is exact because indentation_ is always depth times indent_value_. At depth 2
  // with one tab per level, changing to 3 gives 2 / 1 * 3 = 6, so later closes still count down to
  // 0.
  indentation_ = indentation_ / indent_value_ * tabs;
  indent_value_ = tabs;
}

// Layout settings survive a reset. Text in a caller's string is kept too, and the next document
// starts after it.
void JsonWriter::Reset() {
  has_reached_end_ = false;
  contexts_.assign(1, Context{});
  indentation_ = 0;
  if (own_) own_text_.clear();
  start_ = out_->size();
}

void JsonWriter::DoValidation(Condition condition) {
  Context& context = contexts_.back();
  // Counts the item about to be written, so the first sees 1 and gets no comma. A property's value
  // is not counted, since its name already was.
  if (!context.ExpectingValue) ++context.Count;
  if (has_reached_end_) throw JsonException("A complete JSON symbol has already been written");
  switch (condition) {
    case Condition::InArray:
      if (!context.InArray) throw JsonException("Can't close an array here");
      break;
    case Condition::InObject:
      if (!context.InObject || context.ExpectingValue) throw JsonException("Can't close an object here");
      break;
    // Unlike Value, this also holds outside the root: a container may be the root, a bare value
    // may not.
    case Condition::NotAProperty:
      if (context.InObject && !context.ExpectingValue) throw JsonException("Expected a property");
      break;
    case Condition::Property:
      if (!context.InObject || context.ExpectingValue) throw JsonException("Can't add a property here");
      break;
    case Condition::Value:
      if (!context.InArray && (!context.InObject || !context.ExpectingValue)) {
        throw JsonException("Can't add a value here");
      }
      break;
  }
}

void JsonWriter::PutNewline(bool add_comma) {
  const Context& context = contexts_.back();
  if (context.ExpectingValue) return;
  if (add_comma && context.Count > 1) *out_ += ',';
  if (pretty_print_ && out_->size() > start_) *out_ += '\n';
}

void JsonWriter::PutIndent() {
  if (pretty_print_ && !contexts_.back().ExpectingValue) out_->append(indentation_, '\t');
}

void JsonWriter::BeginValue() {
  DoValidation(Condition::Value);
  PutNewline(true);
  PutIndent();
  // Cleared last, because PutNewline and PutIndent read the flag to keep a value beside its name.
  contexts_.back().ExpectingValue = false;
}

void JsonWriter::OpenContainer(char bracket, bool in_array) {
  DoValidation(Condition::NotAProperty);
  PutNewline(true);
  PutIndent();
  *out_ += bracket;
  Context context;
  context.InArray = in_array;
  context.InObject = !in_array;
  contexts_.push_back(context);
  indentation_ += indent_value_;
}

void JsonWriter::CloseContainer(char bracket) {
  DoValidation(bracket == ']' ? Condition::InArray : Condition::InObject);
  // Runs before the pop, so it sees the closing container's own context; the parent's may still
  // expect a value and would suppress the line feed.
  PutNewline(false);
  contexts_.pop_back();
  if (contexts_.size() == 1) {
    has_reached_end_ = true;
  } else {
    // Must precede PutIndent, or a container that is a property's value would get no tabs before
    // its closing bracket.
    contexts_.back().ExpectingValue = false;
  }
  indentation_ -= indent_value_;
  PutIndent();
  *out_ += bracket;
}

void JsonWriter::WriteObjectStart() { OpenContainer('{', false); }
void JsonWriter::WriteObjectEnd() { CloseContainer('}'); }
void JsonWriter::WriteArrayStart() { OpenContainer('[', true); }
void JsonWriter::WriteArrayEnd() { CloseContainer(']'); }

void JsonWriter::WritePropertyName(std::string_view name) {
  DoValidation(Condition::Property);
  PutNewline(true);
  PutIndent();
  PutString(name);
  *out_ += pretty_print_ ? ": " : ":";
  // Set after the name is out, so the name itself still gets its comma and indentation.
  contexts_.back().ExpectingValue = true;
}

void JsonWriter::Write(bool value) {
  BeginValue();
  *out_ += value ? "true" : "false";
}

void JsonWriter::Write(int32_t value) {
  BeginValue();
  NumberText::AppendJson(*out_, static_cast<int64_t>(value));
}

void JsonWriter::Write(int64_t value) {
  BeginValue();
  NumberText::AppendJson(*out_, value);
}

void JsonWriter::Write(uint64_t value) {
  BeginValue();
  NumberText::AppendJson(*out_, value);
}

void JsonWriter::Write(float value) {
  BeginValue();
  NumberText::AppendJson(*out_, value);
}

void JsonWriter::Write(double value) {
  BeginValue();
  NumberText::AppendJson(*out_, value);
}

void JsonWriter::Write(std::string_view text) {
  BeginValue();
  PutString(text);
}

// Without this overload a string literal would pick Write(bool), as pointer to bool is a built-in
// conversion and beats the one to string_view.
void JsonWriter::Write(const char* text) {
  if (!text) {
    WriteNull();
    return;
  }
  Write(std::string_view(text));
}

void JsonWriter::WriteNull() {
  BeginValue();
  *out_ += "null";
}

void JsonWriter::PutString(std::string_view text) {
  std::string& out = *out_;
  out += '"';
  auto* p = reinterpret_cast<const unsigned char*>(text.data());
  auto* end = p + text.size();
  while (p < end) {
    // Plain bytes are copied as a whole run; only the byte that stops the run goes through
    // PutEscaped.
    auto* run = p;
    while (p < end && kPlain[*p]) ++p;
    out.append(reinterpret_cast<const char*>(run), p - run);
    if (p < end) PutEscaped(out, p, end);
  }
  out += '"';
}

bool& JsonWriter::WritingFlag(const JToken& node) { return node.writing_; }

JsonWriter::Nesting::Nesting(const JCollection& node) : node_(node) {
  bool& writing = WritingFlag(node);
  // Throwing here means this object's destructor never runs, so the mark set by the outer Nesting
  // stays until that one ends.
  if (writing) throw JsonException("A JSON node can't contain itself");
  writing = true;
}

// Also runs while an exception unwinds, so a failed write leaves no node marked.
JsonWriter::Nesting::~Nesting() { WritingFlag(node_) = false; }

}  // namespace ZyPlugin::Data::Json
