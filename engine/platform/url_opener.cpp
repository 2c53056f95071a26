#include "engine/platform/url_opener.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <thread>

#include "engine/core/debug.h"

extern char** environ;

namespace Engine {
namespace {

std::vector<UrlCapture*> g_captures;

bool StartsWithNoCase(std::string_view s, std::string_view prefix) {
  auto lower = [](char c) { return std::tolower(static_cast<unsigned char>(c)); };
  return s.size() >= prefix.size() &&
         std::equal(prefix.begin(), prefix.end(), s.begin(), [&](char a, char b) { return lower(a) == lower(b); });
}

// Other schemes would hand local files or custom handlers to whatever the desktop maps them to.
bool IsOpenable(std::string_view url) {
  std::string_view rest;
  if (StartsWithNoCase(url, "https://")) rest = url.substr(8);
  else if (StartsWithNoCase(url, "http://")) rest = url.substr(7);
  else return false;
  if (rest.empty() || rest.front() == '/' || rest.front() == '?' || rest.front() == '#') return false;
  return std::none_of(url.begin(), url.end(), [](char c) {
    auto b = static_cast<unsigned char>(c);
    return b <= ' ' || b == 0x7F;
  });
}

// What the log shows of an address: scheme, host and path. User info, query and fragment can
// carry device ids and keys.
// Only called for openable addresses, so the scheme is there.
std::string ForLog(std::string_view url) {
  url = url.substr(0, url.find_first_of("?#"));
  size_t scheme = url.find("://");
  std::string_view rest = url.substr(scheme + 3);
  size_t slash = rest.find('/');
  std::string_view authority = rest.substr(0, slash);
  if (size_t at = authority.rfind('@'); at != std::string_view::npos) authority.remove_prefix(at + 1);
  std::string_view path = slash == std::string_view::npos ? std::string_view() : rest.substr(slash);
  return std::string(url.substr(0, scheme + 3)).append(authority).append(path);
}

bool Launch(const std::string& url) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  std::string program = "xdg-open";
  char* argv[] = {program.data(), const_cast<char*>(url.c_str()), nullptr};
  pid_t pid = 0;
  int err = posix_spawnp(&pid, program.c_str(), &actions, nullptr, argv, environ);
  posix_spawn_file_actions_destroy(&actions);
  if (err != 0) {
    Debug::LogError(std::string("OpenURL: cannot start xdg-open: ") + std::strerror(err));
    return false;
  }
  // Reap the opener whenever it ends so it never lingers as a zombie.
  std::thread([pid] { ::waitpid(pid, nullptr, 0); }).detach();
  return true;
}

}  // namespace

bool UrlOpener::OpenURL(std::string_view url) {
  std::string address(url);
  if (!IsOpenable(url)) {
    Debug::LogWarning("OpenURL refused: not a plain http(s) address");
    return false;
  }
  Debug::Log("OpenURL: " + ForLog(url));
  if (!g_captures.empty()) {
    for (UrlCapture* c : g_captures) c->urls_.push_back(address);
    return true;
  }
  return Launch(address);
}

UrlCapture::UrlCapture() { g_captures.push_back(this); }

UrlCapture::~UrlCapture() { g_captures.erase(std::remove(g_captures.begin(), g_captures.end(), this), g_captures.end()); }

}  // namespace Engine
