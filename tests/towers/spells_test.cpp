// Spells: the armed spell's taps, its timed damage waves and who they reach, the ice that
// chills only while it holds, the fire storm's lifetime, and the spell bar of a battle with
// its icons' cooldowns, arming and disarming through real taps.

#include <cmath>

#include <gtest/gtest.h>

#include "audio/audio_manager.h"
#include "audio/sound_test_kit.h"
#include "battle/flow_test_kit.h"
#include "combat/combat_test_kit.h"
#include "platform/core/resources.h"
#include "platform/input/input_system.h"
#include "platform/physics/circle_collider_2d.h"
#include "platform/render/camera.h"
#include "platform/render/particle_system.h"
#include "platform/ui/rect_transform.h"
#include "towers/air_strike.h"
#include "towers/fire_storm_spell.h"
#include "towers/ice_spell.h"
#include "towers/smart_ice.h"
#include "towers/spells_manager.h"
#include "towers/user_action_icon.h"

namespace wl {
namespace {

// --- The armed spell and its effects, on a bare field ------------------------------------

struct SpellAreaTest : combattest::CombatTest {
  // The chill status that Ice hands to each spell as a raw pointer. The fixture owns it, so it
  // stays valid for the whole test body.
  std::unique_ptr<GameObject> chill = std::make_unique<GameObject>("Chill");
  testkit::EventRecorder* events = nullptr;

  void SetUp() override {
    CombatTest::SetUp();
    chill->AddComponent<SmartIce>();
    events = testkit::MakeRecorder(engine, {"ActionStart", "ActionCancel"});
  }

