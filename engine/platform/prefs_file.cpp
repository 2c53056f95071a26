#include "engine/platform/prefs_file.h"

#include <charconv>

namespace Engine::PrefsFile {
namespace {

constexpr std::string_view kHeader = "ZYPREFS 1";
constexpr char kHex[] = "0123456789ABCDEF";

bool NeedsEscape(unsigned char c) { return c == '%' || c <= ' ' || c == 0x7F; }

void AppendEscaped(std::string& out, std::string_view bytes) {
  for (unsigned char c : bytes) {
    if (NeedsEscape(c)) {
      out += '%';
      out += kHex[c >> 4];
      out += kHex[c & 0xF];
    } else {
      out += static_cast<char>(c);
    }
  }
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

std::optional<std::string> Unescape(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    unsigned char c = static_cast<unsigned char>(text[i]);
    if (c != '%') {
      if (NeedsEscape(c)) return std::nullopt;
      out += static_cast<char>(c);
      continue;
    }
    if (i + 2 >= text.size()) return std::nullopt;
    int hi = HexDigit(text[i + 1]);
    int lo = HexDigit(text[i + 2]);
    if (hi < 0 || lo < 0) return std::nullopt;
    out += static_cast<char>(hi * 16 + lo);
    i += 2;
  }
  return out;
}

template <typename T>
std::optional<T> ParseNumber(std::string_view text) {
  T value{};
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return value;
}

template <typename T>
void AppendNumber(std::string& out, T value) {
  char buf[64];
  auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value);
  out.append(buf, end);
}

std::optional<PrefValue> ParseValue(char type, std::string_view text) {
  switch (type) {
    case 'i':
      if (auto v = ParseNumber<int>(text)) return PrefValue(*v);
      return std::nullopt;
    case 'f':
      if (auto v = ParseNumber<float>(text)) return PrefValue(*v);
      return std::nullopt;
    case 's':
      if (auto v = Unescape(text)) return PrefValue(std::move(*v));
      return std::nullopt;
  }
  return std::nullopt;
}

// One "<type> <key> <value>" line into `prefs`; false when malformed or a repeated key.
bool ParseEntry(std::string_view line, PrefMap& prefs) {
  if (line.size() < 3 || line[1] != ' ') return false;
  std::string_view rest = line.substr(2);
  size_t space = rest.find(' ');
  if (space == std::string_view::npos) return false;
  auto key = Unescape(rest.substr(0, space));
  auto value = ParseValue(line[0], rest.substr(space + 1));
  if (!key || !value) return false;
  return prefs.emplace(std::move(*key), std::move(*value)).second;
}

}  // namespace

std::string Encode(const PrefMap& prefs) {
  std::string out(kHeader);
  out += '\n';
  for (const auto& [key, value] : prefs) {
    out += "ifs"[value.index()];
    out += ' ';
    AppendEscaped(out, key);
    out += ' ';
    if (auto* i = std::get_if<int>(&value)) AppendNumber(out, *i);
    if (auto* f = std::get_if<float>(&value)) AppendNumber(out, *f);
    if (auto* s = std::get_if<std::string>(&value)) AppendEscaped(out, *s);
    out += '\n';
  }
  out += "end ";
  AppendNumber(out, prefs.size());
  out += '\n';
  return out;
}

std::optional<PrefMap> Decode(std::string_view text) {
  PrefMap prefs;
  bool header = false;
  while (!text.empty()) {
    size_t nl = text.find('\n');
    if (nl == std::string_view::npos) return std::nullopt;
    std::string_view line = text.substr(0, nl);
    text.remove_prefix(nl + 1);
    if (!header) {
      if (line != kHeader) return std::nullopt;
      header = true;
    } else if (line.starts_with("end ")) {
      auto count = ParseNumber<size_t>(line.substr(4));
      if (!count || *count != prefs.size() || !text.empty()) return std::nullopt;
      return prefs;
    } else if (!ParseEntry(line, prefs)) {
      return std::nullopt;
    }
  }
  return std::nullopt;
}

}  // namespace Engine::PrefsFile
