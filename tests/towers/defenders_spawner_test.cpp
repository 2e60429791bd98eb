// The barracks' squad: spawn timing and squad size by the barracks upgrade, the raised hit
// points, a death freeing exactly its place, the take-over of a replaced barracks' squad,
// and a spawner without a template or a free place.

#include <map>
#include <memory>

#include <gtest/gtest.h>

#include "combat/ai_state_move.h"
#include "combat/combat_test_kit.h"
#include "progress/data_manager.h"
#include "towers/building_place.h"
#include "towers/defend_point.h"
#include "towers/defenders_spawner.h"

namespace wl {
namespace {

using combattest::kStep;

// Builds a small battle by hand: a place, a rally point with three spots under it, and a barracks
// added by each test. The guard and knight templates belong to the fixture and not to the engine's
// world, so they outlive the places and squads made from them.
struct SpawnerTest : combattest::CombatTest {
  std::unique_ptr<GameObject> guard = std::make_unique<GameObject>("Guard");
  std::unique_ptr<GameObject> knight = std::make_unique<GameObject>("Knight");
  GameObject* place = nullptr;
  DefendPoint* point = nullptr;

  void SetUp() override {
    CombatTest::SetUp();
    // The two templates differ in name and hit points, so a test can tell whose copy it holds.
    // AiStateMove is there to record the place a defender is sent to.
    for (auto* tmpl : {guard.get(), knight.get()}) {
      tmpl->AddComponent<DamageTaker>()->hitpoints = tmpl == guard.get() ? 100 : 300;
      tmpl->AddComponent<AiStateMove>();
    }
    MakePlace();
  }
  /// A building place with a rally point of three places, the old one and its squad gone.
  void MakePlace() {
    // The squad is destroyed first, because its list is read from the rally point, which is a
    // child of the place. The step then lets the removal take effect before the new place is
    // built.
    if (place) {
      for (GameObject* d : point->GetDefenderList()) Destroy(d);
      Destroy(place);
      DataManager::instance = nullptr;
      Step();
    }
    place = Build("Place", nullptr, [](GameObject* go) { go->AddComponent<BuildingPlace>(); });
    point = Build("Rally", place->transform(), [&](GameObject* go) {
              go->transform()->SetLocalPosition({0, -1.5f, 0});
              for (const char* spot : {"Spot0", "Spot1", "Spot2"}) {
                GameObject* s = engine.world().CreateObject(spot);
                s->transform()->SetParent(go->transform(), false);
              }
              go->AddComponent<DefendPoint>();
            })->GetComponent<DefendPoint>();
  }
  // The instance is a static pointer, so it would otherwise carry this test's levels into the next
  // one.
  void TearDown() override { DataManager::instance = nullptr; }

