#pragma once
// Constants and the chosen game speed shared by the battle and the menus.

namespace wl {

struct Common {
  /// The last player level that still earns start gold.
  static constexpr int MAX_LEVEL_BONUSED = 21;
  /// Time scale of the "x2" speed toggle.
  static constexpr float SpeedGame_Max = 1.4f;
  /// Time scale while a tower's action ring is open.
  static constexpr float SpeedGame_Min = 0.3f;
  /// The game speed the player chose (1 or SpeedGame_Max); pauses and the action ring
  /// restore the time scale to it. Lives for the whole run, across battles.
  static float SpeedGame;
};

}  // namespace wl
