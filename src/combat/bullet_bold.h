#pragma once
// A bolt aimed past its target: it flies to a point beyond the target and hits the first
// accepted collider it touches on the way, or breaks on a "WallBreak" obstacle. Reaching
// the end of its flight without a hit, it just ends. Needs a trigger collider.

#include <string>
#include <vector>

#include "combat/bullet_flight.h"

namespace wl {

class BulletBold : public BulletFlight {
 public:
  BulletBold() { ballisticOffset = 0.1f; }

  /// The aim point lies this fraction of the launch distance beyond the target.
  float penetrationRatio = 0.3f;
  /// Accepted tags of what it hits; empty accepts every tag.
  std::vector<std::string> tags;
  /// Breaking effect on walls (removed after 2 s); may be none.
  Ref<GameObject> arrowCrash;
  /// Set once the bolt has hit.
  bool isUse = false;

  /// Flies past `target`; nothing for none.
  void Fire(Transform* target) override;
  bool IsTagAllowed(const std::string& tag) const;

  static void Describe(TypeBuilder<BulletBold>& t) {
    t.Base<BulletFlight>()
        .Field("penetrationRatio", &BulletBold::penetrationRatio)
        .Field("tags", &BulletBold::tags)
        .Field("arrowCrash", &BulletBold::arrowCrash)
        .State("isUse", &BulletBold::isUse);
  }

 protected:
  void FixedUpdate() override;
  void OnTriggerEnter2D(Collider2D* other) override;
  void OnBecameInvisible() override;
  Vector2 AimFor(Vector2 targetPosition) const override;
};

}  // namespace wl