  // The data object is switched off before the manager is added and the instance is set by hand,
  // so the levels given here are the ones in force. Call it before Barracks, so that the spawner
  // finds them from the start.
  void Levels(std::map<int, int> levels) {
    GameObject* data = engine.world().CreateObject("Data");
    data->SetActive(false);
    auto* manager = data->AddComponent<DataManager>();
    manager->progress.towerLevels = std::move(levels);
    DataManager::instance = manager;
  }
  DefendersSpawner* Barracks(GameObject* prefab, float cooldown = 10, int maxNum = 2) {
    DefendersSpawner* spawner = nullptr;
    // The settings are made inside the building callback, so they are in place by the time Build
    // returns. The returned pointer is good only until the barracks is destroyed.
    Build("Barracks", place->transform(), [&](GameObject* go) {
      go->transform()->SetLocalPosition({0.5f, 0, 0});
      spawner = go->AddComponent<DefendersSpawner>();
      spawner->prefab = prefab;
      spawner->cooldown = cooldown;
      spawner->maxNum = maxNum;
    });
    return spawner;
  }
  int Squad() const { return static_cast<int>(point->activeDefenders.size()); }
  // Looks the defender up by the spot it holds and not by its position in the list, which may
  // change after a death. Null means that the spot is free.
  GameObject* Holder(int spot) const {
    for (const auto& [defender, at] : point->activeDefenders)
      if (at.get() == point->defendPlaces[spot].get()) return defender.get();
    return nullptr;
  }
};

TEST_F(SpawnerTest, SpawnsAtOnceThenOncePerCooldownUpToTheSquadSize) {
  struct Case {
    int level;
    float every;
    int squad;
  };
  // At level 1 the wait drops from 10 to 8 seconds, and at level 5 the squad also grows from 2 to
  // 3.
  for (Case c : {Case{0, 10, 2}, Case{1, 8, 2}, Case{5, 8, 3}}) {
    MakePlace();
    Levels({{DataManager::TowerID_barrack_id, c.level}});
    DefendersSpawner* spawner = Barracks(guard.get(), 10, 2);
    Step(2);
    EXPECT_EQ(Squad(), 1) << "the first at the first step, level " << c.level;
    EXPECT_FLOAT_EQ(spawner->cooldown, c.every);
    // At 8 seconds a spawn, 7.9 seconds still show one defender and 8.1 show two. Another 24
    // seconds leave room for a third and a fourth, so a squad that stops growing has met its
    // limit.
    Seconds(c.every - 0.1f);
    EXPECT_EQ(Squad(), 1) << "level " << c.level;
    Seconds(0.2f);
    EXPECT_EQ(Squad(), 2) << "level " << c.level;
    Seconds(c.every * 3);
    EXPECT_EQ(Squad(), c.squad) << "full squad, level " << c.level;
    EXPECT_FLOAT_EQ(spawner->cooldownCounter, spawner->cooldown) << "a full squad waits ready";
  }
}

TEST_F(SpawnerTest, TheBarracksLevelRaisesTheDefendersHitPoints) {
  // The upgrade works in steps of a fifth: 100 × 1.2 = 120, and 120 × 1.2 = 144. Level 5 adds no
  // further hit points.
  for (auto [level, hp] : {std::pair{0, 100}, {2, 120}, {3, 144}, {5, 144}}) {
    MakePlace();
    Levels({{DataManager::TowerID_barrack_id, level}});
    Barracks(guard.get());
    Step(2);
    ASSERT_EQ(Squad(), 1);
    DamageTaker* health = Holder(0)->GetComponent<DamageTaker>();
    EXPECT_EQ(health->hitpoints, hp) << "level " << level;
    EXPECT_EQ(health->currentHitpoints, hp) << "comes out at its raised maximum, level " << level;
    EXPECT_EQ(guard->GetComponent<DamageTaker>()->hitpoints, 100) << "the template is untouched";
  }
}

TEST_F(SpawnerTest, ADefenderIsMadeAtTheSpawnPointNamedAsItsTemplateAndSentToItsPlace) {
  DefendersSpawner* spawner = Barracks(guard.get(), 2, 2);
  GameObject* door = engine.world().CreateObject("Door");
  door->transform()->SetParent(spawner->transform(), false);
  door->transform()->SetLocalPosition({0, -0.2f, 0});
  spawner->spawnPoint = door->transform();
  Step(2);
  GameObject* first = Holder(0);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->name, "Guard");
  // The positions must match exactly after two steps, so the defender is still at the door
  // although its destination is already set.
  EXPECT_EQ(first->transform()->position(), door->transform()->position());
  EXPECT_EQ(first->GetComponent<AiStateMove>()->destination.get(), point->defendPlaces[0].get());
}

TEST_F(SpawnerTest, ADeathFreesExactlyItsPlaceAndTheReplacementTakesIt) {
  Barracks(guard.get(), 2, 2);
  Seconds(2.5f);
  ASSERT_EQ(Squad(), 2);
  Ref<GameObject> second = Holder(1);
  Destroy(Holder(0));
  Step();
  EXPECT_EQ(Squad(), 1);
  EXPECT_EQ(Holder(1), second.get());
  // The second defender came at about 2 seconds, so the next is due at about 4. The test has
  // reached 2.5 and goes on to 4.6, which covers it.
  Seconds(2.1f);
  ASSERT_EQ(Squad(), 2);
  EXPECT_NE(Holder(0), nullptr) << "the freed place is filled again";
  EXPECT_EQ(Holder(1), second.get());
}

TEST_F(SpawnerTest, ABarracksBuiltOverABarracksReplacesItsSquadInPlace) {
  DefendersSpawner* old = Barracks(guard.get(), 2, 2);
  Seconds(2.5f);
  ASSERT_EQ(Squad(), 2);
  Ref<GameObject> a = Holder(0), b = Holder(1);
  // One defender is moved and the other mirrored, so the position and the facing handed over
  // cannot be mistaken for default values.
  a->transform()->SetPosition({4, 1, 0});
  Vector3 scale = b->transform()->localScale();
  b->transform()->SetLocalScale({-scale.x, scale.y, scale.z});  // faced left
  Destroy(old->gameObject());
  Barracks(knight.get(), 10, 2);
  // The new barracks has a cooldown of 10 seconds, yet both knights must stand there after two
  // steps. The take-over therefore does not wait for the spawn timer.
  Step();
  Step();
  EXPECT_FALSE(a);
  EXPECT_FALSE(b);
  ASSERT_EQ(Squad(), 2);
  EXPECT_EQ(Holder(0)->name, "Knight");
  EXPECT_EQ(Holder(0)->transform()->position(), (Vector3{4, 1, 0})) << "where the old one stood";
  EXPECT_LT(Holder(1)->transform()->localScale().x, 0) << "facing as the old one faced";
  EXPECT_EQ(Holder(1)->GetComponent<AiStateMove>()->destination.get(), point->defendPlaces[1].get());
  EXPECT_EQ(CountNamed("Guard"), 0);
}

TEST_F(SpawnerTest, WithoutATemplateOrAFreePlaceNothingIsSpawnedAndItKeepsTrying) {
  DefendersSpawner* none = Barracks(nullptr, 1, 2);
  Seconds(3);
  EXPECT_EQ(Squad(), 0);
  EXPECT_FALSE(none->TryToSpawn());
  Destroy(none->gameObject());
  Step();

  // More squad than places: the three places fill, then it waits ready.
  DefendersSpawner* spawner = Barracks(guard.get(), 1, 5);
  // With a cooldown of 1 the spawns fall at about 0, 1 and 2 seconds and fill the three spots. The
  // squad size of 5 is not reached, so here the free places set the limit.
  Seconds(4);
  EXPECT_EQ(Squad(), 3);
  EXPECT_FALSE(spawner->TryToSpawn());
  EXPECT_FLOAT_EQ(spawner->cooldownCounter, spawner->cooldown);
  // A place frees: the next step fills it, without another cooldown.
  Destroy(Holder(2));
  Step(2);
  EXPECT_EQ(Squad(), 3);
}

}  // namespace
}  // namespace wl
