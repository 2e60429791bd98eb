#pragma once
// The 2D physics world of one engine, on Box2D. Every engine makes one (an EngineSystem);
// find it with engine.GetSystem<PhysicsWorld>(). Game code uses Physics2D and the
// collider components instead.
//
// Each collider in the world is a dynamic Box2D body with gravity scale 0 and one sensor
// fixture. At every fixed step, after that step's FixedUpdate calls and fixed-step
// routines, the world:
//   1. places every body from its collider's transform (bodies that did not move are left
//      alone, so Box2D lets them sleep);
//   2. steps Box2D, which finds which colliders touch;
//   3. reports the step's contacts: first every Enter, then every Stay, then every Exit.
//      Enters and Exits of one step go in the order of the colliders' joining (the pair
//      with the earliest-joined collider first); Stays go in the order the contacts began.
//      Each report goes to the earlier-joined collider's object first, then the other's.
// A report is delivered to each component of the collider's object that runs (started,
// enabled, object active, not being destroyed), checked again before every call, and is
// dropped once the contact has ended (a callback disabled one of the two colliders: that
// sent its Exit already). Components that have not started yet start before the reports.
//
// A collider that leaves the world ends its contacts at once and sends their Exits right
// then: to the other side always, and to its own object's components too when the
// collider alone was disabled (they still run and may hold the other side as a target).
// When its object is deactivated or destroyed, or the collider component destroyed, its
// own object hears nothing: it is going away itself.

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/engine_system.h"
#include "platform/core/math.h"

namespace wl {

class Engine;
class Collider2D;

class PhysicsWorld : public EngineSystem {
 public:
  explicit PhysicsWorld(Engine& engine);
  ~PhysicsWorld() override;
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  void FixedStep(float dt) override;
  /// After this no more trigger reports are sent (the engine is clearing its world).
  void Shutdown() override;

  /// Places every body from its transform now. Queries do it themselves.
  void SyncTransforms();

  /// Content file of the game's layer rules, read when the world is made (when present):
  /// {"ignoreCollisions": [["Enemy", "Enemy"], ...]}. Errors are logged with the file.
  static constexpr const char* kLayerRulesFile = "physics2d";
  /// Colliders on layers `layerA` and `layerB` never touch (no contact, no reports) while
  /// `ignore` is set; overlap queries still find them. Pairs of those layers touching now
  /// end (with their Exits), or begin, at the next step. Layers outside 0..31 always touch.
  /// The rule is read when pairs are found, so give an object its layer before its
  /// colliders join the world.
  void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
  bool GetIgnoreLayerCollision(int layerA, int layerB) const;

  /// Colliders whose shape overlaps the circle (edges touching count; a negative radius
  /// finds nothing) and whose object's layer is in `layerMask`, in the order they first
  /// joined the world. Clears `results` first and keeps its capacity; returns how many.
  int OverlapCircle(Vector2 center, float radius, int layerMask,
                    std::vector<Collider2D*>& results);
  /// The first of OverlapCircle's results, or null.
  Collider2D* FirstOverlapCircle(Vector2 center, float radius, int layerMask);
  /// Colliders whose shape contains `point`; same order and rules as OverlapCircle.
  int OverlapPoint(Vector2 point, int layerMask, std::vector<Collider2D*>& results);
  Collider2D* FirstOverlapPoint(Vector2 point, int layerMask);

  /// Colliders in the world (each is one body).
  int colliderCount() const;
  /// Box2D bodies that exist; equals colliderCount() unless something leaked.
  int bodyCount() const;
  /// Pairs of colliders touching now.
  int touchingPairCount() const;
  /// Fixed steps taken so far.
  uint64_t stepCount() const;

 private:
  friend class Collider2D;
  struct Impl;

  /// Who is sent the Exits of a leaving collider's contacts.
  enum class Notice { None, OtherSide, BothSides };
  void Add(Collider2D* collider);
  void LoadLayerRules();
  void Remove(Collider2D* collider, Notice notice);

  std::unique_ptr<Impl> impl_;
};

}  // namespace wl
