#pragma once

namespace wl {

/// When changes to preferences, save-store files and game data files reach the disk.
enum class WriteMode {
  /// Every change is written (atomically) before the call that made it returns.
  WriteThrough,
  /// Changes stay in memory until the next Flush; the engine flushes once per frame after
  /// the frame's work, when the app goes to the background and at shutdown. A burst of
  /// saves in one frame (every building place saving at a wave start) costs one write per
  /// file instead of one per key.
  Deferred,
};

}  // namespace wl
