/*
 * Every log call ends in Debug::Write, which under one mutex prints the line to standard error and
 * appends a copy to each live LogCapture. Captures add themselves to a shared list on construction
 * and leave it on destruction, under the same mutex. Turning the console off affects printing
 * only, so captures still record.
 */
#include "engine/core/debug.h"

#include <algorithm>
#include <cstdio>
#include <mutex>

namespace Engine {
namespace {

// A function-local static is built on first use, so logging also works from static initialisers in
// other source files. The mutex is not recursive: nothing run while it is held may log.
std::mutex& Mutex() {
  static std::mutex m;
  return m;
}
std::vector<LogCapture*>& Captures() {
  static std::vector<LogCapture*> c;
  return c;
}
bool g_console = true;

const char* Prefix(LogLevel level) {
  switch (level) {
    case LogLevel::Log: return "[log] ";
    case LogLevel::Warning: return "[warning] ";
    case LogLevel::Error: return "[error] ";
    case LogLevel::Exception: return "[exception] ";
  }
  return "";
}

}  // namespace

void Debug::Write(LogLevel level, std::string_view message) {
  std::lock_guard lock(Mutex());
  if (g_console) {
    // A string_view need not end in a null character, so the length is passed as the precision.
    std::fprintf(stderr, "%s%.*s\n", Prefix(level), static_cast<int>(message.size()), message.data());
  }
  for (LogCapture* c : Captures()) c->entries_.push_back({level, std::string(message)});
}

void Debug::Log(std::string_view m) { Write(LogLevel::Log, m); }
void Debug::LogWarning(std::string_view m) { Write(LogLevel::Warning, m); }
void Debug::LogError(std::string_view m) { Write(LogLevel::Error, m); }
void Debug::LogException(const std::exception& e) { Write(LogLevel::Exception, e.what()); }
void Debug::LogException(std::string_view what) { Write(LogLevel::Exception, what); }

void Debug::SetConsole(bool on) {
  std::lock_guard lock(Mutex());
  g_console = on;
}

LogCapture::LogCapture() {
  std::lock_guard lock(Mutex());
  Captures().push_back(this);
}

LogCapture::~LogCapture() {
  // Taking the lock keeps Write from appending to this capture while it leaves the list; entries_
  // is destroyed only after this body.
  std::lock_guard lock(Mutex());
  auto& c = Captures();
  c.erase(std::remove(c.begin(), c.end(), this), c.end());
}

bool LogCapture::Contains(std::string_view text) const {
  return std::any_of(entries_.begin(), entries_.end(),
                     [&](const LogEntry& e) { return e.message.find(text) != std::string::npos; });
}

bool LogCapture::Contains(LogLevel level, std::string_view text) const {
  return std::any_of(entries_.begin(), entries_.end(), [&](const LogEntry& e) {
    return e.level == level && e.message.find(text) != std::string::npos;
  });
}

size_t LogCapture::Count(LogLevel level) const {
  return std::count_if(entries_.begin(), entries_.end(), [&](const LogEntry& e) { return e.level == level; });
}

}  // namespace Engine
