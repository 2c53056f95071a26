#include "engine/platform/system_info.h"

#include <openssl/evp.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string_view>
#include <vector>

#include "engine/core/reset.h"

namespace Engine {
namespace {

std::string g_languageOverride;

const bool g_resets = [] {
  AddResetHandler([] { g_languageOverride.clear(); });
  return true;
}();

std::string Lower(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

bool AllLetters(std::string_view s) {
  return std::all_of(s.begin(), s.end(), [](char c) { return std::isalpha(static_cast<unsigned char>(c)); });
}

std::vector<std::string_view> Split(std::string_view s) {
  std::vector<std::string_view> parts;
  size_t start = 0;
  for (size_t i = 0; i <= s.size(); ++i) {
    if (i == s.size() || s[i] == '_' || s[i] == '-') {
      parts.push_back(s.substr(start, i - start));
      start = i + 1;
    }
  }
  return parts;
}

std::string ChineseTag(const std::vector<std::string_view>& parts) {
  for (size_t i = 1; i < parts.size(); ++i) {
    std::string p = Lower(parts[i]);
    if (p == "hans" || p == "cn" || p == "sg" || p == "my") return "zh-Hans";
    if (p == "hant" || p == "tw" || p == "hk" || p == "mo") return "zh-Hant";
  }
  return "zh";
}

std::string Trim(std::string s) {
  auto blank = [](unsigned char c) { return std::isspace(c); };
  s.erase(s.begin(), std::find_if_not(s.begin(), s.end(), blank));
  s.erase(std::find_if_not(s.rbegin(), s.rend(), blank).base(), s.end());
  return s;
}

std::string FirstLine(const char* file) {
  std::ifstream in(file);
  std::string line;
  std::getline(in, line);
  return Trim(line);
}

std::string MachineId() {
  for (const char* file : {"/etc/machine-id", "/var/lib/dbus/machine-id"}) {
    if (std::string id = FirstLine(file); !id.empty()) return id;
  }
  // Containers may lack a machine id; the host name is the next steadiest thing.
  char host[256] = {};
  ::gethostname(host, sizeof host - 1);
  return host;
}

std::string Sha256Hex(std::string_view bytes, size_t hexDigits) {
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int size = 0;
  EVP_Digest(bytes.data(), bytes.size(), digest, &size, EVP_sha256(), nullptr);
  static constexpr char kHex[] = "0123456789abcdef";
  std::string hex;
  for (unsigned int i = 0; i < size && hex.size() < hexDigits; ++i) {
    hex += kHex[digest[i] >> 4];
    hex += kHex[digest[i] & 0xF];
  }
  return hex;
}

std::string OsReleaseName() {
  std::ifstream in("/etc/os-release");
  std::string line;
  while (std::getline(in, line)) {
    if (!line.starts_with("PRETTY_NAME=")) continue;
    std::string value = line.substr(12);
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'')) value = value.substr(1, value.size() - 2);
    return value;
  }
  return "";
}

// The tag for one locale name such as "zh_TW.UTF-8" or "pt_BR@euro".
std::string LanguageTagOf(std::string_view locale) {
  locale = locale.substr(0, locale.find_first_of(".@"));
  auto parts = Split(locale);
  std::string language = Lower(parts.front());
  if (language.size() < 2 || language.size() > 3 || !AllLetters(language)) return "";
  return language == "zh" ? ChineseTag(parts) : language;
}

}  // namespace

std::string SystemInfo::systemLanguage() {
  if (!g_languageOverride.empty()) return g_languageOverride;
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(name);
    if (value && *value) return LanguageTagOf(value);
  }
  return "";
}

void SystemInfo::SetSystemLanguageOverride(std::string tag) { g_languageOverride = std::move(tag); }

std::string SystemInfo::deviceUniqueIdentifier() {
  static const std::string id =
      Sha256Hex("minesweeper device id\n" + MachineId() + "\n" + std::to_string(::getuid()), 32);
  return id;
}

std::string SystemInfo::deviceModel() {
  std::string vendor = FirstLine("/sys/class/dmi/id/sys_vendor");
  std::string product = FirstLine("/sys/class/dmi/id/product_name");
  std::string model = Trim(vendor + " " + product);
  return model.empty() ? "PC" : model;
}

std::string SystemInfo::operatingSystem() {
  utsname u{};
  ::uname(&u);
  std::ostringstream text;
  text << u.sysname << " " << u.release << " " << u.machine;
  std::string distro = OsReleaseName();
  return distro.empty() ? text.str() : distro + " (" + text.str() + ")";
}

}  // namespace Engine
