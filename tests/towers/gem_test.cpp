// Gems on the map: drops, chest values, collecting by tap and by the collector, the bag,
// and the stored total.

#include <algorithm>
#include <cmath>
#include <set>

#include <gtest/gtest.h>

#include "battle/flow_test_kit.h"
#include "combat/damage_taker.h"
#include "platform/core/random.h"
#include "platform/core/resources.h"
#include "platform/core/time.h"
#include "towers/collector.h"
#include "towers/gem.h"
#include "towers/gem_bag.h"
#include "towers/price.h"

namespace wl {
namespace {

using flowtest::kFrame;

// The cast drops const so that the pointer fits fields such as hud()->GemPrefag. The tests hand
// the result on or instantiate it, and must not change it, since it is the loaded template itself.
GameObject* Template(const std::string& path) {
  return const_cast<GameObject*>(Resources::LoadTemplate(path));
}

// z is left out, so a difference in depth goes unnoticed.
float Distance(Vector3 a, Vector3 b) { return std::hypot(a.x - b.x, a.y - b.y); }

// A battle with a bag wired up by hand. `bag` is null until StartWithBag runs or the test makes
// one, so that has to come before a Drop that hands it over. total() reads through dm() and can't
// be called once a test has destroyed the data manager.
class GemTest : public flowtest::FlowTest {
 protected:
  GameObject* bag = nullptr;
  GameObject* show = nullptr;

