#pragma once
// A handle to one running tween. Made by the calls of `Tweens`; copying the handle does
// not copy the tween. Every call on a handle whose tween has ended (completed, killed, or
// its target destroyed) does nothing, so holders may keep a handle without tending it.
//
//   Tweens::Scale(transform(), Vector3(1, 1, 1), 0.2f)
//       .SetEase(Ease::OutBack)
//       .SetRealTime()
//       .OnComplete([this] { ScaleComplete(); });

#include <cstdint>
#include <functional>

#include "platform/tween/ease.h"

namespace wl {

enum class LoopType {
  /// Every loop starts again from the start values.
  Restart,
  /// Loops alternate forward and backward; a backward loop plays the forward one in reverse
  /// (same curve, reversed in time), so two loops end where the tween started.
  Yoyo,
};

class Tween {
 public:
  /// An empty handle: IsActive() is false and every setter does nothing.
  Tween() = default;
  explicit Tween(uint64_t id) : id_(id) {}

  /// Seconds (of the tween's own clock) to wait before starting. Start values are read
  /// when the delay has run out. Has no effect once the tween has started.
  Tween& SetDelay(float seconds);
  Tween& SetEase(Ease ease);
  /// Plays `count` times in all (1: once; -1: forever), each loop as `type` says.
  /// A count of 0 is taken as 1.
  Tween& SetLoops(int count, LoopType type = LoopType::Restart);
  /// Called once when the tween completes: at the end of its last loop, or by
  /// Kill(true). Not called when it is killed without completing or its target dies.
  /// The callback may start and kill tweens, this one included. Replaces an earlier one.
  Tween& OnComplete(std::function<void()> callback);
  /// True: the tween runs on unscaled real time (it moves while the game is paused at
  /// time scale 0). False (the default): on game time.
  Tween& SetRealTime(bool realTime = true);

  /// Ends the tween. With `complete` it first jumps to its end values (the end of its last
  /// loop; the forward end for endless loops) and calls its completion callback; without,
  /// the target stays where the tween left it.
  void Kill(bool complete = false);
  /// Running or waiting out its delay, and its target still exists.
  bool IsActive() const;

  uint64_t id() const { return id_; }
  explicit operator bool() const { return id_ != 0; }
  bool operator==(const Tween&) const = default;

 private:
  uint64_t id_ = 0;
};

}  // namespace wl
