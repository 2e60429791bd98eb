/*
 * Checks how a unit loses and regains hit points, how a hit shows on its sprite, and how it dies.
 * MakeUnit builds either a plain unit, which is removed on the step after the kill, or a skeletal
 * one, which stays while its death plays and can still be examined. Tests call TakeDamage directly
 * and then read the unit's fields, its sprite colour and the recorded bus events. Time passes just
 * through Step or Advance, so a check placed before them sees what TakeDamage did at once.
 */
#include "combat/damage_taker.h"

#include <gtest/gtest.h>

#include "combat/ai_behavior.h"
#include "combat/ai_state_idle.h"
#include "platform/anim/skeleton_instance.h"
#include "platform/physics/circle_collider_2d.h"
#include "combat/unit_test_kit.h"
#include "platform/core/engine.h"

namespace wl {
namespace {

// Counts the "OnDamage" notifications its object gets.
class UnitsDamageProbe : public Component {
 public:
  int hits = 0;
  void OnDamage() { ++hits; }
  static void Describe(TypeBuilder<UnitsDamageProbe>& t) {
    // The notification arrives by this name, so the string has to match the message that is sent.
    t.Message("OnDamage", &UnitsDamageProbe::OnDamage);
  }
};
WL_REGISTER_COMPONENT(UnitsDamageProbe);

EngineConfig RealContent() {
  EngineConfig c;
  c.contentDir = WARDLINE_SOURCE_DIR "/content";
  return c;
}

struct DamageTest : ::testing::Test {
  // The skeletal figure is loaded from a file of the game's content, so the small fixture content
  // would not do.
  Engine engine{RealContent()};
  testkit::EventRecorder* events = nullptr;
  GameObject* unit = nullptr;
  DamageTaker* health = nullptr;
  SpriteRenderer* body = nullptr;
  void SetUp() override {
    engine.clock().fixedDeltaTime = 0.02f;
    testkit::MakeBus(engine);
    events = testkit::MakeRecorder(engine, {"UnitKilled", "UnitDie"});
  }
  // A plain unit drawn by one sprite, or a skeletal one (the orc grunt figure).
  void MakeUnit(int hitpoints, bool skeletal = false) {
    unit = engine.world().CreateObject("Orc");
    unit->tag = "Enemy";
    GameObject* art = engine.world().CreateObject("Body");
    art->transform()->SetParent(unit->transform());
    body = art->AddComponent<SpriteRenderer>();
    // No channel is at its limit, and alpha is 0.5, so both the darkening and the move toward
    // opaque can be measured.
    body->color = {0.8f, 0.6f, 0.4f, 0.5f};
    if (skeletal) {
      GameObject* figure = engine.world().CreateObject("Figure");
      figure->transform()->SetParent(unit->transform());
      figure->SetActive(false);  // the figure loads its file when it wakes
      auto* player = figure->AddComponent<SkeletonAnimation>();
      player->skeletonData = "skeletons/orc_grunt";
      figure->SetActive(true);
      auto* skeleton = unit->AddComponent<AnimationSkeleton>();
      skeleton->NameOfActionDie1 = "die";
      skeleton->NameOfActionDie2 = "";
    }
    // The unit is already active, so the component wakes on being added, before its maximum is
    // known. That is why the current hit points are set by hand as well.
    health = unit->AddComponent<DamageTaker>();
    health->hitpoints = hitpoints;
    // As made from a template: hit points set before the component wakes.
    health->currentHitpoints = hitpoints;
  }
  void Step(int n = 1) {
    for (int i = 0; i < n; ++i) engine.Frame(0.02f);
  }
};

TEST_F(DamageTest, DamageAndHealingKeepHitPointsWithinBounds) {
  struct Case {
    int start;
    int amount;
    int after;
    bool dead;
  };
  // Negative amounts heal. Damage stops at 0, as in 10 - 11, and healing stops at the maximum of
  // 10, as in 4 + 30.
  const Case cases[] = {
      {10, 3, 7, false},  {10, 9, 1, false},   {10, 10, 0, true}, {10, 11, 0, true},
      {4, -3, 7, false},  {4, -30, 10, false}, {10, -5, 10, false}, {10, 0, 10, false},
  };
  for (const Case& c : cases) {
    MakeUnit(10);
    Step();
    health->currentHitpoints = c.start;
    health->TakeDamage(c.amount);
    EXPECT_EQ(health->currentHitpoints, c.after) << c.start << " " << c.amount;
    EXPECT_EQ(health->isDie(), c.dead) << c.start << " " << c.amount;
  }
}

TEST_F(DamageTest, TheKillFiresUnitKilledOnceThenUnitDieWhenRemoved) {
  MakeUnit(5);
  Step();
  health->TakeDamage(5);
  health->TakeDamage(5);  // a second projectile in the same step
  EXPECT_EQ(events->Count("UnitKilled"), 1);
  EXPECT_EQ(events->Count("UnitDie"), 0) << "removal comes at the end of the frame";
  // The reference is taken before the step because it turns false once the object is removed,
  // while the plain pointer would dangle.
  Ref<GameObject> ref(unit);
  Step();
  EXPECT_FALSE(ref) << "a unit without a skeleton goes at once";
  EXPECT_EQ(events->Events(), (std::vector<std::string>{"UnitKilled", "UnitDie"}));
  EXPECT_EQ(events->SenderNames("UnitDie"), (std::vector<std::string>{"Orc"}));
}

TEST_F(DamageTest, ADeadUnitTakesNoDamageButCanBeHealed) {
  // A skeletal unit stays in the world for its death, so it can still be healed and hit here.
  MakeUnit(5, true);
  Step();
  health->TakeDamage(5);
  health->TakeDamage(-2);
  EXPECT_EQ(health->currentHitpoints, 2);
  EXPECT_TRUE(health->isDie()) << "never cleared";
  // The unit has 2 points again, but the death flag still refuses damage. Otherwise this hit would
  // lower it to 1, and enough of them would kill it a second time.
  health->TakeDamage(1);
  EXPECT_EQ(health->currentHitpoints, 2);
  EXPECT_EQ(events->Count("UnitKilled"), 1) << "cannot die twice";
}

TEST_F(DamageTest, ADisabledHealthIgnoresDamageButNotHealing) {
  MakeUnit(10);
  Step();
  health->currentHitpoints = 5;
  health->SetEnabled(false);
  health->TakeDamage(3);
  EXPECT_EQ(health->currentHitpoints, 5);
  // The switch blocks damage alone: the hit of 3 leaves 5, and the healing of 3 brings it to 8.
  health->TakeDamage(-3);
  EXPECT_EQ(health->currentHitpoints, 8);
}

TEST_F(DamageTest, ASurvivedHitNotifiesOnlyWhenAsked) {
  MakeUnit(10);
  auto* probe = unit->AddComponent<UnitsDamageProbe>();
  Step();
  health->TakeDamage(1);
  EXPECT_EQ(probe->hits, 0);
  // isTrigger is off by default, so the first hit went unreported.
  health->isTrigger = true;
  health->TakeDamage(1);
  EXPECT_EQ(probe->hits, 1);
  health->currentHitpoints = 1;
  // The flag is still on, so it is the death and not the setting that holds the notification back.
  health->TakeDamage(1);
  EXPECT_EQ(probe->hits, 1) << "a killing blow sends no OnDamage";
}

TEST_F(DamageTest, AHitFlashesDarkerAndBackWithinTheDisplayTime) {
  MakeUnit(10);
  Step();
  const Color original = body->color;
  health->TakeDamage(1);
  EXPECT_TRUE(health->flashRunning);
  float darkest = 1;
  // The default 0.2 s is 10 steps; two more leave room for the flash to finish and restore the
  // colour.
  for (int i = 0; i < 12; ++i) {
    Step();
    // Measured as a share of the original red, so 0.9 means 10 % darker whatever the sprite's own
    // colour is.
    darkest = std::min(darkest, body->color.r / original.r);
    EXPECT_LE(body->color.r, original.r + 1e-6f);
    EXPECT_GE(body->color.a, original.a - 1e-6f) << "alpha moves toward opaque";
  }
  EXPECT_NEAR(darkest, 0.9f, 0.011f) << "at most 10 % darker with the default 0.2 s";
  EXPECT_FALSE(health->flashRunning);
  EXPECT_EQ(body->color, original);
}

TEST_F(DamageTest, AHitDuringAFlashDoesNotStartASecondOne) {
  MakeUnit(10);
  Step();
  const Color original = body->color;
  health->TakeDamage(1);
  Step(4);
  // A second flash would remember the darkened colour as the original and leave the sprite dark
  // for good.
  health->TakeDamage(1);  // mid-flash: the colour now is already darkened
  Step(12);
  EXPECT_EQ(body->color, original) << "restored to the colour remembered at the first hit";
}

TEST_F(DamageTest, ATintGivenDuringAFlashIsWhatTheFlashLeaves) {
  // A chill tints the unit while it flashes, or ends while it flashes: the flash must not
  // put back the colour it began with.
  const Color chill{0.82f, 0.3f, 0.36f, 1};
  // The tint comes before the flash has run a step, in the middle, and just before the end of its
  // 10 steps. The 14 steps that follow outlast the flash in all three cases.
  for (int at : {0, 4, 9}) {
    SCOPED_TRACE("tinted after " + std::to_string(at) + " steps");
    MakeUnit(10);
    Step();
    health->TakeDamage(1);
    Step(at);
    body->color = chill;
    Step(14);
    EXPECT_FALSE(health->flashRunning);
    EXPECT_EQ(body->color, chill);
  }
}

TEST_F(DamageTest, AKillingBlowShowsNoFlash) {
  // The skeletal unit is still there after the blow, so its flash state can be read.
  MakeUnit(3, true);
  Step();
  health->TakeDamage(3);
  EXPECT_FALSE(health->flashRunning);
}

TEST_F(DamageTest, TheDeathSequencePlaysTheDeathThenRemovesTheUnit) {
  MakeUnit(5, true);
  auto* nav = unit->AddComponent<NavAgent>();
  auto* body = unit->AddComponent<CircleCollider2D>();
  // The sensor sits on a child object, to show that colliders below the unit are switched off too
  // and not just its own.
  GameObject* range = engine.world().CreateObject("MeleeAttack");
  range->transform()->SetParent(unit->transform());
  auto* sensor = range->AddComponent<CircleCollider2D>();
  auto* ai = unit->AddComponent<AiBehavior>();
  ai->defaultState = unit->AddComponent<AiStateIdle>();
  health->dieDelay = 1;
  Step();
  auto* player = unit->GetComponentInChildren<SkeletonAnimation>();
  ASSERT_NE(player->instance(), nullptr) << "the orc grunt figure loads";
  // The checks up to the first Advance run without a step, so the animation starts and the parts
  // are switched off inside TakeDamage itself. A dying unit gets no further frame of moving or
  // fighting.
  health->TakeDamage(9);
  EXPECT_EQ(player->AnimationName(), "die");
  EXPECT_FALSE(player->loop);
  EXPECT_FALSE(ai->enabled());
  EXPECT_FALSE(nav->enabled());
  EXPECT_FALSE(body->enabled()) << "the body collider is off: no more contacts";
  EXPECT_FALSE(sensor->enabled());
  Ref<GameObject> ref(unit);
  // With a dieDelay of 1 s the unit is still present at 0.9 s and gone at 1.1 s. UnitDie goes with
  // the removal, not with the killing blow.
  engine.Advance(0.9f, 0.02f);
  EXPECT_TRUE(ref) << "stays while the death plays";
  EXPECT_EQ(events->Count("UnitDie"), 0);
  engine.Advance(0.2f, 0.02f);
  EXPECT_FALSE(ref);
  EXPECT_EQ(events->Count("UnitDie"), 1);
}

TEST_F(DamageTest, TheDestroyEffectComesAWhileIntoTheDeathUnderTheUnitsParent) {
  GameObject* effect = engine.world().CreateObject("Puff");
  effect->SetActive(false);  // stands in for a template
  GameObject* field = engine.world().CreateObject("Field");
  MakeUnit(5, true);
  // The effect is expected under this parent and not under the unit, so it is not removed along
  // with the unit.
  unit->transform()->SetParent(field->transform());
  // A place away from the origin, so that the effect's position shows it was put where the unit
  // died.
  unit->transform()->SetPosition({2, 1, 0});
  auto* skeleton = unit->GetComponent<AnimationSkeleton>();
  skeleton->destroyEffect = effect;
  skeleton->timeToShowDestroyEffect = 0.5f;
  health->dieDelay = 2;
  Step();
  health->TakeDamage(5);
  engine.Advance(0.4f, 0.02f);
  EXPECT_EQ(field->transform()->Find("Puff(Clone)"), nullptr);
  engine.Advance(0.2f, 0.02f);
  Transform* made = field->transform()->Find("Puff(Clone)");
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(Vector2(made->position()), (Vector2{2, 1}));
  EXPECT_FLOAT_EQ(made->localEulerAngles().x, 90);
  Ref<GameObject> ref(unit);
  // This reaches 2.4 s after the blow. Counted from the death, the 2 s delay would be over;
  // counted from the effect at 0.5 s it ends near 2.5 s, so the unit is still here and is gone at
  // 2.7 s.
  engine.Advance(1.8f, 0.02f);
  EXPECT_TRUE(ref) << "the delay runs from the effect on";
  engine.Advance(0.3f, 0.02f);
  EXPECT_FALSE(ref);
}

TEST_F(DamageTest, RemovalForAnyReasonFiresUnitDie) {
  MakeUnit(5);
  Step();
  // The unit is removed without having been killed, as any clean-up might do, so listeners to
  // UnitDie hear of it while UnitKilled stays silent.
  Destroy(unit);
  Step();
  EXPECT_EQ(events->Count("UnitDie"), 1);
  EXPECT_EQ(events->Count("UnitKilled"), 0);
}

TEST_F(DamageTest, CurrentHitPointsStartAtTheMaximum) {
  GameObject* go = engine.world().CreateObject("Fresh");
  go->SetActive(false);
  auto* h = go->AddComponent<DamageTaker>();
  h->hitpoints = 40;
  // The maximum is copied on waking, so it must be set while the object is inactive. The copy
  // happens once, which is why the later change to 60 has no effect on it.
  go->SetActive(true);
  EXPECT_EQ(h->currentHitpoints, 40);
  h->hitpoints = 60;
  Step();
  EXPECT_EQ(h->currentHitpoints, 40) << "raising the maximum later leaves it";
}

}  // namespace
}  // namespace wl
