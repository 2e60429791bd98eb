// The attack state on real sensors: choosing a target among what touched the ranges, by
// contact order, path priority and flying priority; keeping it; dropping a dead or leaving
// one; melee and ranged ranges; falling back to the passive state.

#include "combat/ai_state_attack.h"

#include <gtest/gtest.h>

#include "combat/ai_behavior.h"
#include "combat/ai_state_idle.h"
#include "combat/ai_state_patrol.h"
#include "combat/ai_trigger_collider.h"
#include "combat/attack_melee.h"
#include "combat/attack_ranged.h"
#include "combat/combat_test_kit.h"
#include "platform/physics/circle_collider_2d.h"

namespace wl {
namespace {

// Writes what the attack state asks of it instead of shooting.
class RecordingRanged : public AttackRanged {
 public:
  std::vector<std::string> tries;
  std::vector<std::string> losses;
  // Only logs and leaves out the base class, so there is no cooldown and no shot: each call adds
  // one entry, which lets the tests count attempts step by step.
  void TryAttack(Transform* t) override { tries.push_back(t->gameObject()->name); }
  // Written as "<target>:<n>", where n is the count that the attack state passes along with the
  // loss.
  void LostTarget(Transform* t, int n) override {
    losses.push_back(t->gameObject()->name + ":" + std::to_string(n));
  }
};
class RecordingMelee : public AttackMelee {
 public:
  std::vector<std::string> tries;
  void TryAttack(Transform* t) override { tries.push_back(t->gameObject()->name); }
};

// The fixture holds raw pointers into the unit that MakeUnit builds. `melee` stays null unless a
// melee radius is given, so only tests that ask for one may use it.
struct AttackStateTest : combattest::CombatTest {
  GameObject* unit = nullptr;
  AiBehavior* ai = nullptr;
  AiStateIdle* idle = nullptr;
  AiStateAttack* attack = nullptr;
  RecordingRanged* ranged = nullptr;
  RecordingMelee* melee = nullptr;

