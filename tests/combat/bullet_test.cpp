// Projectiles in flight: the arrow's arc and arrival, the bolt that hits what it touches
// and breaks on walls, and the light tower's ball that jumps from enemy to enemy.

#include <gtest/gtest.h>

#include "combat/bullet_arrow.h"
#include "combat/bullet_bold.h"
#include "combat/combat_test_kit.h"
#include "combat/super_ball.h"
#include "platform/physics/circle_collider_2d.h"
#include "platform/render/particle_system.h"

namespace wl {
namespace {

// Shots here deal 7 damage, so one hit takes a 100 point enemy to 93, and a second hit would show
// as 86.
struct ArrowTest : combattest::CombatTest {
  BulletArrow* arrow = nullptr;
  GameObject* Shoot(Vector2 from, GameObject* at, const std::function<void(BulletArrow*)>& fill = {}) {
    GameObject* go = Build("Arrow", nullptr, [&](GameObject* a) {
      a->transform()->SetPosition({from.x, from.y, 0});
      a->AddComponent<SpriteRenderer>();
      arrow = a->AddComponent<BulletArrow>();
      arrow->damage = 7;
      if (fill) fill(arrow);
    });
    // Fire comes after Build has activated the arrow, so it runs on a component that is awake and
    // has all its fields set.
    arrow->Fire(at ? at->transform() : nullptr);
    return go;
  }
};

TEST_F(ArrowTest, ArrivesOneStepAfterItsPointOnTheLineComesWithinHitDistance) {
  // Launch distance 3 at speed 3 growing by 0.5/s: counter × speed first reaches 3 at the
  // 44th step; the point on the line was within 0.2 of the target at the 42nd.
  struct Case {
    float hitDistance;
    int arrivalStep;
  };
  // At the 43rd step the product is about 0.86 × 3.43 = 2.95, at the 44th 0.88 × 3.44 = 3.03. The
  // hit lands one step after the condition is met, hence steps 45 and 43.
  for (Case c : {Case{0, 45}, Case{0.2f, 43}}) {
    GameObject* orc = Enemy("Orc", {3, 0});
    Shoot({0, 0}, orc, [&](BulletArrow* a) {
      // With no arc the arrow flies along the straight line, so the distances are those of the
      // line alone.
      a->ballisticOffset = 0;
      a->hitDistance = c.hitDistance;
    });
    Step(c.arrivalStep - 1);
    EXPECT_EQ(Hp(orc), 100) << "hit distance " << c.hitDistance;
    Step();
    EXPECT_EQ(Hp(orc), 93) << "hit distance " << c.hitDistance;
    Step();
    EXPECT_EQ(CountNamed("Arrow"), 0);
    Destroy(orc);
    Step();
  }
}

TEST_F(ArrowTest, FliesAnArcThatPeaksMidFlightAndLandsOnTheTarget) {
  GameObject* orc = Enemy("Orc", {4, 0});
  GameObject* go = Shoot({0, 0}, orc);
  SpriteRenderer* look = go->GetComponent<SpriteRenderer>();
  EXPECT_FALSE(look->enabled()) << "hidden until it flies";
  float peak = 0, peakAtX = 0;
  Vector2 last, beforeLast;
  bool climbing = true;
  // The arrow is gone at the end of the step that hits: read it only while it lives.
  Ref<GameObject> arrow(go);
  // Ends at the hit; the limit of 200 steps keeps a miss from looping forever.
  for (int i = 0; i < 200 && Hp(orc) == 100; ++i) {
    Step();
    if (!arrow) break;
    Vector2 p(go->transform()->position());
    if (i == 0) {
      EXPECT_TRUE(look->enabled());
    }
    if (p.y > peak) {
      peak = p.y;
      peakAtX = p.x;
    }
    // The first step that goes down marks the peak. The first pass is left out because there is no
    // earlier position to compare with.
    if (i > 0 && climbing && p.y < last.y) {
      climbing = false;
      EXPECT_LT(go->transform()->rotation(), 0) << "turned nose down after the peak";
    }
    if (climbing && i > 0) {
      EXPECT_GT(go->transform()->rotation(), 0);
    }
    // The last two positions are kept because the final step can no longer be read from the
    // destroyed arrow; the landing point is extrapolated from them.
    beforeLast = last;
    last = p;
  }
  // The step that hits is the arrow's last: where it lands is one more step of its flight.
  const Vector2 landing = last + (last - beforeLast);
  EXPECT_EQ(Hp(orc), 93);
  // The launch distance is 4 and the offset 0.5, so the arc rises 2 above the line, halfway along
  // it at x = 2.
  EXPECT_NEAR(peak, 4 * 0.5f, 0.05f) << "arc height: distance × ballisticOffset";
  EXPECT_NEAR(peakAtX, 2, 0.2f);
  EXPECT_NEAR(landing.x, 4, 0.2f);
  EXPECT_LT(landing.y, 0.35f) << "back down at the target";
}

TEST_F(ArrowTest, FollowsAMovingTarget) {
  GameObject* orc = Enemy("Orc", {3, 0});
  Shoot({0, 0}, orc);
  Step(10);
  // The target moves after 0.2 s of flight, well before arrival, so the hit requires the arrow to
  // go on reading the target's position after launch.
  orc->transform()->SetPosition({3, 2, 0});
  Step(60);
  EXPECT_EQ(Hp(orc), 93);
}

TEST_F(ArrowTest, ATargetAtTheLaunchPointIsHitOnTheFirstStepWithoutLeavingIt) {
  // The launch distance is 0, so the line to the target gives no direction to fly in. The arrow
  // must count as arrived at once.
  GameObject* orc = Enemy("Orc", {1, 1});
  Ref<GameObject> arrow(Shoot({1, 1}, orc));
  Step();
  EXPECT_EQ(Hp(orc), 93);
  EXPECT_FALSE(arrow) << "spent on the hit at the launch point";
}

TEST_F(ArrowTest, ATargetDestroyedInFlightLeavesTheArrowToLandAtTheLastAimPoint) {
  GameObject* orc = Enemy("Orc", {3, 0});
  GameObject* go = Shoot({0, 0}, orc);
  Step(10);
  Destroy(orc);
  // The bystander stands exactly where the arrow comes down. It stays unhurt because direct damage
  // belongs to the target the arrow was fired at, not to whatever is at the landing point.
  GameObject* bystander = Enemy("Bystander", {3, 0});
  Step(40);
  EXPECT_EQ(CountNamed("Arrow"), 0);
  EXPECT_EQ(Hp(bystander), 100) << "no direct damage without its target";
  (void)go;
}

TEST_F(ArrowTest, EndsAfterItsLifetimeWhenItCannotArrive) {
  GameObject* orc = Enemy("Orc", {30, 0});
  // At a speed of about 3 the arrow covers less than 2 of the 30 units in 0.5 s, so its lifetime
  // has to end it. It exists after 24 steps (0.48 s) and is gone after 26 (0.52 s).
  Shoot({0, 0}, orc, [](BulletArrow* a) { a->lifeTime = 0.5f; });
  Seconds(0.48f);
  EXPECT_EQ(CountNamed("Arrow"), 1);
  Seconds(0.04f);
  EXPECT_EQ(CountNamed("Arrow"), 0);
  EXPECT_EQ(Hp(orc), 100);
}

TEST_F(ArrowTest, AreaOnlyShotsDealNoDirectDamage) {
  GameObject* orc = Enemy("Orc", {1, 0});
  // The arrow carries no area damage component here, so an arrival without direct damage leaves
  // the enemy at full health.
  Shoot({0, 0}, orc, [](BulletArrow* a) { a->aoeDamageOnly = true; });
  Step(40);
  EXPECT_EQ(CountNamed("Arrow"), 0);
  EXPECT_EQ(Hp(orc), 100);
}

TEST_F(ArrowTest, TheTrailIsLeftBehindAndFadesOut) {
  GameObject* orc = Enemy("Orc", {1, 0});
  ParticleSystem* smoke = nullptr;
  Shoot({0, 0}, orc, [&](BulletArrow* a) {
    GameObject* trail = Build("Trail", a->transform(), [&](GameObject* t) { smoke = t->AddComponent<ParticleSystem>(); });
    a->effect = trail;
  });
  Step(40);
  ASSERT_EQ(CountNamed("Arrow"), 0);
  GameObject* trail = FindNamed("Trail");
  ASSERT_NE(trail, nullptr);
  // The trail has to be detached before the arrow is destroyed, or it would vanish along with its
  // parent. It stops emitting, and its object is removed later.
  EXPECT_EQ(trail->transform()->parent(), nullptr);
  EXPECT_FALSE(smoke->isPlaying());
  Seconds(3);
  EXPECT_EQ(CountNamed("Trail"), 0);
}

struct BoltTest : combattest::CombatTest {
  // Builds a bolt at the origin with a body of radius 0.1 and 9 damage. It hits objects whose tag
  // is in `tags`; `crash` is the template of the effect shown when it breaks.
  GameObject* Bolt(GameObject* at, const std::vector<std::string>& tags = {"Enemy"},
                   GameObject* crash = nullptr) {
    BulletBold* bolt = nullptr;
    GameObject* go = Build("Bolt", nullptr, [&](GameObject* b) {
      b->AddComponent<CircleCollider2D>()->radius = 0.1f;
      bolt = b->AddComponent<BulletBold>();
      bolt->damage = 9;
      bolt->tags = tags;
      bolt->arrowCrash = crash;
    });
    bolt->Fire(at ? at->transform() : nullptr);
    return go;
  }
};

TEST_F(BoltTest, AimsPastItsTargetAndHitsTheFirstAcceptedBodyOnTheWay) {
  GameObject* target = Enemy("Target", {2, 0});
  // The two radii, 0.1 and 0.2, add up to 0.3, so a unit 0.1 off the line is still touched. The
  // bolt is spent on it and never reaches its target.
  GameObject* inTheWay = Enemy("InTheWay", {1, 0.1f});
  GameObject* go = Bolt(target);
  EXPECT_FLOAT_EQ(go->GetComponent<BulletBold>()->aimPoint.x, 2.6f) << "30 % beyond";
  Step(60);
  EXPECT_EQ(Hp(inTheWay), 91);
  EXPECT_EQ(Hp(target), 100);
  EXPECT_EQ(CountNamed("Bolt"), 0);
}

TEST_F(BoltTest, PassesWhatItsTagsRefuseAndEndsPastAMissedTarget) {
  GameObject* target = Enemy("Target", {2, 0});
  // The ally stands right on the path, but its tag is not in the bolt's list, so the bolt flies
  // through it and hits the target behind.
  GameObject* ally = Enemy("Ally", {1, 0}, 100, "Defender");
  Bolt(target);
  Step(60);
  EXPECT_EQ(Hp(ally), 100);
  EXPECT_EQ(Hp(target), 91);

  GameObject* ghost = Build("Ghost", nullptr, [](GameObject* g) {
    g->transform()->SetPosition({2, 0, 0});
    g->AddComponent<DamageTaker>();  // no body to touch
  });
  Bolt(ghost);
  Step(60);
  EXPECT_EQ(CountNamed("Bolt"), 0) << "ends at its aim point";
}

TEST_F(BoltTest, BreaksOnAWallWithItsCrashEffect) {
  std::unique_ptr<GameObject> crash = std::make_unique<GameObject>("Splinters");
  GameObject* target = Enemy("Target", {2, 0});
  Build("Wall", nullptr, [](GameObject* w) {
    // The wall's tag is not among the bolt's tags and yet it stops the bolt: walls are recognised
    // by this tag, apart from the list of what may be damaged.
    w->tag = "WallBreak";
    w->transform()->SetPosition({1, 0, 0});
    w->AddComponent<CircleCollider2D>()->radius = 0.2f;
  });
  Bolt(target, {"Enemy"}, crash.get());
  Step(60);
  EXPECT_EQ(Hp(target), 100);
  EXPECT_EQ(CountNamed("Bolt"), 0);
  GameObject* splinters = FindNamed("Splinters(Clone)");
  ASSERT_NE(splinters, nullptr);
  // The bodies meet when the bolt's centre is 0.2 + 0.1 = 0.3 before the wall, at x = 0.7; the
  // tolerance leaves room for the distance flown in a step.
  EXPECT_NEAR(splinters->transform()->position().x, 0.8f, 0.2f);
  Seconds(2.1f);
  EXPECT_EQ(CountNamed("Splinters(Clone)"), 0);
}

TEST_F(BoltTest, AWallAndAUnitTouchedOnOneStepOnlyTheFirstReportedCounts) {
  // Contacts of one step are reported in the order the colliders joined the world.
  for (bool unitFirst : {true, false}) {
    // Wall and unit share position and radius, so the bolt touches both on the same step and the
    // order of creation alone decides.
    auto wall = [&] {
      Build("Wall", nullptr, [](GameObject* w) {
        w->tag = "WallBreak";
        w->transform()->SetPosition({1, 0, 0});
        w->AddComponent<CircleCollider2D>()->radius = 0.2f;
      });
    };
    if (!unitFirst) wall();
    GameObject* unit = Enemy("Unit", {1, 0});
    if (unitFirst) wall();
    GameObject* target = Enemy("Target", {3, 0});
    Bolt(target);
    Step(60);
    EXPECT_EQ(Hp(unit), unitFirst ? 91 : 100) << (unitFirst ? "unit first" : "wall first");
    EXPECT_EQ(Hp(target), 100);
    EXPECT_EQ(CountNamed("Bolt"), 0);
    // This also destroys the bus that SetUp made, so a new one is created below for the second
    // round.
    for (GameObject* go : engine.world().objects()) Destroy(go);
    Step();
    testkit::MakeBus(engine);
  }
}

TEST_F(BoltTest, WithoutATargetItDoesNothing) {
  GameObject* go = Bolt(nullptr);
  Vector3 at = go->transform()->position();
  Step(10);
  // A bolt without a target neither moves nor ends itself within these steps.
  EXPECT_EQ(go->transform()->position().x, at.x);
  EXPECT_EQ(CountNamed("Bolt"), 1);
}

struct BallTest : combattest::CombatTest {
  // Built without a next ball, because `jump` is the very member being initialised and cannot be
  // read yet. Chains of several jumps still work, so a flying ball has to supply what the template
  // lacks.
  std::unique_ptr<GameObject> jump = MakeBall("Jump", false);

