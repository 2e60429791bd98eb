#pragma once
// An area blast that rides on a projectile (cannon shells): when its object is destroyed it
// damages every accepted unit within `radius`, each by ceil(aoeDamageRate × r) with r drawn
// from [0.6, 1.1], and shows the explosion. Touching a "WallBreak" obstacle ends the
// projectile there, its smoke left behind. Nothing happens while the scene closes.

#include <string>
#include <vector>

#include "battle/event_manager.h"
#include "platform/core/component.h"
#include "platform/core/type_registry.h"

namespace wl {

class AoeDamage : public Component {
 public:
  /// Base damage per unit hit; the cannon sets it per shot.
  float aoeDamageRate = 1;
  /// Blast radius in units.
  float radius = 0.3f;
  /// Explosion effect template; may be none.
  Ref<GameObject> explosion;
  /// Seconds the explosion effect lives.
  float explosionDuration = 1;
  /// Blast sound group; empty for none.
  std::string sfx;
  /// Accepted tags; empty accepts every tag.
  std::vector<std::string> tags;
  /// Set when the scene or the application closes: no blast then.
  bool isQuitting = false;
  /// The projectile on the same object (found when created, not used further).
  Ref<Component> bullet;

  bool IsTagAllowed(const std::string& tag) const;
  /// Unparents the first child (the smoke trail) into this object's parent, stops its
  /// particles and removes it once they have faded. For whoever ends the shell, before it goes.
  void LeaveSmoke();
  /// Handler of "SceneQuit".
  void SceneQuit(GameObject* sender, const Text& param, const Text& param2);

  static void Describe(TypeBuilder<AoeDamage>& t) {
    t.Field("aoeDamageRate", &AoeDamage::aoeDamageRate)
        .Field("radius", &AoeDamage::radius)
        .Field("explosion", &AoeDamage::explosion)
        .Field("explosionDuration", &AoeDamage::explosionDuration)
        .Field("sfx", &AoeDamage::sfx)
        .Field("tags", &AoeDamage::tags)
        .State("isQuitting", &AoeDamage::isQuitting);
  }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void OnApplicationQuit() override;
  void OnTriggerEnter2D(Collider2D* other) override;

 private:
  void Blast();
};

}  // namespace wl
