// Death sounds of units go through the sound player's death channel: one at a time, each
// holding back the next for its length.

#include <set>

#include <gtest/gtest.h>

#include "audio/audio_manager.h"
#include "audio/sound_test_kit.h"
#include "combat/damage_taker.h"

namespace wl {
namespace {

using soundtest::kFrame;

class DeathSoundTest : public soundtest::SoundTest {
 protected:
  void SetUp() override {
    SoundTest::SetUp();
    Load("BusScene");
  }
  void AddManager() {
    GameObject* go = world().CreateObject("Audio");
    go->AddComponent<AudioSource>();
    go->AddComponent<AudioManager>();
  }
  DamageTaker* MakeUnit(const std::string& sfx, const std::string& sfx2 = "",
                        const std::string& sfx3 = "", int chance = 1) {
    GameObject* go = world().CreateObject("Grunt");
    go->tag = "Enemy";
    go->SetActive(false);  // fields first, then it wakes
    auto* health = go->AddComponent<DamageTaker>();
    health->hitpoints = 5;
    health->dieSfx = sfx;
    health->dieSfx2 = sfx2;
    health->dieSfx3 = sfx3;
    health->randomdieSfx = chance;
    go->SetActive(true);
    return health;
  }
  void Kill(DamageTaker* unit) { unit->TakeDamage(100); }
  // Units dying one by one, each after the last death sound has let go.
  std::vector<std::string> DeathsApart(int n, const std::string& sfx, const std::string& sfx2,
                                       const std::string& sfx3, int chance = 1) {
    audio()->ClearHistory();
    for (int i = 0; i < n; ++i) {
      Kill(MakeUnit(sfx, sfx2, sfx3, chance));
      Run(1.05f);
    }
    return Played();
  }
};

TEST_F(DeathSoundTest, WithoutASoundPlayerUnitsDieSilently) {
  Kill(MakeUnit("sfx/death_1"));
  engine->Frame(kFrame);
  EXPECT_TRUE(Played().empty());
}

TEST_F(DeathSoundTest, AWaveDyingTogetherIsOneCryAndTheNextComesAfterIt) {
  AddManager();
  std::vector<DamageTaker*> units;
  for (int i = 0; i < 10; ++i) units.push_back(MakeUnit("sfx/death_1"));  // 1 s
  for (DamageTaker* u : units) Kill(u);
  EXPECT_EQ(Played(), std::vector<std::string>{"sfx/death_1"});
  Run(0.9f);
  Kill(MakeUnit("sfx/death_1"));
  EXPECT_EQ(Played().size(), 1u);
  Run(0.15f);
  Kill(MakeUnit("sfx/death_1"));
  EXPECT_EQ(Played().size(), 2u);
}

TEST_F(DeathSoundTest, ThePlayedCryIsDrawnAmongTheUnitsClips) {
  AddManager();
  struct Case {
    const char *sfx, *sfx2, *sfx3;
    std::set<std::string> heard;
  };
  const Case cases[] = {
      {"sfx/death_1", "", "", {"sfx/death_1"}},
      {"sfx/death_1", "sfx/death_2", "", {"sfx/death_1", "sfx/death_2"}},
      {"sfx/death_1", "sfx/death_2", "sfx/death_3", {"sfx/death_1", "sfx/death_2", "sfx/death_3"}},
      // A draw that lands on an empty slot plays nothing; the others still do.
      {"sfx/death_1", "", "sfx/death_3", {"sfx/death_1", "sfx/death_3"}},
      {"", "sfx/death_2", "sfx/death_3", {}},  // no first clip: no death sound at all
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.sfx) + " | " + c.sfx2 + " | " + c.sfx3);
    const std::vector<std::string> played = DeathsApart(24, c.sfx, c.sfx2, c.sfx3);
    EXPECT_EQ(std::set<std::string>(played.begin(), played.end()), c.heard);
    if (*c.sfx && !*c.sfx2 && *c.sfx3) {
      EXPECT_LT(played.size(), 24u) << "the empty slot is drawn sometimes";
    }
  }
}

TEST_F(DeathSoundTest, AOneInNChanceCriesOnlyForSomeDeaths) {
  AddManager();
  const size_t always = DeathsApart(30, "sfx/death_3", "", "", 1).size();
  const size_t some = DeathsApart(30, "sfx/death_3", "", "", 3).size();
  EXPECT_EQ(always, 30u);
  EXPECT_GT(some, 0u);
  EXPECT_LT(some, 25u);
}

}  // namespace
}  // namespace wl