  std::unique_ptr<GameObject> MakeBall(const char* name, bool withNext) {
    auto go = std::make_unique<GameObject>(name);
    go->AddComponent<CircleCollider2D>()->radius = 1.2f;
    auto* ball = go->AddComponent<SuperBall>();
    ball->damage = 10;
    ball->ballisticOffset = 0;
    if (withNext) ball->bulletNext = jump.get();
    return go;
  }
  GameObject* Shoot(Vector2 from, GameObject* at, int jumps, bool canJump = true) {
    SuperBall* ball = nullptr;
    GameObject* go = Build("Ball", nullptr, [&](GameObject* b) {
      b->transform()->SetPosition({from.x, from.y, 0});
      // The wide body is how the ball notices enemies near its path: with an enemy radius of 0.2
      // it touches those up to 1.4 away from its centre.
      b->AddComponent<CircleCollider2D>()->radius = 1.2f;
      ball = b->AddComponent<SuperBall>();
      ball->damage = 10;
      ball->ballisticOffset = 0;
      // Counts the jumps after the first hit, so a chain can hit up to 1 + `jumps` times.
      ball->numberOfBullet = jumps;
      if (canJump) ball->bulletNext = jump.get();
    });
    ball->Fire(at->transform());
    return go;
  }
};

TEST_F(BallTest, JumpsToWhatItTouchedOnTheWayAtMostNumberOfBulletTimes) {
  GameObject* a = Enemy("A", {4, 0});
  GameObject* b = Enemy("B", {1, 1});  // touched first, on the way to A
  // At launch B is about 1.414 away, just outside the 1.4 reach, and is touched as the ball sets
  // off. Two jumps make three hits: A to 90, B to 90, then A to 80.
  Shoot({0, 0}, a, 2);
  Seconds(8);
  EXPECT_EQ(Hp(a), 80) << "A, then B, then A again";
  EXPECT_EQ(Hp(b), 90);
  EXPECT_EQ(CountNamed("Ball") + CountNamed("Jump(Clone)"), 0) << "the chain has ended";
}

TEST_F(BallTest, WithNoJumpsLeftOrNoNextBallItHitsOnce) {
  GameObject* a = Enemy("A", {2, 0});
  Shoot({0, 0}, a, 0);
  Seconds(5);
  EXPECT_EQ(Hp(a), 90);
  GameObject* c = Enemy("C", {0, 3});
  // Three jumps are allowed, but there is no ball to make them with, so the chain ends after the
  // first hit.
  Shoot({0, 2}, c, 3, false);
  Seconds(5);
  EXPECT_EQ(Hp(c), 90);
}

TEST_F(BallTest, ALoneEnemyIsStruckByEveryJumpWhileItLives) {
  GameObject* a = Enemy("A", {2, 0});
  Shoot({0, 0}, a, 3);
  Seconds(8);
  // Four hits of 10 points: 100 - 4 × 10 = 60. With no other enemy about, the ball returns to the
  // one it has just hit.
  EXPECT_EQ(Hp(a), 60) << "1 + numberOfBullet hits";

  // With 15 points it is left with 5 after the first hit and dies on the second, with two jumps
  // unused. The other enemy is 4 units away, out of reach, so the chain has nowhere to go.
  GameObject* weak = Enemy("Weak", {2, 4}, 15);
  Shoot({0, 4}, weak, 3);
  Seconds(8);
  EXPECT_EQ(CountNamed("Weak"), 0) << "killed by the second hit; the chain fizzles";
  EXPECT_EQ(CountNamed("Ball") + CountNamed("Jump(Clone)"), 0);
}

TEST_F(BallTest, TheDeadAreNoNextTarget) {
  GameObject* a = Enemy("A", {4, 0});
  GameObject* corpse = Enemy("Corpse", {1, 1});
  // The hit points are set directly, without TakeDamage, so the corpse keeps its body and is still
  // touched on the way, where a living enemy would be the next target.
  corpse->GetComponent<DamageTaker>()->currentHitpoints = 0;
  Shoot({0, 0}, a, 1);
  Seconds(6);
  EXPECT_EQ(Hp(a), 80) << "the jump came back to A";
  EXPECT_EQ(Hp(corpse), 0);
}

}  // namespace
}  // namespace wl
