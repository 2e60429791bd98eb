// Area damage and area effects that go off when their object is destroyed: who is reached,
// how much the blast deals (rounded up), what is left behind, and the quiet while a scene
// closes.

#include <set>

#include <gtest/gtest.h>

#include "combat/aoe_damage.h"
#include "combat/aoe_effect.h"
#include "combat/bullet_arrow.h"
#include "combat/combat_test_kit.h"
#include "combat/effect_control.h"
#include "platform/physics/circle_collider_2d.h"
#include "platform/render/particle_system.h"

namespace wl {
namespace {

// One logged AddEffect call: the unit that received it and the arguments as they came.
struct Added {
  std::string unit, name;
  float modifier, duration;
  GameObject* fx;
};
// The log is a static shared by all recorders and outlives each test, so a test that reads it must
// clear it first.
std::vector<Added>& AddedEffects() {
  static std::vector<Added> log;
  return log;
}
class RecordingEffects : public EffectControl {
 public:
  void AddEffect(const std::string& name, float modifier, float duration, GameObject* fx) override {
    AddedEffects().push_back({gameObject()->name, name, modifier, duration, fx});
  }
  static void Describe(TypeBuilder<RecordingEffects>& t) { t.Base<EffectControl>(); }
};
WL_REGISTER_COMPONENT(RecordingEffects);

struct AoeTest : combattest::CombatTest {
  // A template outside the scene, owned by the fixture. Blasts show copies of it, which the tests
  // find under the name "Boom(Clone)".
  std::unique_ptr<GameObject> boom = std::make_unique<GameObject>("Boom");

