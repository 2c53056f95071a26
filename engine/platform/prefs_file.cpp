#include "engine/platform/prefs_file.h"

#include <charconv>
#include <optional>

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

std::string LineNote(size_t number, std::string_view key, std::string_view what) {
  std::string note = "line " + std::to_string(number);
  if (!key.empty()) note += " (key " + std::string(key) + ")";
  return note + ": " + std::string(what);
}

// One "<type> <key> <value>" line into `prefs`; a note when it is not one, or repeats a key.
void ReadEntry(std::string_view line, size_t number, Decoded& out) {
  size_t space = line.size() >= 3 && line[1] == ' ' ? line.find(' ', 2) : std::string_view::npos;
  if (space == std::string_view::npos) {
    out.faults.push_back(LineNote(number, "", "not an entry, skipped"));
    return;
  }
  std::string_view rawKey = line.substr(2, space - 2);
  auto key = Unescape(rawKey);
  if (!key) {
    out.faults.push_back(LineNote(number, rawKey, "unreadable key, skipped"));
    return;
  }
  auto value = ParseValue(line[0], line.substr(space + 1));
  if (!value) {
    out.faults.push_back(LineNote(number, rawKey, "unreadable value, skipped"));
    return;
  }
  auto [it, added] = out.prefs.insert_or_assign(std::move(*key), std::move(*value));
  if (!added) out.faults.push_back(LineNote(number, rawKey, "repeated key, the later kept"));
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

Decoded Decode(std::string_view text) {
  Decoded out;
  bool ended = false;
  for (size_t number = 1; !text.empty(); ++number) {
    size_t nl = text.find('\n');
    std::string_view line = text.substr(0, nl);
    if (nl == std::string_view::npos) {
      // Encode ends every line: this one may have lost the end of its value.
      out.faults.push_back(LineNote(number, "", "cut short, skipped"));
      break;
    }
    text.remove_prefix(nl + 1);
    if (number == 1) {
      if (line == kHeader) continue;
      out.faults.push_back(LineNote(number, "", "not the header"));
    }
    if (ended) out.faults.push_back(LineNote(number, "", "after the end line"));
    if (line.starts_with("end ")) {
      auto count = ParseNumber<size_t>(line.substr(4));
      if (!count || *count != out.prefs.size()) out.faults.push_back(LineNote(number, "", "wrong entry count"));
      ended = true;
    } else {
      ReadEntry(line, number, out);
    }
  }
  if (!ended) out.faults.push_back("no end line: the file was cut short");
  return out;
}

}  // namespace Engine::PrefsFile
