#pragma once
// Moves a unit in a straight line toward `destination` at `speed`, once per fixed step,
// and turns it to face left or right (the sign of its own x scale; art faces right). Also
// the aiming helpers that turn a tower's gun toward a target.

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/type_registry.h"
#include "platform/tween/tween.h"

namespace wl {

class GameObject;
class Transform;

class NavAgent : public Component {
 public:
  float speed = 1;
  bool move = true;
  bool turn = true;
  Vector2 destination{0, 0};
  Vector2 velocity{0, 0};
  Vector2 prevPosition{0, 0};

  void setMove(bool m) { move = m; }
  bool IsMove() const { return move; }

  /// Faces right for direction.x > 0, left for < 0; x = 0 changes nothing.
  void SetSpriteDirection(Vector2 direction);
  void LookAt(Vector2 direction) { SetSpriteDirection(direction); }
  void LookAt_LeftOrRight(Transform* target);
  /// Turns this object about the screen axis so its x axis points at `target`, over 0.2 s
  /// the shortest way round.
  void LookAt_Rotate(Transform* target);
  /// The same, with the angle measured from `from`'s position.
  void LookAt_Rotate(GameObject* from, Transform* target);

  /// Direction of vec2 − vec1 in degrees, −180..180, counter-clockwise, 0 pointing right;
  /// 0 for (nearly) equal points.
  static float AngleBetweenVector2(Vector2 vec1, Vector2 vec2);

  static void Describe(TypeBuilder<NavAgent>& t) {
    t.Field("speed", &NavAgent::speed)
        .Field("move", &NavAgent::move)
        .Field("turn", &NavAgent::turn)
        .Field("destination", &NavAgent::destination)
        .State("velocity", &NavAgent::velocity);
  }

 protected:
  void OnEnable() override;
  void FixedUpdate() override;

 private:
  void RotateTo(float degrees);

  // The turn under way: a gun aimed again every step at a target that has hardly moved
  // keeps its running turn instead of starting a new one each step.
  Tween turn_;
  float turnTarget_ = 0;
};

}  // namespace wl
