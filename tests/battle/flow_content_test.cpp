// The authored menu, loading scene, Map1 and battle interface: wired, complete and
// playable as a designer meant them.

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "battle/capture_point.h"
#include "battle/flow_test_kit.h"
#include "battle/spawn_point.h"
#include "battle/waves_info.h"
#include "combat/damage_taker.h"
#include "platform/physics/circle_collider_2d.h"
#include "platform/ui/button.h"
#include "progress/quick_play.h"
#include "uikit/ui_control.h"

namespace wl {
namespace {

// Runs against the game's own content and steers it through its buttons, so a renamed object or a
// lost button link fails here.
class FlowContentTest : public flowtest::FlowTest {
 protected:
  void SetUp() override {
    FlowTest::SetUp();
    UseGameContent();  // the fixture engine reads the test fixtures; these read the game
  }
  // An image counts only if it is named and its .svg file is in the content; a path leading
  // nowhere is as bad as none.
  bool ImageExists(const Sprite& s) {
    return !s.empty() && engine->resources().Exists(s.path(), ".svg");
  }
  // The way a player starts: Map1's card on the level choice, then the campaign.
  void ChooseMap1Campaign() {
    engine->Frame(flowtest::kFrame);  // the level choice lays its cards out at its first frame
    GameObject::Find("MenuUI/LevelChoose/LevelPanel/Map1/btnPlay")->GetComponent<Button>()->Click();
    GameObject::Find("MenuUI/ModeSelectPanel/Board/btn_Campain")->GetComponent<Button>()->Click();
  }
  // The run is long enough to pass through the loading scene, so the tests that call this begin
  // with Map1 and its interface loaded.
  void Play() {
    OpenMenu();
    ChooseMap1Campaign();
    Run(1.2f);
  }
};

// Shortest distance from p to the line through the waypoints. Each segment takes the nearest point
// by projecting p onto it and clamping t to its ends: for (0,0) to (4,0) and p = (5,3), t is
// 20/16, clamped to 1, so the distance is measured to (4,0), about 3.16. Neighbouring waypoints
// must differ, as the squared segment length is the divisor. With fewer than two waypoints the
// result stays at 1e9, which fails the upper limits tested below.
float DistanceToPath(Vector2 p, const std::vector<Waypoint*>& w) {
  float best = 1e9f;
  for (size_t i = 0; i + 1 < w.size(); ++i) {
    Vector3 a3 = w[i]->transform()->position(), b3 = w[i + 1]->transform()->position();
    Vector2 a{a3.x, a3.y}, b{b3.x, b3.y}, d = b - a;
    float t = std::clamp(((p - a).x * d.x + (p - a).y * d.y) / (d.x * d.x + d.y * d.y), 0.0f, 1.0f);
    Vector2 q = a + d * t;
    best = std::min(best, std::hypot(p.x - q.x, p.y - q.y));
  }
  return best;
}

TEST_F(FlowContentTest, TheMenuListsNineMapsWithRisingEndlessLevelsThenPlaceholders) {
  OpenMenu();
  const std::vector<MapList::Level>* levels = dm()->getMapList();
  ASSERT_NE(levels, nullptr);
  ASSERT_GE(levels->size(), 10u);
  // Starts below zero so that the first map may require level 0; from there each requirement must
  // be strictly higher than the one before.
  int previous = -1;
  std::set<std::string> maps;
  bool unmadeSeen = false;
  for (size_t i = 0; i < levels->size(); ++i) {
    const MapList::Level& l = (*levels)[i];
    SCOPED_TRACE(l.name);
    EXPECT_TRUE(ImageExists(l.image));
    if (i < 9) {
      maps.insert(l.scene);
      // A map opens with the victory on the card before it: made maps first, then unmade ones.
      if (!MapList::IsBuilt(l.scene)) unmadeSeen = true;
      else EXPECT_FALSE(unmadeSeen) << l.scene << " comes after a map that is not made";
      EXPECT_NE(l.name, MapList::kComingSoon);
      EXPECT_GT(l.requireLevel, previous) << "endless opens later on later maps";
      previous = l.requireLevel;
    } else {
      EXPECT_EQ(l.name, MapList::kComingSoon);
      EXPECT_EQ(l.scene, MapList::kComingSoon);
    }
  }
  // The set shows that no map is missing or listed twice; the order is compared separately below.
  EXPECT_EQ(maps, (std::set<std::string>{"Map1", "Map2", "Map3", "Map4", "Map5", "Map6", "Map7", "Map8", "Map9"}));
  // Every map is made, so the cards run in the campaign's order: each opens the next.
  std::vector<std::string> order;
  for (size_t i = 0; i < 9 && i < levels->size(); ++i) order.push_back((*levels)[i].scene);
  EXPECT_EQ(order, (std::vector<std::string>{"Map1", "Map2", "Map3", "Map4", "Map5", "Map6", "Map7", "Map8", "Map9"}));
  EXPECT_NE(UIControl::instane.get(), nullptr) << "the menu has its interface root";
}

TEST_F(FlowContentTest, ChoosingMap1sCampaignOpensItThroughTheLoadingScene) {
  // Set to endless first, so that the 0 read later must have been written by the campaign button.
  // The -1 default there likewise keeps a missing key from passing.
  PlayerPrefs::SetInt("EndlessMode", 1);
  OpenMenu();
  ChooseMap1Campaign();
  // One frame after the click the loading scene is active; Map1 replaces it only during the longer
  // run below.
  engine->Frame(flowtest::kFrame);
  EXPECT_EQ(world().activeScene()->name, "LoadingGamePlay");
  EXPECT_EQ(PlayerPrefs::GetInt("EndlessMode", -1), 0);
  Run(1.2f);
  EXPECT_EQ(world().activeScene()->name, "Map1");
  ASSERT_NE(world().FindScene("BattleUI"), nullptr);
  EXPECT_EQ(hud()->GetGold(), 250) << "a new player's start gold is the map's";
  EXPECT_EQ(level()->beforeLooseCounter, 24) << "the map's lives (tables/maps/Map1.json)";
  EXPECT_EQ(LabelText("UI/WaveTimer/WaveText"), "coming nearly");
}

TEST_F(FlowContentTest, TheBattleInterfaceIsWiredAndCountsEveryKind) {
  Play();
  UiManager* ui = hud();
  ASSERT_NE(ui, nullptr);
  EXPECT_TRUE(ui->goldAmount && ui->defeatAttempts && ui->save && ui->gemText && ui->gemBag);
  EXPECT_EQ(ui->exitSceneName, "MainMenu");
  WavesTimer* t = timer();
  ASSERT_NE(t, nullptr);
  EXPECT_TRUE(t->timeBar && t->InfoWaveText && t->showTime && t->highlightedFX &&
              t->gameSpeedToggle && t->gameSpeedToggleText && t->finalWaveWarning);
  EXPECT_EQ(UIControl::instane->gameObject(), ui->gameObject());

  ASSERT_EQ(ui->listEnemyKilled.size(), 27u);
  std::set<int> ids;
  for (const UiManager::EnemyInfo& e : ui->listEnemyKilled) {
    SCOPED_TRACE(e.name);
    ids.insert(e.id);
    EXPECT_FALSE(e.name.empty());
    EXPECT_GE(e.level, 1);
    EXPECT_TRUE(ImageExists(e.img));
    EXPECT_EQ(e.couter, 0);
  }
  // 27 distinct ids with 1 as the lowest and 27 as the highest leave no room for a gap or a
  // duplicate.
  EXPECT_EQ(ids.size(), 27u);
  EXPECT_EQ(*ids.begin(), 1);
  EXPECT_EQ(*ids.rbegin(), 27);

  // Every kind Map1 can send is in the statistics.
  for (const auto* list : {&level()->allowedEnemies, &level()->allowedFlyEnemies})
    for (const Ref<GameObject>& kind : *list) {
      // The statistics know a kind by the id on its DamageTaker, so an enemy with an id outside
      // the list would be killed without being counted.
      ASSERT_TRUE(kind);
      const DamageTaker* health = kind->GetComponent<DamageTaker>();
      ASSERT_NE(health, nullptr) << kind->name;
      EXPECT_TRUE(ids.count(health->id)) << kind->name;
    }
}

TEST_F(FlowContentTest, Map1WavesMatchItsTimetableAndTheRoadEndsAtTheKeep) {
  Play();
  const std::vector<float>& timeouts = FindObjectOfType<WavesInfo>()->wavesTimeouts;
  EXPECT_GE(timeouts.size(), 10u);
  EXPECT_LE(timeouts.size(), 15u);
  for (float s : timeouts) EXPECT_GE(s, 15) << "time to build between waves";
  std::vector<SpawnPoint*> spawners = FindObjectsOfType<SpawnPoint>();
  ASSERT_FALSE(spawners.empty());
  GameObject* keep = GameObject::Find("CapturePoint");
  ASSERT_NE(keep, nullptr);
  // The keep is reached when a path passes within its collider's radius, so the road need not
  // cross its exact centre.
  float radius = keep->GetComponent<CircleCollider2D>()->radius;
  Vector3 k = keep->transform()->position();
  for (SpawnPoint* s : spawners) {
    SCOPED_TRACE(s->transform()->parent()->gameObject()->name);
    // Waves and timeouts are matched by position, so lists of different length would leave a wave
    // without its time or a time without its wave.
    EXPECT_EQ(s->waves.size(), timeouts.size()) << "one wave list entry per timeout";
    ASSERT_TRUE(s->path);
    EXPECT_LT(DistanceToPath({k.x, k.y}, s->path->Waypoints()), radius)
        << "every path runs through the keep";
  }
}

TEST_F(FlowContentTest, BuildingPlacesStandBesideTheRoadNotOnItNorOnEachOther) {
  Play();
  std::vector<GameObject*> places;
  for (GameObject* go : world().objects())
    if (go && go->name.rfind("Place", 0) == 0) places.push_back(go);
  ASSERT_GE(places.size(), 6u);
  std::vector<Waypoint*> road;
  // Flying routes are left out because buildings only have to keep clear of the ground road. With
  // several ground spawn points the last one found supplies the road.
  for (SpawnPoint* s : FindObjectsOfType<SpawnPoint>())
    if (!s->isFlyWay) road = s->path->Waypoints();
  ASSERT_FALSE(road.empty());
  for (GameObject* p : places) {
    SCOPED_TRACE(p->name);
    Vector3 at = p->transform()->position();
    float d = DistanceToPath({at.x, at.y}, road);
    // Both limits are measured from the road's centre line to the place's centre, so a place must
    // lie in a band between 1.1 and 2.8 units away.
    EXPECT_GE(d, 1.1f) << "clear of the road";
    EXPECT_LE(d, 2.8f) << "close enough for a tower to reach it";
    EXPECT_LT(std::abs(at.x), 9.4f);
    EXPECT_LT(std::abs(at.y), 4.4f) << "clear of the screen edge and the HUD";
    // Places are compared by identity, so a place skips only itself, and two places on the same
    // spot still fail with distance 0.
    for (GameObject* q : places)
      if (q != p) {
        Vector3 o = q->transform()->position();
        EXPECT_GE(std::hypot(at.x - o.x, at.y - o.y), 1.6f) << q->name;
      }
  }
}

}  // namespace
}  // namespace wl
