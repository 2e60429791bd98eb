#pragma once
// Small battlefield for the attack, projectile and targeting tests: a headless engine with
// 0.02 s steps (one per frame), a bus, enemies with bodies and hit points, and a helper
// that builds an object inactive so every field is set before it wakes, as a template copy.

#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "combat/damage_taker.h"
#include "combat/unit_test_kit.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"

namespace wl::combattest {

inline constexpr float kStep = 0.02f;

/// The small fixture content: quick to start, for tests that build their own objects.
inline EngineConfig FixtureContent() {
  EngineConfig c;
  c.contentDir = WARDLINE_SOURCE_DIR "/tests/fixtures";
  return c;
}
/// The game's content, for tests of its templates.
inline EngineConfig RealContent() {
  EngineConfig c;
  c.contentDir = WARDLINE_SOURCE_DIR "/content";
  return c;
}

class CombatTest : public ::testing::Test {
 protected:
  Engine engine{FixtureContent()};

  void SetUp() override {
    engine.clock().fixedDeltaTime = kStep;
    testkit::MakeBus(engine);
  }

  /// Frames of one fixed step each.
  void Step(int n = 1) {
    for (int i = 0; i < n; ++i) engine.Frame(kStep);
  }
  void Seconds(float s) { Step(static_cast<int>(s / kStep + 0.5f)); }

  /// An object built inactive under `parent` (may be null) and activated after `fill`.
  GameObject* Build(const std::string& name, Transform* parent, const std::function<void(GameObject*)>& fill);

  /// A unit with a body collider (radius 0.2, layer "Enemy") and `hp` hit points.
  GameObject* Enemy(const std::string& name, Vector2 at, int hp = 100, const std::string& tag = "Enemy");
  static int Hp(GameObject* unit) { return unit->GetComponent<DamageTaker>()->currentHitpoints; }
  /// Live objects named `name`.
  int CountNamed(const std::string& name) const;
  GameObject* FindNamed(const std::string& name) const;
};

}  // namespace wl::combattest