  // Builds a shell that goes off when it is destroyed, so the tests set it off with Destroy. The
  // returned pointer must not be used after that. An empty tag list accepts every unit.
  AoeDamage* Shell(Vector2 at, float rate, float radius, const std::vector<std::string>& tags = {}) {
    AoeDamage* blast = nullptr;
    Build("Shell", nullptr, [&](GameObject* go) {
      go->transform()->SetPosition({at.x, at.y, 0});
      blast = go->AddComponent<AoeDamage>();
      blast->aoeDamageRate = rate;
      blast->radius = radius;
      blast->tags = tags;
      blast->explosion = boom.get();
      blast->explosionDuration = 0.5f;
    });
    return blast;
  }
};

TEST_F(AoeTest, EachUnitTakesTheRateTimesARandomFactorRoundedUp) {
  std::vector<GameObject*> crowd;
  // Spread from 0 to 0.39, all within 0.5 of the blast at 0.2. Forty units give each result a fair
  // chance to turn up, including 2, which needs a damage between 1.8 and 2.
  for (int i = 0; i < 40; ++i) crowd.push_back(Enemy("U" + std::to_string(i), {0.01f * i, 0}));
  AoeDamage* blast = Shell({0.2f, 0}, 3, 0.5f);
  Destroy(blast->gameObject());
  // Destroy only marks the object; the blast has done its damage once this step is over.
  Step();
  std::set<int> dealt;
  // The units start with 100 hit points, so what is missing is the damage dealt.
  for (GameObject* u : crowd) dealt.insert(100 - Hp(u));
  EXPECT_EQ(dealt, (std::set<int>{2, 3, 4})) << "ceil of 1.8 to 3.3";
}

TEST_F(AoeTest, ReachesBodiesTouchingTheRadiusWithAcceptedTagsAndHitPoints) {
  // Bodies have a radius of 0.2: one whose edge reaches into the blast is hit.
  GameObject* near = Enemy("Near", {0.65f, 0});
  GameObject* far = Enemy("Far", {0.85f, 0});
  GameObject* ally = Enemy("Ally", {0, 0.3f}, 100, "Defender");
  GameObject* flyer = Enemy("Flyer", {0, -0.3f}, 100, "FlyingEnemy");
  // A body in the middle of the blast with no hit points to lose, which the blast must pass over.
  Build("Crate", nullptr, [](GameObject* go) { go->AddComponent<CircleCollider2D>()->radius = 0.2f; });
  GameObject* corpse = Enemy("Corpse", {0.1f, 0});
  corpse->GetComponent<DamageTaker>()->TakeDamage(100);  // its body is switched off
  AoeDamage* blast = Shell({0, 0}, 10, 0.5f, {"Enemy", "FlyingEnemy"});
  Destroy(blast->gameObject());
  Step();
  // Only "less than" can be checked, because the damage has a random factor.
  EXPECT_LT(Hp(near), 100);
  EXPECT_EQ(Hp(far), 100);
  EXPECT_EQ(Hp(ally), 100) << "tag not accepted";
  EXPECT_LT(Hp(flyer), 100);
}

TEST_F(AoeTest, ShowsTheExplosionForItsDurationAndTheShellsSmokeLingers) {
  // A shell whose flight ends by its lifetime: the blast happens where it is, and its smoke
  // trail, left behind first, keeps the puffs already in the air.
  boom->transform()->SetLocalRotation(45);
  AoeDamage* blast = Shell({1, 2}, 1, 0.3f);
  GameObject* shell = blast->gameObject();
  // Switched off while its parts are added, so that the flight starts work only with all its
  // fields set.
  shell->SetActive(false);
  GameObject* smoke = Build("Smoke", shell->transform(), [](GameObject* go) {
    go->AddComponent<ParticleSystem>()->rateOverTime = 50;
  });
  auto* flight = shell->AddComponent<BulletArrow>();
  // At this speed the shell moves about 0.003 in its 0.3 s, so the blast stays within 0.01 of (1,
  // 2), and the target 8 units away is not reached.
  flight->speed = 0.01f;
  flight->speedUpOverTime = 0;
  flight->lifeTime = 0.3f;
  flight->aoeDamageOnly = true;
  flight->effect = smoke;
  shell->SetActive(true);
  GameObject* far = Enemy("Far", {9, 2});
  flight->Fire(far->transform());
  Seconds(0.32f);
  EXPECT_EQ(CountNamed("Shell"), 0);
  GameObject* fx = FindNamed("Boom(Clone)");
  ASSERT_NE(fx, nullptr);
  EXPECT_NEAR(fx->transform()->position().x, 1, 0.01f);
  EXPECT_NEAR(fx->transform()->position().y, 2, 0.01f);
  EXPECT_FLOAT_EQ(fx->transform()->rotation(), 45) << "the explosion's own rotation";
  // Found under its plain name, without "(Clone)": it is the shell's own child, taken off its
  // parent before the shell went.
  GameObject* left = FindNamed("Smoke");
  ASSERT_NE(left, nullptr) << "the smoke lingers";
  EXPECT_EQ(left->transform()->parent(), nullptr);
  auto* puffs = left->GetComponent<ParticleSystem>();
  EXPECT_FALSE(puffs->isPlaying());
  EXPECT_GT(puffs->particleCount(), 0) << "with the puffs already in the air";
  // The explosion appeared at about 0.3 s and lasts 0.5 s, so it is gone by 0.84 s.
  Seconds(0.52f);
  EXPECT_EQ(CountNamed("Boom(Clone)"), 0);
  Seconds(2.5f);
  EXPECT_EQ(CountNamed("Smoke"), 0);
}

TEST_F(AoeTest, TouchingAWallEndsTheShellThere) {
  GameObject* orc = Enemy("Orc", {0.3f, 0});
  AoeDamage* blast = Shell({-3, 0}, 5, 0.5f);
  Build("Wall", nullptr, [](GameObject* go) {
    go->tag = "WallBreak";
    go->AddComponent<CircleCollider2D>()->radius = 0.2f;
  });
  blast->gameObject()->AddComponent<CircleCollider2D>()->radius = 0.1f;
  Build("Smoke", blast->transform(), [](GameObject* go) { go->AddComponent<ParticleSystem>(); });
  Step();
  EXPECT_EQ(Hp(orc), 100) << "far from the wall until it moves";
  // Now the shell overlaps the wall at the origin. A blast of 0.5 from here reaches to 0.4, and
  // the orc's body begins at 0.1, so it is hit as well.
  blast->transform()->SetPosition({-0.1f, 0, 0});
  Step(2);
  EXPECT_EQ(CountNamed("Shell"), 0);
  EXPECT_EQ(CountNamed("Boom(Clone)"), 2) << "one for the wall, one for the blast";
  ASSERT_NE(FindNamed("Smoke"), nullptr) << "its smoke was left at the wall";
  EXPECT_EQ(FindNamed("Smoke")->transform()->parent(), nullptr);
  EXPECT_LT(Hp(orc), 100);
}

TEST_F(AoeTest, NoBlastWhileTheSceneCloses) {
  GameObject* orc = Enemy("Orc", {0, 0});
  AoeDamage* quit = Shell({0, 0}, 5, 0.5f);
  // Must come before Destroy: the shell notes the closing in `isQuitting` and then stays quiet
  // when it is destroyed.
  EventManager::TriggerEvent("SceneQuit", nullptr, std::nullopt);
  EXPECT_TRUE(quit->isQuitting);
  Destroy(quit->gameObject());
  Step();
  EXPECT_EQ(Hp(orc), 100);
  EXPECT_EQ(CountNamed("Boom(Clone)"), 0);

  GameObject* keeper = Enemy("Keeper", {0, 0});
  // Keeps this unit through the change of scene, so that its hit points can still be read
  // afterwards.
  DontDestroyOnLoad(keeper);
  // Made after the event above, so that event cannot be what keeps it quiet.
  Shell({0, 0}, 5, 0.5f);  // still flying when another scene replaces this one
  ASSERT_TRUE(engine.world().LoadSceneNow("BusScene", LoadSceneMode::Single));
  EXPECT_EQ(Hp(keeper), 100);
  EXPECT_EQ(CountNamed("Boom(Clone)"), 0);
}

TEST_F(AoeTest, AreaEffectReachesUnitsWithEffectsAndAcceptedTags) {
  AddedEffects().clear();
  std::unique_ptr<GameObject> frost = std::make_unique<GameObject>("Frost");
  auto withEffects = [&](const char* name, Vector2 at, const char* tag) {
    GameObject* u = Enemy(name, at, 100, tag);
    u->AddComponent<RecordingEffects>();
    return u;
  };
  // Only A meets all the conditions. Far is beyond the radius of 1, Ally has the wrong tag, and
  // Plain has no effect control to receive anything.
  withEffects("A", {0.5f, 0}, "Enemy");
  withEffects("Far", {2, 0}, "Enemy");
  withEffects("Ally", {0, 0.5f}, "Defender");
  Enemy("Plain", {-0.5f, 0});
  AoeEffect* area = nullptr;
  Build("Freeze", nullptr, [&](GameObject* go) {
    // The template is not rotated in this test, so 30 on the copy can only come from the area.
    go->transform()->SetLocalRotation(30);
    area = go->AddComponent<AoeEffect>();
    area->effectName = "Speed";
    area->modifier = -0.5f;
    area->duration = 4;
    area->radius = 1;
    area->tags = {"Enemy"};
    area->effectFx = frost.get();
    area->explosionFx = boom.get();
    area->explosionFxDuration = 0.3f;
  });
  Destroy(area->gameObject());
  Step();
  ASSERT_EQ(AddedEffects().size(), 1u);
  const Added& a = AddedEffects()[0];
  EXPECT_EQ(a.unit, "A");
  EXPECT_EQ(a.name, "Speed");
  EXPECT_FLOAT_EQ(a.modifier, -0.5f);
  EXPECT_FLOAT_EQ(a.duration, 4);
  EXPECT_EQ(a.fx, frost.get());
  GameObject* fx = FindNamed("Boom(Clone)");
  ASSERT_NE(fx, nullptr);
  EXPECT_FLOAT_EQ(fx->transform()->rotation(), 30) << "the area's own rotation";
  Seconds(0.32f);
  EXPECT_EQ(CountNamed("Boom(Clone)"), 0);
}

}  // namespace
}  // namespace wl