  // Builds a spell that is armed but not yet cast; the test then calls Cast or sends a tap event.
  // The delays add up, each one counting from the wave before.
  AirStrike* Spell(std::vector<float> delays, int damage, float radius, const GameObject* effect = nullptr) {
    AirStrike* spell = nullptr;
    Build("Spell", nullptr, [&](GameObject* go) {
      spell = go->AddComponent<AirStrike>();
      spell->delaysBeforeDamage = std::move(delays);
      spell->damage = damage;
      spell->radius = radius;
      spell->effectPrefab = const_cast<GameObject*>(effect);  // templates are read-only by contract
    });
    return spell;
  }
  // The ice object comes first because the lake and the snow are built as its children and then
  // stored in its fields. The circle collider is a trigger whose radius sets the area that chills.
  IceSpell* Ice(Vector2 at, float radius) {
    IceSpell* ice = nullptr;
    Build("Ice", nullptr, [&](GameObject* go) {
      go->transform()->SetPosition({at.x, at.y, 0});
      auto* area = go->AddComponent<CircleCollider2D>();
      area->radius = radius;
      area->isTrigger = true;
      ice = go->AddComponent<IceSpell>();
      ice->smartFire = chill.get();
    });
    Build("Lake", ice->transform(), [&](GameObject* go) { ice->lake = go->AddComponent<SpriteRenderer>(); });
    Build("Snow", ice->transform(), [&](GameObject* go) { ice->snow = go->AddComponent<ParticleSystem>(); });
    return ice;
  }
  // Matches part of the name because a copy of the template carries a suffix, as in
  // "Chill(Clone)". Each match adds 1.
  int Chills(GameObject* unit) {
    int n = 0;
    for (Transform* c : unit->transform()->children()) n += c->gameObject()->name.find("Chill") != std::string::npos;
    return n;
  }
};

TEST_F(SpellAreaTest, WavesHitAtTheirDelaysThenTheSpellGoesWithoutCancelling) {
  GameObject* orc = Enemy("Orc", {0.3f, 0}, 10000);
  AirStrike* spell = Spell({0.5f, 0.5f, 1.0f}, 10, 1);
  // A Ref turns false once its object is destroyed, which a raw pointer could not show.
  Ref<GameObject> spellObject = spell->gameObject();
  spell->Cast({0, 0});
  EXPECT_EQ(spell->myState, AirStrike::MyState::WaitForFX);
  EXPECT_EQ(events->Count("ActionStart"), 1);

  // Hit times (seconds after the cast) found by watching the hit points step by step.
  std::vector<float> hits;
  int last = Hp(orc);
  // A drop in hit points between two steps marks a wave. The loop has to run past the last wave at
  // 2 s, and the orc's 10000 points easily outlast three waves of at most 12.
  for (int step = 1; step <= 150; ++step) {
    Step();
    if (Hp(orc) != last) hits.push_back(step * combattest::kStep);
    last = Hp(orc);
  }
  ASSERT_EQ(hits.size(), 3u);
  // Running sums of the delays: 0.5, then 0.5 + 0.5 = 1.0, then 1.0 + 1.0 = 2.0.
  const float expected[] = {0.5f, 1.0f, 2.0f};
  for (size_t i = 0; i < 3; ++i) EXPECT_NEAR(hits[i], expected[i], 0.03f) << "wave " << i;
  EXPECT_FALSE(spellObject) << "the spell is gone after its last wave";
  EXPECT_EQ(events->Count("ActionCancel"), 0);
}

TEST_F(SpellAreaTest, EachEnemyInTheCircleTakesDamageTimesAFactorFromPoint4To1Point2) {
  // The crowd stands from x = 0 to 0.59 and the strike lands at 0.3 with radius 1, so everyone is
  // well inside. Every second unit flies, which covers both enemy tags, and sixty draws make it
  // all but certain that the factors differ.
  std::vector<GameObject*> crowd;
  for (int i = 0; i < 60; ++i)
    crowd.push_back(Enemy("U" + std::to_string(i), {0.01f * i, 0}, 1000, i % 2 ? "FlyingEnemy" : "Enemy"));
  // 1.7 from the centre of the strike, beyond its radius of 1.
  GameObject* far = Enemy("Far", {2, 0}, 1000);
  GameObject* friendly = Enemy("Friend", {0, 0}, 1000, "Defender");
  // Carries the enemy tag and a collider but no hit points, so the wave has nothing to take damage
  // from.
  GameObject* bodyOnly = Build("Crate", nullptr, [](GameObject* go) {
    go->tag = "Enemy";
    go->AddComponent<CircleCollider2D>()->radius = 0.3f;
  });
  Spell({0.1f}, 10, 1)->Cast({0.3f, 0});
  // Long enough for the single wave at 0.1 s.
  Seconds(0.2f);

  // Seeded at the opposite ends, so the first unit checked replaces both values.
  int lowest = 1000, highest = 0;
  for (GameObject* u : crowd) {
    int dealt = 1000 - Hp(u);
    lowest = std::min(lowest, dealt);
    highest = std::max(highest, dealt);
  }
  // Base damage 10 times 0.4 gives 4, and times 1.2 gives 12.
  EXPECT_GE(lowest, 4);
  EXPECT_LE(highest, 12);
  EXPECT_LT(lowest, highest) << "each target draws its own factor";
  EXPECT_EQ(Hp(far), 1000) << "outside the radius";
  EXPECT_EQ(Hp(friendly), 1000) << "only enemies are hurt";
  EXPECT_TRUE(bodyOnly->activeInHierarchy()) << "an enemy without hit points is skipped";
}

TEST_F(SpellAreaTest, TheArmedSpellGoesOnATapOnTheInterfaceOrATowerAndCastsOnAnyOtherMapTap) {
  GameObject* tower = Build("Tower", nullptr, [](GameObject* go) { go->tag = "Tower"; });
  GameObject* unit = Build("Unit", nullptr, [](GameObject* go) { go->tag = "UnitInfo"; });
  struct Case {
    const char* what;
    const char* event;
    GameObject* sender;
    bool casts;
  };
  // A tap on the interface disarms whatever its sender. On the map the tag decides: the tower and
  // the unit are built alike apart from it, and only the tower disarms.
  for (Case c : {Case{"ui tap on no icon", "UserUiClick", nullptr, false},
                 Case{"ui tap on an icon", "UserUiClick", unit, false},
                 Case{"tap on a tower", "UserClick", tower, false},
                 Case{"tap on empty ground", "UserClick", nullptr, true},
                 Case{"tap on a unit", "UserClick", unit, true}}) {
    // The recorder is shared by all the cases, so it is emptied to make each count belong to one
    // case.
    events->entries.clear();
    // A fresh effect template for each case. The spell keeps only a raw pointer to it, and the
    // spell is gone before the template is freed at the end of the loop body.
    std::unique_ptr<GameObject> fx = std::make_unique<GameObject>("Fx");
    Ref<GameObject> spell = Spell({0.5f}, 1, 1, fx.get())->gameObject();
    EventManager::TriggerEvent(c.event, c.sender, std::nullopt);
    Step();
    EXPECT_EQ(events->Count("ActionStart"), c.casts ? 1 : 0) << c.what;
    EXPECT_EQ(events->Count("ActionCancel"), c.casts ? 0 : 1) << c.what;
    EXPECT_EQ(CountNamed("Fx(Clone)"), c.casts ? 1 : 0) << c.what;
    EXPECT_EQ(static_cast<bool>(spell), c.casts) << c.what;
    // Only the casting cases get here; in the others the spell has already been destroyed.
    if (spell) {
      // Cast: later taps of any kind leave the waves running.
      EventManager::TriggerEvent("UserUiClick", nullptr, std::nullopt);
      EventManager::TriggerEvent("UserClick", tower, std::nullopt);
      Step();
      EXPECT_TRUE(spell) << c.what;
      // Passes the only wave, due 0.5 s after the cast, and with it the end of the spell.
      Seconds(0.6f);
      EXPECT_FALSE(spell) << c.what;
    }
    // The effect outlives its spell, so leftover copies are removed here; otherwise the next case
    // would count them too.
    for (GameObject* go : engine.world().objects())
      if (go && go->name == "Fx(Clone)") Destroy(go);
    Step();
  }
}

TEST_F(SpellAreaTest, ACastSpellDestroyedEarlyStopsItsWavesQuietly) {
  GameObject* orc = Enemy("Orc", {0, 0}, 1000);
  AirStrike* spell = Spell({0.3f, 0.3f}, 10, 1);
  spell->Cast({0, 0});
  // Falls between the waves at 0.3 s and 0.6 s, so exactly one has struck.
  Seconds(0.4f);
  const int afterFirst = Hp(orc);
  EXPECT_LT(afterFirst, 1000);
  Destroy(spell->gameObject());
  // Runs well past 0.6 s, when the second wave would have struck had the spell lived.
  Seconds(1);
  EXPECT_EQ(Hp(orc), afterFirst);
  EXPECT_EQ(events->Count("ActionCancel"), 0);
}

TEST_F(SpellAreaTest, TheFireStormBurnsForTheSpellsDurationThenLingersASecond) {
  // Its template says 2 s: the spell's own duration wins.
  AirStrike* spell = Spell({0.1f}, 1, 1, Resources::LoadTemplate("templates/spells/storm_fx"));
  // Must be set before Cast, which creates the effect and passes this duration on to it.
  spell->effectDuration = 1.5f;
  spell->Cast({1, 1});
  GameObject* fx = FindNamed("StormFx(Clone)");
  ASSERT_NE(fx, nullptr);
  Ref<GameObject> alive = fx;
  EXPECT_FLOAT_EQ(fx->GetComponent<FireStormSpell>()->effectDuration, 1.5f);
  EXPECT_EQ(fx->transform()->position(), (Vector3{1, 1, 0}));
  ParticleSystem* sparks = fx->transform()->Find("Embers")->gameObject()->GetComponent<ParticleSystem>();
  // The checks sit on both sides of each deadline: still burning at 1.4 s, out at 1.6 s, still
  // present at 2.4 s and gone at 2.7 s. That brackets 1.5 s of fire plus 1 s of lingering.
  Seconds(1.4f);
  EXPECT_TRUE(sparks->isPlaying());
  Seconds(0.2f);
  EXPECT_FALSE(sparks->isPlaying());
  Seconds(0.8f);
  EXPECT_TRUE(alive);
  Seconds(0.3f);
  EXPECT_FALSE(alive);
}

// Time runs on through the whole test: the ice holds from about 1 s, stops chilling by about 6 s,
// and the lake is gone by about 9 s. The waits are cumulative, so changing one shifts every later
// check.
TEST_F(SpellAreaTest, IceChillsWhoStandsInItOnlyOnceItHoldsAndUntilItThaws) {
  GameObject* early = Enemy("Early", {0, 0}, 100);
  GameObject* flyer = Enemy("Flyer", {0.2f, 0}, 100, "FlyingEnemy");
  GameObject* friendly = Enemy("Friend", {-0.2f, 0}, 100, "Defender");
  IceSpell* ice = Ice({0, 0}, 1);
  Ref<GameObject> alive = ice->gameObject();
  // Just short of the moment the ice takes hold; the next wait of 0.2 s crosses it.
  Seconds(0.9f);
  EXPECT_FALSE(ice->isSlowalbe);
  EXPECT_EQ(Chills(early), 0) << "not before the ice takes hold";
  Seconds(0.2f);
  EXPECT_TRUE(ice->isSlowalbe);
  EXPECT_EQ(Chills(early), 1);
  EXPECT_EQ(Chills(flyer), 1);
  EXPECT_EQ(Chills(friendly), 0);
  Seconds(2);
  EXPECT_EQ(Chills(early), 1) << "one status from the ice at a time";

  // The chill ran out and went while the enemy still stands on the ice: it gets a new one.
  for (Transform* c : early->transform()->children()) Destroy(c->gameObject());
  // Two steps are enough for the old status to go and for the ice, still holding, to give a new
  // one.
  Step(2);
  EXPECT_EQ(Chills(early), 1);

  Seconds(3);  // six seconds after the cast
  EXPECT_FALSE(ice->isSlowalbe);
  EXPECT_FALSE(ice->snow->isPlaying());
  // Placed close to the centre of the lake, but only after the chilling has ended, so position
  // cannot explain the missing status.
  GameObject* late = Enemy("Late", {0, 0.1f}, 100);
  Seconds(1);
  EXPECT_EQ(Chills(late), 0) << "a thawing lake chills nobody";
  EXPECT_LT(ice->lake->color.a, 1.0f);
  EXPECT_TRUE(alive);
  // Brings the clock to about 9.2 s. At the previous check, about 7.1 s, the lake was fading but
  // its object still existed.
  Seconds(2.1f);
  EXPECT_FALSE(alive) << "gone once the lake has thawed";
}

// --- Sounds ----------------------------------------------------------------------------

class SpellSoundTest : public soundtest::SoundTest {
 protected:
  void SetUp() override {
    SoundTest::SetUp();
    Load("BusScene");
    GameObject* go = world().CreateObject("Audio");
    go->AddComponent<AudioSource>();
    go->AddComponent<AudioManager>();
    engine->Frame(soundtest::kFrame);
    // Drops whatever the scene played while starting, so the counts begin at zero.
    audio()->ClearHistory();
  }
  int Count(const std::string& name) {
    int n = 0;
    for (const std::string& p : Played()) n += p == name;
    return n;
  }
};

// The spell and the ice run side by side. Strikes are due at 0.5, 1.0 and 2.0 s and the ice takes
// hold at about 1 s; the checks come at 0.45, 0.55, 2.15 and 8.15 s.
TEST_F(SpellSoundTest, TheStrikeSoundsAfterEachWaveAndTheIceOnceWhenItHolds) {
  GameObject* go = world().CreateObject("Spell");
  auto* spell = go->AddComponent<AirStrike>();
  spell->delaysBeforeDamage = {0.5f, 0.5f, 1.0f};
  spell->sfx = "Attack";
  GameObject* lake = world().CreateObject("Ice");
  lake->AddComponent<IceSpell>()->sfx = "WaveStart";
  spell->Cast({0, 0});
  Run(0.45f);
  EXPECT_EQ(Count("Attack"), 0);
  Run(0.1f);
  EXPECT_EQ(Count("Attack"), 1);
  EXPECT_EQ(Count("WaveStart"), 0) << "the ice has not taken hold yet";
  Run(1.6f);
  EXPECT_EQ(Count("Attack"), 3);
  EXPECT_EQ(Count("WaveStart"), 1);
  // Covers the rest of the ice's life, during which its sound must not repeat.
  Run(6);
  EXPECT_EQ(Count("WaveStart"), 1);
}

// --- The spell bar of a battle, through taps ---------------------------------------------

class SpellBarTest : public flowtest::FlowTest {
 public:
  void SetUp() override {
    FlowTest::SetUp();
    OpenMenu();
    PlayerPrefs::SetInt("EndlessMode", 0);
    Load("SpellMap");
    engine->Frame(flowtest::kFrame);
    // Recording starts once the map is loaded, so the counts cover only what the test itself
    // causes.
    events = Record({"ActionStart", "ActionCancel", "UserClick", "UserUiClick"});
  }

