/*
 * Sends each log line to standard error, if echo is on, and then to a list of registered
 * callbacks. The list, the id counter and the echo flag sit in one function-local static reached
 * through State(), with no locking. A capture registers a callback holding its own address and
 * removes it in its destructor, so the address is not called after the capture is gone.
 */
#include "platform/core/log.h"

#include <cstdio>
#include <utility>

namespace wl {

namespace {
struct SinkEntry {
  int id;
  Log::Sink sink;
};
struct LogState {
  std::vector<SinkEntry> sinks;
  int nextId = 1;
  bool echo = true;
};
LogState& State() {
  static LogState state;
  return state;
}
const char* Prefix(LogLevel level) {
  switch (level) {
    case LogLevel::Warning: return "warning: ";
    case LogLevel::Error: return "error: ";
    default: return "";
  }
}
}  // namespace

void Log::Info(std::string_view text) { Write(LogLevel::Info, text); }
void Log::Warning(std::string_view text) { Write(LogLevel::Warning, text); }
void Log::Error(std::string_view text) { Write(LogLevel::Error, text); }

void Log::Write(LogLevel level, std::string_view text) {
  LogState& s = State();
  LogLine line{level, std::string(text)};
  if (s.echo) std::fprintf(stderr, "%s%s\n", Prefix(level), line.text.c_str());
  // Copy so a sink may add or remove sinks while being called.
  auto sinks = s.sinks;
  for (auto& e : sinks) e.sink(line);
}

int Log::AddSink(Sink sink) {
  LogState& s = State();
  // The id is stored before the increment, so the first sink gets 1 and a removed id is not handed
  // out again.
  s.sinks.push_back({s.nextId, std::move(sink)});
  return s.nextId++;
}

void Log::RemoveSink(int id) {
  auto& sinks = State().sinks;
  std::erase_if(sinks, [id](const SinkEntry& e) { return e.id == id; });
}

void Log::SetEcho(bool echo) { State().echo = echo; }

LogCapture::LogCapture() {
  sink_ = Log::AddSink([this](const LogLine& line) { lines_.push_back(line); });
}
LogCapture::~LogCapture() { Log::RemoveSink(sink_); }

int LogCapture::Count(std::string_view text) const {
  int n = 0;
  // The comparison adds 1 for an equal line and 0 otherwise.
  for (auto& l : lines_) n += l.text == text;
  return n;
}

bool LogCapture::Contains(std::string_view fragment) const {
  for (auto& l : lines_)
    if (l.text.find(fragment) != std::string::npos) return true;
  return false;
}

}  // namespace wl
