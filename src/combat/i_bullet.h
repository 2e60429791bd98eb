#pragma once
// What a ranged attack launches or feeds: the projectiles, and the flame object of the fire
// and ice towers. A component implements it next to Component; find it on an object with
// GetComponent<IBullet>().

namespace wl {

class Transform;

class IBullet {
 public:
  virtual ~IBullet() = default;
  virtual void SetDamage(int damage) = 0;
  virtual int GetDamage() const = 0;
  /// Starts flying at `target` (a flame object ignores it).
  virtual void Fire(Transform* target) = 0;
};

}  // namespace wl