  testkit::EventRecorder* events = nullptr;

  // Collected anew on each call, in child order, which is the order that Icon's index refers to.
  // Children without a UserActionIcon are passed over.
  std::vector<UserActionIcon*> Bar() {
    std::vector<UserActionIcon*> icons;
    GameObject* folder = GameObject::Find("UI/Spells");
    for (Transform* t : folder->transform()->children())
      if (auto* icon = t->gameObject()->GetComponent<UserActionIcon>()) icons.push_back(icon);
    return icons;
  }
  // at() throws on a missing index instead of reading past the end.
  UserActionIcon* Icon(int i) { return Bar().at(static_cast<size_t>(i)); }
  void TapScreen(Vector2 screen) {
    InputSystem::Current()->InjectTap(screen);
    engine->Frame(flowtest::kFrame);
    engine->Frame(flowtest::kFrame);
  }
  void TapWorld(Vector2 at) {
    Vector3 s = Camera::main()->WorldToScreenPoint({at.x, at.y, 0});
    TapScreen({s.x, s.y});
  }
  // Takes the corners as world coordinates, so the centre goes through the same camera conversion
  // as a tap on the map.
  void TapUi(GameObject* go) {
    Vector2 min, max;
    go->GetComponent<RectTransform>()->GetWorldCorners(min, max);
    TapWorld((min + max) * 0.5f);
  }
  void TapIcon(int i) { TapUi(Icon(i)->gameObject()); }
  /// Lets every icon's starting cooldown run out.
  void Ready() { Run(6.1f); }
  // False for a destroyed object as well as for an inactive one.
  bool Shown(const Ref<GameObject>& go) { return go && go->activeSelf(); }
  // Null when the icon has no spell armed, which includes the time after a cast, since the icon
  // then lets go of it.
  AirStrike* Armed(int i) {
    GameObject* a = Icon(i)->activeUserAction.get();
    return a ? a->GetComponent<AirStrike>() : nullptr;
  }
};

TEST_F(SpellBarTest, TheBarHoldsTheMapsSpellsInOrderInARowAndNothingElse) {
  std::vector<UserActionIcon*> bar = Bar();
  // An assertion rather than an expectation, because the lines below index both entries.
  ASSERT_EQ(bar.size(), 2u) << "the placeholder made way and the storm is not allowed here";
  EXPECT_EQ(bar[0]->gameObject()->name, "boltIcon(Clone)");
  EXPECT_EQ(bar[1]->gameObject()->name, "frostIcon(Clone)");
  auto x = [](UserActionIcon* i) { return i->GetComponent<RectTransform>()->anchoredPosition.x; };
  EXPECT_FLOAT_EQ(x(bar[0]), 0);
  EXPECT_FLOAT_EQ(x(bar[1]), 140) << "icon width 120 plus the gap";
}

// The text rounds the remaining time up. From 3 s, after 0.9 s there are 2.1 s left, shown as 3;
// after 1.1 s there are 1.9 s left, shown as 2. The fill is the remaining share, 2.1 / 3 = 0.7.
TEST_F(SpellBarTest, IconsStartCoolingAndCountDownInWholeSeconds) {
  UserActionIcon* bolt = Icon(0);
  EXPECT_EQ(bolt->myState, UserActionIcon::MyState::Cooldown);
  EXPECT_TRUE(Shown(bolt->cooldownIcon));
  EXPECT_EQ(bolt->cooldownText->text, "3");
  Image* fill = bolt->cooldownIcon->GetComponent<Image>();
  Run(0.9f);
  EXPECT_EQ(bolt->cooldownText->text, "3") << "2.1 s left shows 3";
  EXPECT_NEAR(fill->fillAmount, 2.1f / 3, 0.02f);
  Run(0.2f);
  EXPECT_EQ(bolt->cooldownText->text, "2");
  // A tap while cooling is ignored.
  TapIcon(0);
  EXPECT_EQ(bolt->myState, UserActionIcon::MyState::Cooldown);
  EXPECT_FALSE(bolt->activeUserAction);
  EXPECT_EQ(FindObjectsOfType<AirStrike>().size(), 0u);
  // Takes the total past the bolt's 3 s, while the frost icon's longer cooldown is still running.
  Run(2);
  EXPECT_EQ(bolt->myState, UserActionIcon::MyState::Active);
  EXPECT_FALSE(Shown(bolt->cooldownIcon));
  EXPECT_FALSE(bolt->cooldownText->gameObject()->activeSelf());
  EXPECT_EQ(Icon(1)->myState, UserActionIcon::MyState::Cooldown) << "each icon has its own cooldown";
}

TEST_F(SpellBarTest, ATapArmsAndASecondTapOnTheSameIconDisarmsItReadyAtOnce) {
  Ready();
  TapIcon(0);
  UserActionIcon* bolt = Icon(0);
  EXPECT_EQ(bolt->myState, UserActionIcon::MyState::Highligted);
  EXPECT_TRUE(Shown(bolt->highlightIcon));
  ASSERT_NE(Armed(0), nullptr);
  EXPECT_EQ(Armed(0)->myState, AirStrike::MyState::WaitForClick);

  // The tap on its own icon reaches the armed spell as an interface tap. It must end in a single
  // cancel and no start, leaving the icon ready.
  TapIcon(0);
  EXPECT_EQ(bolt->myState, UserActionIcon::MyState::Active);
  EXPECT_FALSE(Shown(bolt->highlightIcon));
  EXPECT_FALSE(bolt->activeUserAction);
  EXPECT_EQ(FindObjectsOfType<AirStrike>().size(), 0u);
  EXPECT_EQ(events->Count("ActionCancel"), 1);
  EXPECT_EQ(events->Count("ActionStart"), 0);
  TapIcon(0);
  EXPECT_EQ(bolt->myState, UserActionIcon::MyState::Highligted) << "no cooldown after a disarm";
}

TEST_F(SpellBarTest, ArmingASecondSpellDisarmsTheFirst) {
  Ready();
  TapIcon(0);
  TapIcon(1);
  EXPECT_EQ(Icon(0)->myState, UserActionIcon::MyState::Active);
  EXPECT_FALSE(Shown(Icon(0)->highlightIcon));
  EXPECT_EQ(Icon(1)->myState, UserActionIcon::MyState::Highligted);
  // Exactly one spell may remain, and the size is asserted before the first element is read.
  ASSERT_EQ(FindObjectsOfType<AirStrike>().size(), 1u);
  EXPECT_EQ(FindObjectsOfType<AirStrike>()[0]->gameObject(), Icon(1)->activeUserAction.get());
}

TEST_F(SpellBarTest, TapsOnATowerOrOnOtherInterfaceDisarm) {
  struct Case {
    const char* what;
    std::function<void(SpellBarTest*)> tap;
  };
  // The first case taps the map at the tower's position and the second taps an unrelated button,
  // so both ways of disarming go through real input.
  for (const Case& c : {Case{"tower", [](SpellBarTest* t) { t->TapWorld({-3, 2}); }},
                        Case{"button", [](SpellBarTest* t) { t->TapUi(GameObject::Find("UI/Button")); }}}) {
    Ready();
    TapIcon(0);
    ASSERT_EQ(Icon(0)->myState, UserActionIcon::MyState::Highligted) << c.what;
    c.tap(this);
    EXPECT_EQ(Icon(0)->myState, UserActionIcon::MyState::Active) << c.what;
    EXPECT_EQ(FindObjectsOfType<AirStrike>().size(), 0u) << c.what;
    // The counts are never cleared between the cases, so zero here covers every case so far.
    EXPECT_EQ(events->Count("ActionStart"), 0) << c.what;
  }
}

TEST_F(SpellBarTest, AMapTapCastsWhereItLandsAndCoolsTheWholeBar) {
  Ready();
  Run(1);  // the frost icon is ready too by now, the bolt has been for a while
  TapIcon(0);
  // Copied before the tap because the icon drops its own reference on casting; the copy is what
  // lets the test follow the spell afterwards.
  Ref<GameObject> spell = Icon(0)->activeUserAction;
  TapWorld({2, -1});
  ASSERT_TRUE(spell);
  EXPECT_EQ(spell->GetComponent<AirStrike>()->myState, AirStrike::MyState::WaitForFX);
  Vector3 at = spell->transform()->position();
  EXPECT_NEAR(at.x, 2, 0.02f);
  EXPECT_NEAR(at.y, -1, 0.02f);
  EXPECT_EQ(events->Count("ActionStart"), 1);
  for (UserActionIcon* icon : Bar()) {
    EXPECT_EQ(icon->myState, UserActionIcon::MyState::Cooldown) << icon->gameObject()->name;
    // The tolerance leaves room for the frames that the tap itself runs, which already eat into
    // the counter.
    EXPECT_NEAR(icon->cooldownCounter, icon->cooldown, 0.05f) << "a full cooldown of its own";
    EXPECT_FALSE(icon->activeUserAction);
    EXPECT_FALSE(Shown(icon->highlightIcon));
  }
  // This tap must neither arm a second spell nor disturb the one already cast.
  TapIcon(0);
  EXPECT_EQ(Icon(0)->myState, UserActionIcon::MyState::Cooldown) << "cooling blocks re-arming";
  EXPECT_EQ(FindObjectsOfType<AirStrike>().size(), 1u) << "only the cast spell";
  Run(3);
  EXPECT_EQ(Icon(0)->myState, UserActionIcon::MyState::Active);
  EXPECT_EQ(Icon(1)->myState, UserActionIcon::MyState::Cooldown);
  EXPECT_FALSE(spell) << "its three waves took two seconds";
}

TEST_F(SpellBarTest, APausedGameHoldsTheCooldown) {
  hud()->PauseGame(true);
  // Longer than the bolt's 3 s cooldown, so without the pause the icon would be ready by now.
  Run(5);
  EXPECT_EQ(Icon(0)->myState, UserActionIcon::MyState::Cooldown);
  EXPECT_NEAR(Icon(0)->cooldownCounter, 3, 0.05f);
}

}  // namespace
}  // namespace wl
