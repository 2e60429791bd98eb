#pragma once
// Chilling: a status object under an enemy that halves its walking speed for `timeToStop`
// ticks of one second of level time, then doubles it back. Made by an ice spray's
// FlameFireEffects (and the ice spell). The halving multiplies the unit's current speed, as
// "Speed" effects do, so a chill and a speed-up that overlap end on the right speed.
// The tint comes from the palette (ColourSafe); in the colour-blind-safe look the `mark`
// (a snowflake) shows while the enemy is chilled too, and a switch of the option retints
// a chilled enemy at once.

#include <string>
#include <vector>

#include "battle/event_manager.h"
#include "platform/core/component.h"
#include "platform/core/type_registry.h"

namespace wl {

class NavAgent;

class SmartIce : public Component {
 public:
  /// Level time (whole seconds) of the next tick.
  int time = 0;
  int timePerDamage = 1;
  float timeToStop = 5;
  float DefaultTimeToStop = 5;
  /// The enemy's speed before chilling; 0 until recorded.
  float origialSpeed = 0;
  float addtimeToStop = 0;
  /// Tags that may be chilled; empty allows every tag.
  std::vector<std::string> tags;
  /// Shown over the chilled enemy in the colour-blind-safe look; may be none.
  Ref<GameObject> mark;

  void AddTimeToStop(float value) { addtimeToStop = value; }
  float getDefaultTimeToStop() const { return DefaultTimeToStop; }
  bool IsTagAllowed(const std::string& tag) const;

  static void Describe(TypeBuilder<SmartIce>& t) {
    t.Field("timePerDamage", &SmartIce::timePerDamage)
        .Field("DefaultTimeToStop", &SmartIce::DefaultTimeToStop)
        .Field("tags", &SmartIce::tags)
        .Field("mark", &SmartIce::mark)
        .State("timeToStop", &SmartIce::timeToStop)
        .State("origialSpeed", &SmartIce::origialSpeed)
        .State("addtimeToStop", &SmartIce::addtimeToStop);
  }

 protected:
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void OnDestroy() override;

 private:
  static constexpr float kChill = 0.5f;
  /// Gives back the halving, once.
  void Unchill(NavAgent* nav);
  /// Tints the unit (or gives it its own colours back) and shows the mark to match.
  void ShowChill(GameObject* unit, bool chilled);
  void OnColourSafeChanged(GameObject*, const Text&, const Text&);
  bool slowed_ = false;
  bool tinted_ = false;
};

}  // namespace wl
