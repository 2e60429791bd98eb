#pragma once
// Frame times where a player or a developer can see them: an overlay in the top-left corner
// (toggled with F3) with the frame time, the engine's own share of it and the frames per
// second, and on request every frame's times written to a file when the run ends
// (`--stats FILE`). Times are of the wall clock: in a window they are what the player
// gets; a headless run advances its simulated clock as fast as it can, so there only the
// work column means something.

#include <chrono>
#include <string>
#include <vector>

#include "platform/core/engine_system.h"

namespace wl {

class Engine;

class FrameOverlay : public EngineSystem {
 public:
  /// One frame: from its start to the next frame's start (what the player waits), and from
  /// its start to the end of its drawing (the engine's work; the rest is waiting for the
  /// display or the loop).
  struct Sample {
    double intervalMs = 0;
    double workMs = 0;
  };

  explicit FrameOverlay(Engine& engine);
  /// The overlay of the current engine, or null.
  static FrameOverlay* Current();

  bool shown() const { return shown_; }
  void SetShown(bool shown) { shown_ = shown; }
  /// The text the overlay shows now ("16.7 ms (work 3.1 ms) · 60 fps"); it changes twice a
  /// second so it can be read.
  const std::string& text() const { return text_; }

  /// Keeps every frame's times from now on, for WriteStats.
  void KeepSamples() { keep_ = true; }
  const std::vector<Sample>& samples() const { return samples_; }
  /// Writes the kept samples as CSV (a header line, then "frame,interval_ms,work_ms" per
  /// frame). False with `error` when the file cannot be written.
  bool WriteStats(const std::string& file, std::string* error = nullptr) const;

  void FrameStart() override;
  /// After the render system has drawn and shown the frame.
  void Render() override;

 private:
  using Clock = std::chrono::steady_clock;
  void Summarise(Clock::time_point now);

  Engine& engine_;
  bool shown_ = false;
  bool keep_ = false;
  bool started_ = false;
  Clock::time_point frameStart_;
  Clock::time_point summaryStart_;
  double pendingWorkMs_ = 0;  // the last frame's work, paired with its interval at the next start
  bool pending_ = false;
  // Since the last summary.
  int frames_ = 0;
  double intervalSum_ = 0, workSum_ = 0;
  std::string text_;
  std::vector<Sample> samples_;
};

}  // namespace wl
