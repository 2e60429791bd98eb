#pragma once
// Physics queries on the current engine's physics world. Each query first brings every
// body to its transform, so it sees objects where they are now, also when they moved
// since the last fixed step. Results are in the order the colliders first joined the
// world (creation order for colliders that were never switched off and on), so they are
// the same on every run. Disabled colliders and colliders of inactive objects are never
// found. Without a running engine every query finds nothing.

#include <vector>

#include "platform/core/math.h"
#include "platform/core/layer_mask.h"

namespace wl {

class Collider2D;

class Physics2D {
 public:
  /// The first collider whose shape overlaps the circle (edges touching count) and whose
  /// object's layer is in `layerMask`; null when none.
  static Collider2D* OverlapCircle(Vector2 point, float radius, int layerMask = kAllLayers);
  /// Every such collider, each once.
  static std::vector<Collider2D*> OverlapCircleAll(Vector2 point, float radius,
                                                   int layerMask = kAllLayers);
  /// Same, into `results` (cleared first, capacity kept); returns the count.
  static int OverlapCircleNonAlloc(Vector2 point, float radius,
                                   std::vector<Collider2D*>& results,
                                   int layerMask = kAllLayers);
  /// The first collider whose shape contains `point` (the tap query); null when none.
  static Collider2D* OverlapPoint(Vector2 point, int layerMask = kAllLayers);
  static std::vector<Collider2D*> OverlapPointAll(Vector2 point, int layerMask = kAllLayers);
  /// Places every body from its transform now (queries and fixed steps do it themselves).
  static void SyncTransforms();
  /// Colliders on the two layers never touch while `ignore` is set (PhysicsWorld's rules;
  /// content/physics2d.json gives the game's). Queries are not affected.
  static void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
  static bool GetIgnoreLayerCollision(int layerA, int layerB);
};

}  // namespace wl
