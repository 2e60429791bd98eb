#pragma once
// Ring icon with a cooldown: a tap starts it, the icon shows the seconds left (rounded up)
// and is unusable until it has run out. The start is kept as game time, so the countdown
// goes on while the ring is closed and is slowed by the ring's slow motion.

#include "platform/ui/label.h"
#include "towers/tower_action.h"

namespace wl {

class TowerActionCooldown : public TowerAction {
 public:
  enum class MyState { Active = 0, Cooldown = 1 };

  /// Seconds of game time.
  float cooldown = 10;
  Ref<GameObject> cooldownIcon;
  Ref<Label> cooldownText;
  MyState myState = MyState::Active;
  /// Game time at which the running cooldown started.
  float cooldownStartTime = 0;

  void StartCooldown();
  void StopCooldown();
  /// Shows `remaining` seconds rounded up to a whole number.
  void UpdateCooldownText(float remaining);
  void Clicked() override;

  static void Describe(TypeBuilder<TowerActionCooldown>& t);

 protected:
  void Awake() override;
  void Update() override;
};

template <>
struct EnumNames<TowerActionCooldown::MyState> {
  static constexpr const char* const values[] = {"Active", "Cooldown"};
  static constexpr const char* const* names = values;
  static constexpr int count = 2;
};

}  // namespace wl
