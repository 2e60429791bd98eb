/*
 * Checks which sounds an AudioManager lets through, read from the audio system's play history.
 * Sounds are asked for by game events sent through EventManager or by direct calls. PlayAttack and
 * PlayDie each start a hold that silences further sounds of their own kind for a stretch of game
 * time, while PlaySound has none. The holds run as steps of the manager's object, so they advance
 * only as the tests run frames, and they end when the object is switched off.
 */
#include "audio/audio_manager.h"

#include <set>

#include <gtest/gtest.h>

#include "audio/sound_test_kit.h"
#include "battle/event_manager.h"
#include "platform/core/time.h"

namespace wl {
namespace {

using soundtest::kFrame;

class AudioManagerTest : public soundtest::SoundTest {
 protected:
  AudioManager* manager = nullptr;
  AudioSource* source = nullptr;

  void SetUp() override {
    SoundTest::SetUp();
    Load("BusScene");
    GameObject* go = world().CreateObject("Audio");
    // The source goes on before the manager, which then plays through it without being given it.
    source = go->AddComponent<AudioSource>();
    manager = go->AddComponent<AudioManager>();
    // Lets the new components start. The history is cleared after that, so sounds from the scene's
    // start do not count in a test.
    engine->Frame(kFrame);
    audio()->ClearHistory();
  }
};

TEST_F(AudioManagerTest, GameEventsPlayTheirSoundGroups) {
  struct Case {
    const char* event;
    const char* group;  // empty: plays nothing
  };
  const Case cases[] = {
      {"WaveStart", "WaveStart"}, {"StartWave", "WaveStart"}, {"Captured", "Captured"},
      {"UserClick", "UIClick"},   {"UserUiClick", "UIClick"}, {"TowerBuild", "Build"},
      {"TowerSell", "Sell"},      {"Defeat", "Defeat"},       {"Victory", "Victory"},
      {"GamePaused", ""},         {"UnitKilled", ""},         {"SaveWave", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.event);
    audio()->ClearHistory();
    // Every event gets the same arguments, so what is played depends on the event's name alone.
    EventManager::TriggerEvent(c.event, nullptr, Text("True"), std::nullopt);
    if (*c.group) EXPECT_EQ(Played(), std::vector<std::string>{c.group});
    else EXPECT_TRUE(Played().empty());
  }
  EXPECT_EQ(EventManager::instance->ListenerCount("GamePaused"), 1u)
      << "the pause is heard, though it makes no sound";
}

TEST_F(AudioManagerTest, ADisabledManagerHearsNoEventsAndTheLastEnabledOneIsTheInstance) {
  EXPECT_EQ(AudioManager::instance.get(), manager);
  // From here two managers are active. The newer one takes over the instance, though the first
  // still exists.
  GameObject* other = world().CreateObject("Audio2");
  auto* second = other->AddComponent<AudioManager>();
  EXPECT_EQ(AudioManager::instance.get(), second);

  other->SetActive(false);
  manager->gameObject()->SetActive(false);
  EventManager::TriggerEvent("TowerBuild", nullptr, std::nullopt, std::nullopt);
  EXPECT_TRUE(Played().empty());
  EXPECT_EQ(AudioManager::instance.get(), second) << "disabling does not hand over";

  // Enabling claims the instance again. It must also restore exactly one listener: a leftover from
  // before would play the sound twice.
  manager->gameObject()->SetActive(true);
  EXPECT_EQ(AudioManager::instance.get(), manager);
  EventManager::TriggerEvent("TowerBuild", nullptr, std::nullopt, std::nullopt);
  EXPECT_EQ(Played(), std::vector<std::string>{"Build"}) << "one listener, one sound";

  // Destruction takes effect with the next frame, hence the extra one. The other manager still
  // exists but is switched off, and it does not step in.
  Destroy(manager->gameObject());
  engine->Frame(kFrame);
  EXPECT_FALSE(AudioManager::instance) << "a destroyed manager is no instance";
}

TEST_F(AudioManagerTest, AttackSoundsHoldBackForHalfTheClipInGameTime) {
  // Ten towers fire a 0.4 s shot in the same frame: one is heard, the next may start
  // 0.2 s later.
  for (int i = 0; i < 10; ++i) manager->PlayAttack("sfx/shot");
  EXPECT_EQ(Played(), std::vector<std::string>{"sfx/shot"});
  EXPECT_TRUE(manager->attackCoroutine);
  Run(0.18f);
  manager->PlayAttack("sfx/shot");
  EXPECT_EQ(Played().size(), 1u) << "still held back at 0.18 s";
  // 0.18 + 0.04 = 0.22 s, just past the 0.2 s hold, which is half of the 0.4 s clip.
  Run(0.04f);
  EXPECT_FALSE(manager->attackCoroutine);
  manager->PlayAttack("sfx/shot");
  EXPECT_EQ(Played().size(), 2u);
}

TEST_F(AudioManagerTest, ABlockFollowsTheVariationASoundGroupChose) {
  // "CannonShot" has a 0.4 s and a 0.6 s variation: the hold is half of the one drawn.
  std::set<std::string> heard;
  for (int round = 0; round < 8; ++round) {
    SCOPED_TRACE(round);
    audio()->ClearHistory();
    manager->PlayAttack("CannonShot");
    ASSERT_EQ(audio()->History().size(), 1u);
    heard.insert(audio()->History().back().clip);
    // Worked out from the clip really played: 0.2 s for the 0.4 s variation and 0.3 s for the 0.6
    // s one. A hold based on the group's name could not tell them apart.
    const double hold = audio()->ClipLength(audio()->History().back().clip) * 0.5;
    // Stops 0.05 s short of the end of the hold. The 0.07 s below then goes 0.02 s past it, which
    // leaves room for frame steps.
    Run(static_cast<float>(hold) - 0.05f);
    EXPECT_TRUE(manager->attackCoroutine);
    Run(0.07f);
    EXPECT_FALSE(manager->attackCoroutine);
  }
  // If one variation came up every time, only one of the two hold lengths would have been tested.
  EXPECT_EQ(heard.size(), 2u) << "the seeded draws picked both variations";
}

TEST_F(AudioManagerTest, ADeathSoundHoldsForItsWholeClipEvenWhenCutShort) {
  manager->PlayDie("sfx/death_1");  // 1 s
  audio()->StopGroup("");  // one-shot clips have no group name: this cuts them short
  ASSERT_EQ(audio()->PlayingCount(""), 0);
  Run(0.5f);
  manager->PlayDie("sfx/death_2");
  EXPECT_EQ(Played(), std::vector<std::string>{"sfx/death_1"});
  // 0.5 + 0.52 = 1.02 s, just past the 1 s clip. The hold is counted from the clip's length, so
  // stopping the sound early did not shorten it.
  Run(0.52f);
  manager->PlayDie("sfx/death_2");
  EXPECT_EQ(Played(), (std::vector<std::string>{"sfx/death_1", "sfx/death_2"}));
  // The hold of the second death sound has only just begun, and the attack sound still plays.
  manager->PlayAttack("sfx/shot");
  EXPECT_EQ(Played().size(), 3u) << "attack and death sounds hold back only their own kind";
}

TEST_F(AudioManagerTest, APausedGameKeepsTheBlockUntilPlayResumes) {
  manager->PlayAttack("sfx/shot");
  Time::SetTimeScale(0);
  Run(2.0f);
  manager->PlayAttack("sfx/shot");
  EXPECT_EQ(Played().size(), 1u) << "no game time passed while paused";
  Time::SetTimeScale(1);
  // The pause used up none of the 0.2 s hold, so nearly all of it is still to run after play
  // resumes.
  Run(0.22f);
  manager->PlayAttack("sfx/shot");
  EXPECT_EQ(Played().size(), 2u);
}

TEST_F(AudioManagerTest, AManagerSwitchedOffWhileBlockingStartsUnblockedWhenBack) {
  manager->PlayAttack("sfx/shot");
  manager->PlayDie("sfx/death_1");
  manager->gameObject()->SetActive(false);  // its unblocking steps end here
  // Longer than both holds, 0.2 s and 1 s, but the steps that would clear them are gone. The
  // manager must therefore clear them itself, or it would stay silent for good.
  Run(1.5f);
  manager->gameObject()->SetActive(true);
  EXPECT_FALSE(manager->attackCoroutine);
  EXPECT_FALSE(manager->dieCoroutine);
  manager->PlayAttack("sfx/shot");
  manager->PlayDie("sfx/death_2");
  // Two sounds from before the switch-off and two after it.
  EXPECT_EQ(Played().size(), 4u);
}

TEST_F(AudioManagerTest, UnknownOrEmptyNamesPlayNothingAndHoldNothingBack) {
  manager->PlayAttack("");
  manager->PlayDie("sfx/no_such_clip");
  manager->PlaySound("NoSuchGroup");
  EXPECT_TRUE(Played().empty());
  EXPECT_FALSE(manager->attackCoroutine);
  EXPECT_FALSE(manager->dieCoroutine);
  // Sent with no frame in between: a hold begun by one of the silent requests would still be
  // running and would swallow these.
  manager->PlayAttack("sfx/shot");
  manager->PlayDie("sfx/death_1");
  EXPECT_EQ(Played(), (std::vector<std::string>{"sfx/shot", "sfx/death_1"}))
      << "a silent request in the same frame holds nothing back";
  EXPECT_TRUE(log.Contains("Audio: unknown sound group 'NoSuchGroup'"));
}

TEST_F(AudioManagerTest, ClipsPlayOnTheSourceWithItsVolumeAndBusAndOverlap) {
  // Changed after the manager has started, so the source's settings must be read when a sound is
  // played and not copied at the start.
  source->volume = 0.5f;
  source->bus = "Weapon";
  manager->PlaySound("sfx/hit");
  manager->PlaySound("sfx/hit");
  ASSERT_EQ(audio()->History().size(), 2u);
  EXPECT_EQ(audio()->History().back().bus, "Weapon");
  EXPECT_FLOAT_EQ(audio()->History().back().volume, 0.5f);
  EXPECT_EQ(audio()->PlayingCount(""), 2) << "plain sounds overlap";

  manager->PlaySound("CannonShot");
  EXPECT_EQ(audio()->History().back().group, "CannonShot");
  EXPECT_EQ(audio()->History().back().bus, "Weapon") << "a group keeps its own bus";
  EXPECT_FLOAT_EQ(audio()->History().back().volume, 0.5f);

  // The source is optional: without one the clip still plays, at full volume on the default bus.
  manager->audioSource = nullptr;
  manager->PlaySound("sfx/hit");
  EXPECT_EQ(audio()->History().back().bus, "SFX") << "without a source: centred on SFX";
  EXPECT_FLOAT_EQ(audio()->History().back().volume, 1.0f);
}

}  // namespace
}  // namespace wl
