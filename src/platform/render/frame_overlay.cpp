/*
 * Measures wall-clock frame times and turns them into overlay text and a CSV file. Render notes
 * the work time of the frame in progress, and the next FrameStart pairs it with the full interval,
 * which is not known earlier. Averages over about half a second become the text handed to the
 * render system.
 */
#include "platform/render/frame_overlay.h"

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "platform/core/engine.h"
#include "platform/input/input.h"
#include "platform/render/render_system.h"

namespace wl {

namespace {
// After the render system (1) in every phase: its Render comes after the frame is shown.
[[maybe_unused]] const bool registered = EngineSystems::Register(
    2, [](Engine& e) { return std::unique_ptr<EngineSystem>(std::make_unique<FrameOverlay>(e)); });

constexpr double kSummarySeconds = 0.5;

double Ms(std::chrono::steady_clock::duration d) {
  return std::chrono::duration<double, std::milli>(d).count();
}
}  // namespace

FrameOverlay::FrameOverlay(Engine& engine) : engine_(engine) {}

FrameOverlay* FrameOverlay::Current() {
  Engine* e = Engine::Current();
  return e ? e->GetSystem<FrameOverlay>() : nullptr;
}

void FrameOverlay::FrameStart() {
  const Clock::time_point now = Clock::now();
  if (Input::GetKeyDown(Key::F3)) shown_ = !shown_;
  // Set by Render, so a frame that was not rendered adds no sample.
  if (pending_) {
    Sample s{Ms(now - frameStart_), pendingWorkMs_};
    if (keep_) samples_.push_back(s);
    ++frames_;
    intervalSum_ += s.intervalMs;
    workSum_ += s.workMs;
    pending_ = false;
  }
  if (!started_) {
    started_ = true;
    summaryStart_ = now;
  } else if (Ms(now - summaryStart_) >= kSummarySeconds * 1000) {
    // Runs after the finished frame was added, so that frame counts in this summary.
    Summarise(now);
  }
  // Updated last, because the interval above needs the previous frame's start.
  frameStart_ = now;
}

void FrameOverlay::Render() {
  pendingWorkMs_ = Ms(Clock::now() - frameStart_);
  pending_ = true;
  if (RenderSystem* r = engine_.GetSystem<RenderSystem>()) r->SetOverlayText(shown_ ? text_ : std::string());
}

void FrameOverlay::Summarise(Clock::time_point now) {
  if (frames_ > 0) {
    const double interval = intervalSum_ / frames_, work = workSum_ / frames_;
    // Taken from the mean interval rather than by averaging rates: 20 ms gives 50 fps.
    const double fps = interval > 0 ? 1000.0 / interval : 0;
    char line[96];
    // The two escaped bytes are the middle dot in UTF-8.
    std::snprintf(line, sizeof line, "%.1f ms (work %.1f ms) \xC2\xB7 %.0f fps", interval, work, fps);
    text_ = line;
  }
  frames_ = 0;
  intervalSum_ = workSum_ = 0;
  summaryStart_ = now;
}

bool FrameOverlay::WriteStats(const std::string& file, std::string* error) const {
  std::error_code ec;
  const std::filesystem::path path(file);
  // The error is not checked here, since a missing folder makes the open below fail.
  if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ec);
  std::ofstream out(file, std::ios::trunc);
  if (out) {
    out << "frame,interval_ms,work_ms\n";
    char line[64];
    for (size_t i = 0; i < samples_.size(); ++i) {
      std::snprintf(line, sizeof line, "%zu,%.3f,%.3f\n", i + 1, samples_[i].intervalMs, samples_[i].workMs);
      out << line;
    }
    // Pushes buffered data out so that a write error, such as a full disk, shows in the stream
    // state tested next.
    out.flush();
  }
  if (!out) {
    if (error) *error = "cannot write the frame times to " + file;
    return false;
  }
  return true;
}

}  // namespace wl
