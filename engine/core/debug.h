#pragma once
// Engine log: levelled lines to standard error, plus capture sinks for tests.
#include <exception>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

enum class LogLevel { Log, Warning, Error, Exception };

struct LogEntry {
  LogLevel level;
  std::string message;
};

class Debug {
 public:
  static void Log(std::string_view message);
  static void LogWarning(std::string_view message);
  static void LogError(std::string_view message);
  static void LogException(const std::exception& e);
  static void LogException(std::string_view what);
  static void Write(LogLevel level, std::string_view message);

  // Standard error is on by default; tests may silence it while capturing.
  static void SetConsole(bool on);
};

// Records every log line while alive; nested captures all see each line.
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  const std::vector<LogEntry>& Entries() const { return entries_; }
  bool Contains(std::string_view text) const;
  bool Contains(LogLevel level, std::string_view text) const;
  size_t Count(LogLevel level) const;
  void Clear() { entries_.clear(); }

 private:
  friend class Debug;
  std::vector<LogEntry> entries_;
};

}  // namespace Engine