  // A tower-like unit at the origin: idle by default, attacking on any contact, with a
  // ranged range of `rangedRadius` and, when `meleeRadius` > 0, a melee range too.
  void MakeUnit(float rangedRadius, float meleeRadius = 0, const char* rangedName = "RangedAttack") {
    unit = Build("Tower", nullptr, [&](GameObject* go) {
      ai = go->AddComponent<AiBehavior>();
      idle = go->AddComponent<AiStateIdle>();
      attack = go->AddComponent<AiStateAttack>();
      ai->defaultState = idle;
      attack->passiveAiState = idle;
      // Stay is needed as well as enter: an enemy already inside when the unit falls back to idle
      // sends no new enter, and only its stay can bring the unit back to attacking.
      for (auto trigger : {AiState::Trigger::TriggerEnter, AiState::Trigger::TriggerStay}) {
        AiState::AiTransaction t;
        t.trigger = trigger;
        t.newState = attack;
        idle->specificTransactions.push_back(t);
      }
      // The ranges are built inside the unit's own callback, after the attack state was added; the
      // state is expected to have found both by the time MakeUnit returns. The name is a parameter
      // because it decides whether the range attacks at all.
      Build(rangedName, go->transform(), [&](GameObject* range) {
        range->AddComponent<CircleCollider2D>()->radius = rangedRadius;
        range->AddComponent<AiTriggerCollider>()->tags = {"Enemy", "FlyingEnemy"};
        ranged = range->AddComponent<RecordingRanged>();
      });
      if (meleeRadius > 0)
        Build("MeleeAttack", go->transform(), [&](GameObject* range) {
          range->AddComponent<CircleCollider2D>()->radius = meleeRadius;
          // No "FlyingEnemy" here: flyers can be shot at but do not count as touching the melee
          // range.
          range->AddComponent<AiTriggerCollider>()->tags = {"Enemy"};
          melee = range->AddComponent<RecordingMelee>();
        });
    });
  }
  bool Attacking() const { return ai->currentState.get() == attack; }
  // Gives "-" when there is no target, so a test can compare names without checking for null
  // first.
  std::string TargetName() const { return attack->target ? attack->target->name : "-"; }
};

TEST_F(AttackStateTest, FindsItsAttacksWhenCreated) {
  MakeUnit(2, 0.5f);
  EXPECT_EQ(attack->rangedAttack.get(), ranged);
  EXPECT_EQ(attack->meleeAttack.get(), melee);
}

TEST_F(AttackStateTest, TwoEnemiesOnOneStepTheFirstReportedIsAttacked) {
  MakeUnit(2);
  Step();
  Enemy("A", {1, 0});
  Enemy("B", {-1, 0});
  Step();  // both enter: the first switches to attacking, the second is listed
  EXPECT_TRUE(Attacking());
  EXPECT_EQ(TargetName(), "-");
  Step();  // both stay: candidates of this step
  EXPECT_EQ(TargetName(), "-");
  EXPECT_TRUE(ranged->tries.empty());
  Step();  // chosen at the start of the next step, attacked on its contact
  EXPECT_EQ(TargetName(), "A");
  EXPECT_EQ(ranged->tries, (std::vector<std::string>{"A"}));
  Step(3);
  // One attempt from the step before and three from these steps make four, one for each step of
  // contact.
  EXPECT_EQ(ranged->tries, (std::vector<std::string>(4, "A"))) << "B is never attacked while A stays";
}

TEST_F(AttackStateTest, KeepsItsTargetWhenACloserEnemyComes) {
  MakeUnit(2);
  Enemy("First", {1.5f, 0});
  Step(4);
  ASSERT_EQ(TargetName(), "First");
  // Much nearer than the 1.5 of the first enemy, so choosing again by distance would change the
  // target.
  Enemy("Closer", {0.1f, 0});
  Step(5);
  EXPECT_EQ(TargetName(), "First");
  // Looks at the whole log, not just the end, so a single shot at the other enemy would show.
  for (const std::string& t : ranged->tries) EXPECT_EQ(t, "First");
}

TEST_F(AttackStateTest, TopmostTargetRules) {
  MakeUnit(2);
  Step();
  // Candidates 5 units off a straight road, all heading for its end at (20, 0): remaining
  // paths 11.2 (A, flying), 6.4 (B), 6.4 (C, flying), 8.6 (D).
  Pathway* path = testkit::MakePath(engine, "Road", {{0, 0}, {20, 0}});
  auto onPath = [&](const char* name, float x, const char* tag) {
    // Each candidate is more than 11 units from the tower, far outside its range of 2, so the
    // lists come from the cases alone and not from contacts.
    GameObject* go = Enemy(name, {x, 5}, 10, tag);
    auto* patrol = go->AddComponent<AiStatePatrol>();
    patrol->path = path;
    // Child 1 is the second point of the road, (20, 0). With no waypoint after it, the remaining
    // path is the straight distance: for D at (13, 5), the root of 49 + 25, about 8.6.
    patrol->destination = path->transform()->GetChild(1)->GetComponent<Waypoint>();
    return go;
  };
  GameObject* a = onPath("A", 10, "FlyingEnemy");
  GameObject* b = onPath("B", 16, "Enemy");
  GameObject* c = onPath("C", 16, "FlyingEnemy");
  GameObject* d = onPath("D", 13, "Enemy");
  struct Case {
    const char* label;
    bool targetPriority, flyingPriority;
    std::vector<GameObject*> candidates;
    const char* chosen;
  };
  // The order within each list matters. C before B, both at 6.4, shows that only a strictly
  // shorter path replaces the candidate held so far. The last case sets both flags: the flyer A
  // has 11.2 to go and D 8.6, so D wins and the path rule goes before the flying rule.
  const Case cases[] = {
      {"first listed", false, false, {d, a, b}, "D"},
      {"flying: the last flyer", false, true, {a, b, c}, "C"},
      {"flying: none flies, nearest the end", false, true, {d, b}, "B"},
      {"path: smallest remaining", true, false, {a, d, b}, "B"},
      {"path: a tie keeps the earlier", true, false, {c, b}, "C"},
      {"path: flying is not considered", true, true, {a, d}, "D"},
  };
  for (const Case& k : cases) {
    attack->useTargetPriority = k.targetPriority;
    attack->useFlyingPriority = k.flyingPriority;
    // Filled anew for each case, because GetTopmostTarget empties the list as it chooses.
    attack->targetsList.assign(k.candidates.begin(), k.candidates.end());
    GameObject* chosen = attack->GetTopmostTarget();
    EXPECT_EQ(chosen ? chosen->name : "-", k.chosen) << k.label;
    EXPECT_TRUE(attack->targetsList.empty()) << k.label;
  }
}

TEST_F(AttackStateTest, ThePlayersChoiceOfTargetOverridesTheUnitsRule) {
  MakeUnit(2);
  Step();
  // As above: remaining paths A 11.2, B 6.4, D 8.6; A is also the nearest to the unit.
  Pathway* path = testkit::MakePath(engine, "Road", {{0, 0}, {20, 0}});
  auto onPath = [&](const char* name, float x, int hp, const char* tag) {
    GameObject* go = Enemy(name, {x, 5}, hp, tag);
    auto* patrol = go->AddComponent<AiStatePatrol>();
    patrol->path = path;
    patrol->destination = path->transform()->GetChild(1)->GetComponent<Waypoint>();
    return go;
  };
  GameObject* a = onPath("A", 10, 10, "FlyingEnemy");
  GameObject* b = onPath("B", 16, 10, "Enemy");
  GameObject* d = onPath("D", 13, 30, "Enemy");
  // Has the most hit points but no patrol state, so it can win by strength and drops out wherever
  // a remaining path is needed.
  GameObject* pathless = Enemy("P", {1, 1}, 99, "Enemy");
  using P = AiStateAttack::TargetPriority;
  struct Case {
    const char* label;
    P priority;
    bool targetPriority, flyingPriority;
    std::vector<GameObject*> candidates;
    const char* chosen;
  };
  // The flags are set so that the unit's own rule would often choose otherwise. In the last case
  // neither candidate flies, so the flying rule would fall back to the path and take B at 6.4; by
  // distance from the unit D wins, 13.9 against 16.8. Under "strongest", A and B both have 10, and
  // the one listed first is kept.
  const Case cases[] = {
      {"first: the unit's own rule", P::First, true, false, {a, d, b}, "B"},
      {"last: farthest from the end", P::Last, true, false, {d, b, a}, "A"},
      {"last: no path, not a candidate", P::Last, false, false, {pathless, b}, "B"},
      {"strongest: most hit points", P::Strongest, true, false, {a, d, pathless}, "P"},
      {"strongest: a tie keeps the earlier", P::Strongest, false, false, {b, a}, "B"},
      {"closest: nearest the unit", P::Closest, true, false, {b, d, a}, "A"},
      {"closest: over flying priority", P::Closest, false, true, {d, b}, "D"},
  };
  for (const Case& k : cases) {
    attack->targetPriority = k.priority;
    attack->useTargetPriority = k.targetPriority;
    attack->useFlyingPriority = k.flyingPriority;
    attack->targetsList.assign(k.candidates.begin(), k.candidates.end());
    GameObject* chosen = attack->GetTopmostTarget();
    EXPECT_EQ(chosen ? chosen->name : "-", k.chosen) << k.label;
    EXPECT_TRUE(attack->targetsList.empty()) << k.label;
  }
}

TEST_F(AttackStateTest, DestroyedAndPathlessCandidatesAreSkipped) {
  MakeUnit(2);
  GameObject* gone = Enemy("Gone", {5, 5});
  GameObject* plain = Enemy("Plain", {6, 5});  // no patrol state
  GameObject* flyer = Enemy("Flyer", {7, 5}, 10, "FlyingEnemy");
  // The destroyed enemy stands at both ends of the list, so the choice must pass over it wherever
  // it comes.
  attack->targetsList = {gone, plain, flyer, gone};
  Destroy(gone);
  Destroy(flyer);
  // Lets the destruction take effect, so the list now refers to objects that no longer exist.
  Step();
  // Added again so that a living candidate is on the list whatever the step did with it.
  attack->targetsList.push_back(plain);
  EXPECT_EQ(attack->GetTopmostTarget(), plain) << "the first that still exists";
  attack->targetsList = {plain};
  attack->useTargetPriority = true;
  EXPECT_EQ(attack->GetTopmostTarget(), nullptr) << "no patrol state, no remaining path";
  attack->useTargetPriority = false;
  attack->useFlyingPriority = true;
  attack->targetsList = {plain};
  // Nobody flies, so the flying rule falls back to the shortest path, and an enemy without one is
  // no candidate there either.
  EXPECT_EQ(attack->GetTopmostTarget(), nullptr);
}

TEST_F(AttackStateTest, ADeadTargetIsDroppedAndTheNextChosenOneStepLater) {
  MakeUnit(2);
  GameObject* a = Enemy("A", {1, 0}, 5);
  Step(3);
  ASSERT_EQ(TargetName(), "A");
  Enemy("B", {-1, 0});
  Step(2);
  ASSERT_EQ(TargetName(), "A");
  // Dead while its body still touches (a death normally switches the body off at once).
  a->GetComponent<DamageTaker>()->die = true;
  Step();  // dropped at the start of the step; both stay and are listed
  EXPECT_EQ(TargetName(), "-");
  Step();
  EXPECT_EQ(TargetName(), "B") << "the dead candidate is passed over";
  // Choice and first attempt fall in the same step: the target is set at its start and attacked on
  // its contact.
  EXPECT_EQ(ranged->tries.back(), "B");
}

TEST_F(AttackStateTest, AKilledTargetLeavesTheRangesAndThePassiveStateFollows) {
  MakeUnit(2);
  GameObject* a = Enemy("A", {1, 0}, 5);
  Step(3);
  ASSERT_EQ(TargetName(), "A");
  // Five damage against five hit points. The exit is handled within this call, so the target is
  // gone and the loss reported before another step runs.
  a->GetComponent<DamageTaker>()->TakeDamage(5);  // the corpse's colliders switch off
  EXPECT_EQ(TargetName(), "-");
  // The count is 0 because nobody else was in range.
  EXPECT_EQ(ranged->losses, (std::vector<std::string>{"A:0"}));
  Step();
  EXPECT_TRUE(Attacking()) << "the first step without target only notes it";
  Step();
  EXPECT_EQ(ai->currentState.get(), idle) << "back to the passive state at the second";
}

TEST_F(AttackStateTest, ATargetWalkingOutIsLostWithTheCountOfWhatStaysInRange) {
  MakeUnit(2);
  Step();
  GameObject* a = Enemy("A", {1, 0});
  Step(3);
  ASSERT_EQ(TargetName(), "A");
  Enemy("B", {-1, 0});  // enters while attacking: counted
  Enemy("C", {0, 1});
  // One step for both to enter, so that they are counted before A leaves.
  Step();
  a->transform()->SetPosition({5, 0, 0});
  Step();
  EXPECT_EQ(ranged->losses, (std::vector<std::string>{"A:2"}));
  Step(2);
  // Either may come first, since the test does not rely on the order in which the two contacts are
  // reported.
  EXPECT_TRUE(TargetName() == "B" || TargetName() == "C");
}

TEST_F(AttackStateTest, EntersStandingStillAndLeavesAfterTwoEmptySteps) {
  MakeUnit(2);
  Step();
  auto* nav = unit->AddComponent<NavAgent>();
  nav->move = true;
  ai->navAgent = nav;
  // Switched by hand with no enemy about, so that entering the state is what stops the agent, and
  // not a contact.
  ai->ChangeState(attack);
  EXPECT_FALSE(nav->move);
  Step();
  EXPECT_TRUE(Attacking());
  EXPECT_TRUE(attack->targetless);
  Step();
  EXPECT_EQ(ai->currentState.get(), idle);
  EXPECT_FALSE(attack->targetless) << "leaving the state clears it";
}

TEST_F(AttackStateTest, ShootsUntilTheTargetTouchesTheMeleeRangeThenOnlyStrikes) {
  MakeUnit(2, 0.5f);
  // Inside the ranged range of 2 but outside the melee range, whose 0.5 and the body's 0.2 reach
  // only to 0.7.
  GameObject* a = Enemy("A", {1.5f, 0});
  Step(3);
  ASSERT_EQ(TargetName(), "A");
  EXPECT_FALSE(ranged->tries.empty());
  EXPECT_TRUE(melee->tries.empty());
  a->transform()->SetPosition({0.3f, 0, 0});
  Step(2);
  ASSERT_FALSE(melee->tries.empty());
  // Counted after the first strike, so shots fired before the fight became hand to hand do not
  // matter.
  const size_t shots = ranged->tries.size();
  Step(5);
  EXPECT_EQ(ranged->tries.size(), shots) << "no shooting while it is fought hand to hand";
  // Seven steps in the melee range give six strikes, because the step in which the enemy arrives
  // brings none.
  EXPECT_EQ(melee->tries.size(), 6u);
  a->transform()->SetPosition({1.5f, 0, 0});  // out of the melee range: the target is lost
  Step();
  EXPECT_EQ(TargetName(), "-");
  // The enemy still touches the ranged range, so it is listed as a candidate in one step and
  // chosen in the next.
  Step(2);
  EXPECT_EQ(TargetName(), "A");
  EXPECT_GT(ranged->tries.size(), shots) << "taken again, it is shot at again";
}

TEST_F(AttackStateTest, ASensorWithAnotherNameNeverAttacks) {
  MakeUnit(2, 0, "Lookout");
  Enemy("A", {1, 0});
  Step(5);
  // The range still reports contacts, so a target is chosen as usual; only the attempt depends on
  // the name of the range's object.
  EXPECT_EQ(TargetName(), "A");
  EXPECT_TRUE(ranged->tries.empty());
}

}  // namespace
}  // namespace wl
