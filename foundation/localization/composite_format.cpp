#include "foundation/localization/composite_format.h"

#include <cstdint>
#include <optional>

#include "foundation/json/number_culture.h"
#include "foundation/json/number_text.h"

namespace ZyPlugin::Localization {
namespace {

namespace NumberText = Data::Json::NumberText;
using Data::Json::NumberCulture;

template <class T>
const T* As(const std::any& a) {
  return std::any_cast<T>(&a);
}

template <class... I>
std::optional<int64_t> SignedOf(const std::any& a) {
  std::optional<int64_t> v;
  ((As<I>(a) ? (void)(v = static_cast<int64_t>(*As<I>(a))) : (void)0), ...);
  return v;
}

template <class... U>
std::optional<uint64_t> UnsignedOf(const std::any& a) {
  std::optional<uint64_t> v;
  ((As<U>(a) ? (void)(v = static_cast<uint64_t>(*As<U>(a))) : (void)0), ...);
  return v;
}

// Appends the argument's text; false for a type that has none.
bool AppendArgument(std::string& out, const std::any& a) {
  const NumberCulture& culture = NumberCulture::Current();
  if (!a.has_value()) return true;
  if (auto* s = As<std::string>(a)) out += *s;
  else if (auto* v = As<std::string_view>(a)) out += *v;
  else if (auto* c = As<const char*>(a)) out += *c ? *c : "";
  else if (auto* p = As<char*>(a)) out += *p ? *p : "";
  else if (auto* ch = As<char>(a)) out += *ch;
  else if (auto* b = As<bool>(a)) out += *b ? "True" : "False";
  else if (auto* f = As<float>(a)) NumberText::AppendGeneral(out, *f, culture);
  else if (auto* d = As<double>(a)) NumberText::AppendGeneral(out, *d, culture);
  else if (auto i = SignedOf<signed char, short, int, long, long long>(a)) NumberText::AppendInteger(out, *i, culture);
  else if (auto u = UnsignedOf<unsigned char, unsigned short, unsigned, unsigned long, unsigned long long>(a)) {
    if (*u <= static_cast<uint64_t>(INT64_MAX)) NumberText::AppendInteger(out, static_cast<int64_t>(*u), culture);
    else out += std::to_string(*u);
  } else return false;
  return true;
}

// Reads the item after its "{" at `pos` up to and past its "}"; the index or an error.
std::optional<size_t> ReadItem(std::string_view f, size_t& pos, std::string& error) {
  size_t start = pos;
  size_t index = 0;
  while (pos < f.size() && f[pos] >= '0' && f[pos] <= '9' && index < 1000000) index = index * 10 + (f[pos++] - '0');
  bool digits = pos > start;
  while (pos < f.size() && f[pos] == ' ') ++pos;
  if (!digits || pos >= f.size() || f[pos] != '}') {
    error = "bad format item at " + std::to_string(start - 1);
    return std::nullopt;
  }
  ++pos;
  return index;
}

}  // namespace

FormatResult FormatComposite(std::string_view f, const std::vector<std::any>& args) {
  FormatResult r;
  for (size_t pos = 0; pos < f.size();) {
    char c = f[pos++];
    if ((c == '{' || c == '}') && pos < f.size() && f[pos] == c) {
      r.text += c;
      ++pos;
    } else if (c == '}') {
      r.error = "unmatched '}' at " + std::to_string(pos - 1);
    } else if (c == '{') {
      auto index = ReadItem(f, pos, r.error);
      if (index && *index >= args.size())
        r.error = "{" + std::to_string(*index) + "} has no argument (" + std::to_string(args.size()) + " given)";
      else if (index && !AppendArgument(r.text, args[*index]))
        r.error = "argument " + std::to_string(*index) + " has a type without text";
    } else {
      r.text += c;
    }
    if (!r.ok()) break;
  }
  if (!r.ok()) r.text.clear();
  return r;
}

}  // namespace ZyPlugin::Localization