  void StartWithBag() {
    StartBattle();
    // The bag rests at (6, 4) and shows two units lower, as the HUD's pill does.
    bag = world().CreateObject("Bag");
    bag->transform()->SetPosition({6, 4, 0});
    show = world().CreateObject("BagShow");
    show->transform()->SetPosition({6, 2, 0});
    GemBag* gb = bag->AddComponent<GemBag>();
    gb->posSHow = show->transform();
    gb->text = bag->AddComponent<Label>();
    hud()->gemBag = bag;
    hud()->GemPrefag = Template("templates/gems/Gem");
    // Runs after the wiring, so the bag's first frame already has posSHow and text.
    engine->Frame(kFrame);
  }
  // The name lets a test recognise the gem as an event's sender. With `withBag` false the gem gets
  // no bag from here.
  Gem* Drop(Vector3 at, const std::string& name = "Gem", bool withBag = true) {
    GameObject* go = Instantiate(Template("templates/gems/Gem"), at, 0.0f);
    go->name = name;
    Gem* gem = go->GetComponent<Gem>();
    if (withBag) gem->setBag(bag);
    engine->Frame(kFrame);
    return gem;
  }
  // Sends the click event directly, with no pointer position or hit test, so `obj` may also be
  // null for a tap on nothing. The frame lets its effects run.
  void Tap(GameObject* obj) {
    EventManager::TriggerEvent("UserClick", obj, std::nullopt);
    engine->Frame(kFrame);
  }
  int total() { return dm()->progress.gem; }
};

TEST(GemValue, ChestValuesAndOdds) {
  struct Case {
    int random;
    double chestShare;
  };
  for (Case c : {Case{1, 1.0}, Case{4, 0.25}, Case{10, 0.1}}) {
    SCOPED_TRACE(c.random);
    // The fixed seed makes the draws repeatable. The tolerance of 0.025 is wide for 4000 draws: at
    // a share of 0.25 the standard deviation is about 0.007.
    Random::InitState(11);
    const int draws = 4000;
    int chests = 0;
    std::set<int> values;
    for (int i = 0; i < draws; ++i) {
      Gem g;
      g.setRandom(c.random);
      // Collected on every draw, so amountChest has to be 4, 5 or 6 even when the gem turns out to
      // be a single one.
      values.insert(g.amountChest);
      if (g.isChest()) {
        ++chests;
        EXPECT_EQ(g.amount, g.amountChest);
      } else {
        EXPECT_EQ(g.amount, 1);
      }
    }
    EXPECT_EQ(values, (std::set<int>{4, 5, 6}));
    EXPECT_NEAR(static_cast<double>(chests) / draws, c.chestShare, 0.025);
  }
}

TEST_F(GemTest, KillsDropGemsAtTheOddsOfTheBountyAndHandThemTheBag) {
  StartWithBag();
  // Without the data store a kill saves nothing, so thousands of kills stay quick.
  Destroy(dm()->gameObject());
  engine->Frame(kFrame);
  struct Case {
    int bounty;
    int odds;
    double chestShare;
  };
  // Seeded once for all cases, so adding or reordering cases changes the draws of those after
  // them.
  Random::InitState(5);
  for (Case c : {Case{1, 75, 0.1}, Case{50, 30, 0.1}, Case{150, 10, 0.25}}) {
    SCOPED_TRACE(c.bounty);
    GameObject* enemy = world().CreateObject("Enemy");
    enemy->tag = "Enemy";
    enemy->AddComponent<Price>()->price = c.bounty;
    const int kills = 3000;
    // The same enemy object is reported killed each time. No frame runs in between, so the gems
    // are still lying there to be counted.
    for (int i = 0; i < kills; ++i) hud()->UnitKilled(enemy, std::nullopt, std::nullopt);
    std::vector<Gem*> gems = FindObjectsOfType<Gem>();
    const double expected = static_cast<double>(kills) / c.odds;
    // About four standard deviations of a random count. A bounty of 1 expects 3000 / 75 = 40 gems,
    // give or take 25; a bounty of 150 expects 300, give or take 69.
    EXPECT_NEAR(static_cast<double>(gems.size()), expected, 4 * std::sqrt(expected));
    int chests = 0;
    for (Gem* g : gems) {
      EXPECT_EQ(g->bag.get(), bag);
      chests += g->isChest() ? 1 : 0;
      Destroy(g->gameObject());
    }
    if (c.bounty == 150) {
      // 0.15 lies between the chest shares 0.1 and 0.25, so this tells the better odds from the
      // ordinary ones. With 300 gems it asks for more than 45 chests.
      EXPECT_GT(chests, static_cast<int>(gems.size() * 0.15));
    }
    Destroy(enemy);
    // Lets the destroyed gems and enemy go, so the next case does not count them.
    engine->Frame(kFrame);
  }
}

TEST_F(GemTest, ATapCollectsOnceAndOnlyTheTappedGem) {
  StartWithBag();
  Gem* gem = Drop({1, 1, 0});
  Gem* other = Drop({-2, 1, 0}, "Other");
  Tap(nullptr);
  Tap(bag);
  EXPECT_EQ(total(), 0);
  EXPECT_FALSE(gem->isAdd);

  Tap(gem->gameObject());
  EXPECT_TRUE(gem->isAdd);
  EXPECT_EQ(total(), 1);
  EXPECT_FALSE(other->isAdd);
  // Two more ways to reach a gem that is already collected: the interface click and a direct call.
  // The total has to stay at 1.
  EventManager::TriggerEvent("UserUiClick", gem->gameObject(), std::nullopt);
  gem->collect(gem->gameObject());
  EXPECT_EQ(total(), 1);
}

TEST_F(GemTest, TapAndCollectorInTheSameFrameCountOnce) {
  OpenMenu();
  dm()->progress.towerLevels[DataManager::GemCollector_id] = 1;
  StartWithBag();
  Gem* gem = Drop({2, -1, 0});
  // Placed right on the gem, with no frame before the tap below, so both ways of collecting fall
  // due together. The 0.2 s run is shorter than the 0.5 s a collected gem waits, so the gem is
  // still there to be touched.
  GameObject* c = Instantiate(Template("templates/gems/Collector"), Vector3{2, -1, 0}, 0.0f);
  ASSERT_NE(c, nullptr);
  EventManager::TriggerEvent("UserClick", gem->gameObject(), std::nullopt);
  Run(0.2f);  // the collector's trigger touches it in the steps of these frames
  EXPECT_EQ(total(), 1);
}

TEST_F(GemTest, AChestShowsItsValueAndASingleGemDoesNot) {
  StartWithBag();
  testkit::EventRecorder* rec = Record({"EffectManager_TextCrit"});
  Gem* single = Drop({0, 0, 0});
  Tap(single->gameObject());
  EXPECT_EQ(rec->Count("EffectManager_TextCrit"), 0);

  Gem* chest = Drop({1, 0, 0});
  // Made a chest by hand, with amount equal to amountChest as setRandom leaves it. The total then
  // becomes 1 + 6 = 7.
  chest->amountChest = 6;
  chest->amount = 6;
  Tap(chest->gameObject());
  ASSERT_EQ(rec->Count("EffectManager_TextCrit"), 1);
  EXPECT_EQ(flowtest::ParamOf(rec, "EffectManager_TextCrit"), Text("+6"));
  EXPECT_EQ(total(), 7);
}

TEST_F(GemTest, ACollectedGemFliesToTheShownBagAndGoes) {
  StartWithBag();
  Gem* gem = Drop({-3, 0, 0});
  // A Ref turns false once the object is destroyed, while the raw gem pointer would dangle after
  // the flight.
  Ref<GameObject> go = gem->gameObject();
  Tap(go.get());
  Run(0.4f);
  EXPECT_LT(Distance(go->transform()->position(), {-3, 0, 0}), 0.01f);  // waits 0.5 s first
  EXPECT_LT(Distance(bag->transform()->position(), show->transform()->position()), 0.01f);
  Run(2.3f);
  EXPECT_FALSE(go);
  EXPECT_EQ(bag->GetComponent<Label>()->text, "1");
}

TEST_F(GemTest, AGemWithoutABagIsCountedButStays) {
  StartWithBag();
  Gem* gem = Drop({0, 2, 0}, "Loose", false);
  Ref<GameObject> go = gem->gameObject();
  Tap(go.get());
  // Longer than the 2.7 s in which a gem with a bag has flown off and gone, so a gem still here is
  // one that never set out.
  Run(3);
  EXPECT_EQ(total(), 1);
  ASSERT_TRUE(go);
  EXPECT_LT(Distance(go->transform()->position(), {0, 2, 0}), 0.01f);
}

TEST_F(GemTest, TheBagGoesBackAfterItsCountdownUnlessShownAgain) {
  StartWithBag();
  GemBag* gb = bag->GetComponent<GemBag>();
  const Vector3 rest{6, 4, 0};
  gb->show();
  Run(0.3f);
  EXPECT_LT(Distance(bag->transform()->position(), show->transform()->position()), 0.01f);
  // Three whole-second ticks, then 2 s of waiting and 0.5 s of sliding.
  Run(3.1f);
  EXPECT_EQ(gb->timeToHide, -1);
  EXPECT_LT(Distance(bag->transform()->position(), show->transform()->position()), 0.01f);
  // Shown again while the slide back waits: it stays shown.
  gb->show();
  // The first slide back would have ended at about 3 + 2 + 0.5 = 5.5 s. This run ends at 6 s, so a
  // slide that was not called off would show.
  Run(2.6f);
  EXPECT_LT(Distance(bag->transform()->position(), show->transform()->position()), 0.01f);
  // The second show came at 3.4 s, so its own 5.5 s end at about 8.9 s; the check comes at 9.5 s.
  Run(3.5f);
  EXPECT_LT(Distance(bag->transform()->position(), rest), 0.01f);
}

TEST_F(GemTest, TheCollectorVisitsGemsInDropOrderAndComesBackToRest) {
  OpenMenu();
  dm()->progress.towerLevels[DataManager::GemCollector_id] = 3;  // 5 s a flight
  dm()->collector = Template("templates/gems/Collector");
  GameObject* rest = nullptr;
  // The rest place is set while the battle is being set up, so that the collector can take it as
  // its SleepPos.
  StartBattle(false, [&] {
    rest = world().CreateObject("Rest");
    rest->transform()->SetPosition({-1, -2, 0});
    level()->GemCollectPos = rest->transform();
  });
  Collector* c = FindObjectOfType<Collector>();
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(c->SleepPos.get(), rest->transform());
  EXPECT_FLOAT_EQ(c->speed, 5);
  bag = world().CreateObject("Bag");
  bag->AddComponent<GemBag>();

  testkit::EventRecorder* rec = Record({"RemoveGem"});
  // G1 is the farthest from the rest place, at about 5.4 units against 5.0 for G2 and 5.1 for G3.
  // A collector that went to the nearest gem first would start with G2 and fail the order below.
  Drop({4, 0, 0}, "G1");
  Drop({-4, 2, 0}, "G2");
  Drop({0, 3, 0}, "G3");
  // Three flights of 5 s take 15 s, which leaves some slack; the 6 s run further down covers the
  // flight home.
  Run(18);
  ASSERT_EQ(rec->entries.size(), 3u);
  EXPECT_EQ(rec->entries[0].senderName, "G1");
  EXPECT_EQ(rec->entries[1].senderName, "G2");
  EXPECT_EQ(rec->entries[2].senderName, "G3");
  EXPECT_EQ(total(), 3);
  Run(6);
  EXPECT_LT(Distance(c->transform()->position(), rest->transform()->position()), 0.45f);
  EXPECT_TRUE(c->list.empty());
}

TEST_F(GemTest, TheCollectorComesWithItsUpgradeAndFliesFasterWithLevels) {
  struct Case {
    int level;
    bool present;
    float speed;
  };
  OpenMenu();
  dm()->collector = Template("templates/gems/Collector");
  // `speed` is the time of a flight in seconds, so a faster collector has a smaller number: 10, 8,
  // then 5. Level 4 keeps the 5 of level 3.
  for (Case c : {Case{0, false, 0}, Case{1, true, 10}, Case{2, true, 8}, Case{3, true, 5},
                 Case{4, true, 5}}) {
    SCOPED_TRACE(c.level);
    // Set before StartBattle, because the new battle decides from it whether a collector comes and
    // how fast it is.
    dm()->progress.towerLevels[DataManager::GemCollector_id] = c.level;
    StartBattle();
    Collector* collector = FindObjectOfType<Collector>();
    ASSERT_EQ(collector != nullptr, c.present);
    if (collector) {
      EXPECT_FLOAT_EQ(collector->speed, c.speed);
    }
  }
}

TEST_F(GemTest, TheStoredTotalSurvivesLeavingAndARestart) {
  StartWithBag();
  Gem* gem = Drop({1, 1, 0});
  Tap(gem->gameObject());
  // Straight out of the battle, mid-flight, and the game closed.
  Load("MainMenu");
  // The old engine goes before the new one is made. The gem, bag and show pointers are dead from
  // here on, and the total can come only from what was stored in the data folder.
  engine.reset();
  EngineConfig config;
  config.contentDir = WARDLINE_SOURCE_DIR "/tests/fixtures";
  config.dataDir = data.string();
  engine = std::make_unique<Engine>(config);
  OpenMenu();
  EXPECT_EQ(dm()->progress.gem, 1);
}

}  // namespace
}  // namespace wl
