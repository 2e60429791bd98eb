#pragma once
// The device log: info, warning and error lines. Game texts written here are exact, so
// tests capture the log and compare lines.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace wl {

enum class LogLevel { Info, Warning, Error };

struct LogLine {
  LogLevel level;
  std::string text;
};

class Log {
 public:
  static void Info(std::string_view text);
  static void Warning(std::string_view text);
  static void Error(std::string_view text);
  static void Write(LogLevel level, std::string_view text);

  using Sink = std::function<void(const LogLine&)>;
  /// Adds a sink; returns an id for RemoveSink. Sinks are called in the order added.
  static int AddSink(Sink sink);
  static void RemoveSink(int id);
  /// Whether lines also go to standard error (on by default; tests may silence it).
  static void SetEcho(bool echo);
};

/// Collects every log line written while it lives. Tests use it to assert on exact texts.
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  const std::vector<LogLine>& lines() const { return lines_; }
  /// How many lines equal `text` exactly.
  int Count(std::string_view text) const;
  /// Whether any line contains `fragment`.
  bool Contains(std::string_view fragment) const;
  void Clear() { lines_.clear(); }

 private:
  std::vector<LogLine> lines_;
  int sink_;
};

}  // namespace wl
