// What a melee blow sounds like: the common "Attack" group, or the unit's own when its attack
// names one; nothing when the blow finds its victim dead.

#include <gtest/gtest.h>

#include "audio/sound_test_kit.h"
#include "combat/attack_melee.h"
#include "combat/damage_taker.h"

namespace wl {
namespace {

// Runs in the loaded "BusScene" and compares the groups played with what the blow should sound
// like.
class MeleeSoundTest : public soundtest::SoundTest {
 protected:
  void SetUp() override {
    SoundTest::SetUp();
    Load("BusScene");
  }
  GameObject* Unit(const char* name, const char* tag, int hitpoints) {
    GameObject* go = world().CreateObject(name);
    go->tag = tag;
    // Hit points are set while the object is inactive, so the component starts with them in place.
    // The victim's 20 hit points become 15 after one blow although currentHitpoints is never set
    // here.
    go->SetActive(false);
    auto* health = go->AddComponent<DamageTaker>();
    health->hitpoints = hitpoints;
    go->SetActive(true);
    return go;
  }
  AttackMelee* Fighter(const std::string& sfx) {
    GameObject* unit = Unit("Fighter", "Enemy", 50);
    GameObject* reach = world().CreateObject("MeleeAttack");
    reach->transform()->SetParent(unit->transform(), false);
    reach->SetActive(false);
    auto* melee = reach->AddComponent<AttackMelee>();
    melee->damage = 5;
    // The blow lands 0.1 s after Fire: the check at 0.05 s must hear nothing, the one at 0.15 s
    // must hear it.
    melee->fireDelay = 0.1f;
    melee->sfx = sfx;
    reach->SetActive(true);
    return melee;
  }
};

TEST_F(MeleeSoundTest, ABlowSoundsTheUnitsOwnGroupOrTheCommonOne) {
  struct Case {
    const char* sfx;
    const char* heard;
  };
  // An empty sfx falls back to the common group; a named one replaces it, so exactly one sound is
  // heard either way.
  for (const Case& c : {Case{"", "Attack"}, Case{"Bite", "Bite"}}) {
    SCOPED_TRACE(c.sfx);
    AttackMelee* melee = Fighter(c.sfx);
    GameObject* victim = Unit("Militia", "Defender", 20);
    // Forgets whatever played during set-up, so the list holds only this blow's sound.
    audio()->ClearHistory();
    melee->Fire(victim->transform());
    Run(0.05f);
    EXPECT_TRUE(Played().empty()) << "not before the blow lands";
    Run(0.1f);
    EXPECT_EQ(Played(), std::vector<std::string>{c.heard});
    EXPECT_EQ(victim->GetComponent<DamageTaker>()->currentHitpoints, 15);
  }
}

TEST_F(MeleeSoundTest, ABlowAtTheDeadIsSilent) {
  AttackMelee* melee = Fighter("Bite");
  GameObject* victim = Unit("Militia", "Defender", 20);
  melee->Fire(victim->transform());
  // The victim dies between Fire and the landing, so the check for a living victim has to happen
  // when the blow lands.
  victim->GetComponent<DamageTaker>()->currentHitpoints = 0;
  audio()->ClearHistory();
  Run(0.2f);
  EXPECT_TRUE(Played().empty());
}

}  // namespace
}  // namespace wl
