#pragma once
// The armed spell, made by a tap on a ready spell icon. It waits for the next tap: on the
// map it casts there (the effect appears, "ActionStart" puts the bar into cooldown, and the
// damage waves run); on the interface or on a tower it goes away and "ActionCancel" hands
// the icon back. Every damage spell is one of these, differing by its waves, damage,
// radius and effect.

#include <string>
#include <vector>

#include "battle/event_manager.h"
#include "platform/core/component.h"
#include "platform/core/routine.h"
#include "platform/core/type_registry.h"

namespace wl {

class Collider2D;

class AirStrike : public Component {
 public:
  enum class MyState { WaitForClick = 0, WaitForFX = 1 };

  /// Game seconds waited before each damage wave, one wave per entry, counted from the
  /// end of the previous wave.
  std::vector<float> delaysBeforeDamage{0.5f};
  /// Base damage per wave; each target takes ceil(damage × r), r drawn from [0.4, 1.2].
  int damage = 5;
  /// Radius of each wave in world units.
  float radius = 1;
  /// Visual effect placed at the cast spot; may be none.
  Ref<GameObject> effectPrefab;
  /// Handed to a FireStormSpell effect: how long it burns.
  float effectDuration = 2;
  /// Sound group or clip played after each wave; empty for none.
  std::string sfx;
  MyState myState = MyState::WaitForClick;

  // Bus handlers.
  void UserUiClick(GameObject* sender, const Text& param, const Text& param2);
  void UserClick(GameObject* sender, const Text& param, const Text& param2);

  /// Casts at `at` (world units): as a map tap there does.
  void Cast(Vector2 at);

  static void Describe(TypeBuilder<AirStrike>& t) {
    t.Field("delaysBeforeDamage", &AirStrike::delaysBeforeDamage)
        .Field("damage", &AirStrike::damage)
        .Field("radius", &AirStrike::radius)
        .Field("effectPrefab", &AirStrike::effectPrefab)
        .Field("effectDuration", &AirStrike::effectDuration)
        .Field("sfx", &AirStrike::sfx)
        .State("myState", &AirStrike::myState);
  }

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  Routine DamageWaves();
  void DamageWave();
  /// The wave's victims, copied out of the query before any damage (a kill switches
  /// colliders off); kept to reuse its storage.
  std::vector<Ref<Collider2D>> victims_;
};

template <>
struct EnumNames<AirStrike::MyState> {
  static constexpr const char* const values[] = {"WaitForClick", "WaitForFX"};
  static constexpr const char* const* names = values;
  static constexpr int count = 2;
};

}  // namespace wl
