#pragma once
// Position, rotation and scale of a game object in its parent's space, and the
// parent/children hierarchy. Every object has exactly one, created with it.
//
// The world is 2D: rotation about z is the 2D rotation. Rotations of 180 degrees about x
// or y mirror the object (as a flipped sprite); other x/y angles are kept for effects
// that read them (a particle emitter's orientation) but do not change 2D placement.

#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/core/affine2.h"
#include "platform/core/component.h"
#include "platform/core/math.h"

namespace wl {

class Transform : public Component {
 public:
  Transform() = default;
  Transform(const Transform& other);

  Vector3 localPosition() const { return localPosition_; }
  void SetLocalPosition(Vector3 p) {
    localPosition_ = p;
    Moved();
  }
  Vector3 localEulerAngles() const { return localEuler_; }
  void SetLocalEulerAngles(Vector3 e) {
    localEuler_ = e;
    Moved();
  }
  /// Local 2D rotation in degrees (about z).
  float localRotation() const { return localEuler_.z; }
  void SetLocalRotation(float degrees) {
    localEuler_.z = degrees;
    Moved();
  }
  Vector3 localScale() const { return localScale_; }
  void SetLocalScale(Vector3 s) {
    localScale_ = s;
    Moved();
  }

  /// World position; z adds up through parents without being rotated or scaled.
  Vector3 position() const;
  void SetPosition(Vector3 p);
  /// World Euler angles in degrees: the local angles summed through the parents (exact for
  /// the 2D rotations and flips this game uses).
  Vector3 eulerAngles() const;
  void SetEulerAngles(Vector3 e);
  /// World 2D rotation in degrees (eulerAngles().z).
  float rotation() const { return eulerAngles().z; }
  void SetRotation(float degrees);
  /// Approximate world scale (product of local scales).
  Vector3 lossyScale() const;

  void Translate(Vector3 delta) { SetPosition(position() + delta); }
  /// Rotates about the local axes by the given degrees.
  void Rotate(Vector3 eulerDelta) {
    localEuler_ += eulerDelta;
    Moved();
  }

  Affine2 localToWorld() const;
  Affine2 worldToLocal() const { return localToWorld().Inverse(); }
  Vector3 TransformPoint(Vector3 local) const;
  Vector3 InverseTransformPoint(Vector3 world) const;
  /// Direction of the local x axis in world space (unit length).
  Vector2 right() const;
  Vector2 up() const;

  Transform* parent() const { return parent_; }
  /// Re-parents; with `worldPositionStays` the world position, rotation and scale are kept.
  /// A null parent moves the object to the root of its scene.
  void SetParent(Transform* parent, bool worldPositionStays = true);
  Transform* root();

  int childCount() const { return static_cast<int>(children_.size()); }
  Transform* GetChild(int index) const;
  const std::vector<Transform*>& children() const { return children_; }
  /// Finds a descendant by a path of child names ("Ring/Build1"); null when absent.
  Transform* Find(std::string_view path) const;
  bool IsChildOf(const Transform* ancestor) const;

  /// Goes up whenever this object's subtree changes shape: a child added, removed,
  /// re-parented or moved among its siblings, an object in it activated or deactivated, a
  /// component added or removed. Caches of a subtree walk (the interface's layout and draw
  /// lists) compare it instead of walking again.
  uint32_t structureVersion() const { return structureVersion_; }
  /// Counts a change of shape here and in every ancestor.
  void MarkStructureChanged() {
    for (Transform* t = this; t; t = t->parent_) ++t->structureVersion_;
  }

  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling();

  /// Watching, for an engine module that keeps things placed from transforms (the physics
  /// world's colliders): the module adds one watch per thing it follows on that thing's
  /// transform, and from then on every change of where this transform or one of its
  /// ancestors puts its object (local position, rotation, scale, parent) lists the changed
  /// transform once on its world's moved list (World::TakeMovedTransforms). Transforms
  /// with no watch at or below them are never listed, so changing them costs nothing more.
  void AddWatch(int delta);
  /// Watches on this transform and its descendants.
  uint32_t watchedBelow() const { return watchedBelow_; }
  /// A number the watching module keeps on the transform for its own use (-1 at first).
  int watchSlot = -1;

 private:
  friend class GameObject;
  friend class World;
  void DetachFromParent();
  /// Lists this transform as moved when something at or below it is watched.
  void Moved() {
    if (watchedBelow_ != 0 && movedIndex_ < 0) ListMoved();
  }
  void ListMoved();

  Vector3 localPosition_{};
  Vector3 localEuler_{};
  Vector3 localScale_{1, 1, 1};
  // The rotation-and-scale part of the local matrix, kept while the angles and scale it was
  // made from stay the same: moving objects then cost no trigonometry.
  mutable Vector3 linearEuler_{};
  mutable Vector3 linearScale_{1, 1, 1};
  mutable Affine2 linear_{};
  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;
  uint32_t watchedBelow_ = 0;
  int movedIndex_ = -1;  // place on the world's moved list, -1 when not listed
  uint32_t structureVersion_ = 0;
};

}  // namespace wl
