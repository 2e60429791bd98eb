/*
 * Drives the wave countdown through whole battles set up by the flow test fixture, and checks what
 * a player and other objects would notice. Most tests give StartBattle a table of countdowns,
 * record chosen events, advance game time with Run and then compare labels, event parameters and
 * timer fields. Some write the timer's counter directly to skip a long wait, then run a frame or
 * more so the change shows. Saved waves and the chosen game speed live outside the battle, so
 * tests that depend on them set them before StartBattle.
 */
#include "battle/waves_timer.h"

#include <gtest/gtest.h>

#include "battle/flow_test_kit.h"
#include "battle/warning_manager.h"
#include "platform/core/log.h"

namespace wl {
namespace {

using flowtest::FlowTest;
using WavesTimerTest = FlowTest;

constexpr const char* kSave = "FlowMap.kvf";

// Returns a setup step that replaces the scene's countdown table, one entry in seconds per wave.
// The table is captured by value, so the step stays valid after the caller's vector is gone.
std::function<void()> Timeouts(std::vector<float> t) {
  return [t] { FindObjectOfType<WavesInfo>()->wavesTimeouts = t; };
}

TEST(WavesTimerSeconds, ShowsRoundedHalfToEvenInsideTheWindowOnly) {
  struct Case {
    float seconds;
    float upTo;
    const char* text;
  };
  // The window is closed at both ends and is tested before rounding: 5.4 would round to 5 but is
  // already past 5, so it gives no text, and 0.99 is blank although it would round to 1. Halves go
  // to the even neighbour, so 2.5 shows 2 and 3.5 shows 4.
  const Case cases[] = {
      {8.6f, 9, "9"}, {2.5f, 9, "2"}, {3.5f, 9, "4"}, {1.0f, 9, "1"}, {0.99f, 9, ""},
      {9.0f, 9, "9"}, {9.2f, 9, ""},  {30, 9, ""},    {-1, 9, ""},    {4.6f, 5, "5"},
      {5.4f, 5, ""},  {5.0f, 5, "5"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(WavesTimer::SecondsText(c.seconds, c.upTo), c.text)
        << c.seconds << " s, window up to " << c.upTo;
}

TEST_F(WavesTimerTest, StartsEachWaveOnItsCountdownAndEndsWithTheFinalWave) {
  // The first wave is due at 5 s and the others follow 4 s apart. The runs below add up to 45.5 s,
  // just past wave 11 at 5 + 10 * 4 = 45 s, and then to 49.5 s, just past the final wave at 49 s.
  std::vector<float> twelve(12, 4.0f);
  twelve[0] = 5;
  StartBattle(false, Timeouts(twelve));
  auto* rec = Record({"WaveStart", "TimerEnd"});
  EXPECT_EQ(LabelText("UI/Timer/Wave"), "coming nearly");
  EXPECT_EQ(timer()->getMaxWave(), 12);
  EXPECT_FALSE(GameObject::Find("UI/Timer/Flash")) << "the highlight waits for a wave";

  // 4.9 s and then 5.1 s bracket the 5 s countdown, which leaves room for the frame length without
  // letting an early or late start pass.
  Run(4.9f);
  EXPECT_EQ(rec->Count("WaveStart"), 0);
  Run(0.2f);
  ASSERT_EQ(rec->Count("WaveStart"), 1);
  EXPECT_EQ(rec->entries[0].param, Text("0"));
  EXPECT_EQ(LabelText("UI/Timer/Wave"), "1 of 12");
  EXPECT_TRUE(GameObject::Find("UI/Timer/Flash"));
  Run(0.3f);
  EXPECT_FALSE(GameObject::Find("UI/Timer/Flash")) << "shown for highlightedTO only";

  Run(4 * 10 + 0.1f);  // waves 2 … 11
  EXPECT_EQ(rec->Count("WaveStart"), 11);
  EXPECT_EQ(LabelText("UI/Timer/Wave"), "11 of 12");
  EXPECT_EQ(rec->Count("TimerEnd"), 0);
  Run(4);
  EXPECT_EQ(LabelText("UI/Timer/Wave"), "Final Wave");
  EXPECT_EQ(rec->Count("TimerEnd"), 1);
  EXPECT_TRUE(timer()->finished);
  EXPECT_EQ(rec->Events().back(), "TimerEnd");
  // The event carries a zero-based index while the label counts from one, so twelve waves send 0
  // to 11.
  std::vector<std::string> params;
  for (auto& e : rec->entries)
    if (e.event == "WaveStart") params.push_back(*e.param);
  EXPECT_EQ(params.front(), "0");
  EXPECT_EQ(params.back(), "11");

  Run(30);
  EXPECT_EQ(rec->Count("WaveStart"), 12) << "nothing after the last wave";
}

TEST_F(WavesTimerTest, TheBarAndSecondsFollowTheCountdown) {
  StartBattle(false, Timeouts({20, 20}));
  auto* bar = GameObject::Find("UI/Timer/Bar")->GetComponent<Image>();
  Run(10);
  // Half of a 20 s countdown is left. The tolerance of 0.02 equals 0.4 s of it, which absorbs the
  // frame steps.
  EXPECT_NEAR(bar->fillAmount, 0.5f, 0.02f);
  EXPECT_EQ(LabelText("UI/Timer/Seconds"), "");
  // The next frame takes a little off the counter before the label is read. Starting at 8.62
  // leaves 0.12 s before the value would round to 8 instead of 9.
  timer()->counter = 8.62f;
  engine->Frame(flowtest::kFrame);
  EXPECT_EQ(LabelText("UI/Timer/Seconds"), "9");
  timer()->counter = 0.5f;
  engine->Frame(flowtest::kFrame);
  EXPECT_EQ(LabelText("UI/Timer/Seconds"), "");
}

TEST_F(WavesTimerTest, CallingEarlyWorksNearTheEndOfTheCountdownAndPaysForTheSecondsSaved) {
  struct Case {
    float left;
    bool starts;
    int pay;              // at 1.5 gold a second, rounded down
    const char* refused;  // the toast of a refused call
  };
  // Timeout 60: a third is 20.
  for (Case c : {Case{25, false, 0, "Toast: Too early: the next wave can be called in 5 s"}, Case{19, true, 28, ""},
                 Case{20.5f, false, 0, "Toast: Too early: the next wave can be called in 1 s"},
                 Case{10, true, 15, ""}, Case{0.5f, true, 0, ""}}) {
    SCOPED_TRACE(std::to_string(c.left) + " s left");
    StartBattle(false, Timeouts({60, 60}));
    auto* rec = Record({"WaveStart", "EffectManager_TextCrit"});
    timer()->earlyCallGoldPerSecond = 1.5f;
    // Gold is compared with the amount held before the call, so the starting gold of a battle does
    // not matter here.
    const int gold = hud()->GetGold();
    LogCapture log;
    timer()->counter = c.left;
    timer()->onFinishNow();
    engine->Frame(flowtest::kFrame);
    engine->Frame(flowtest::kFrame);
    EXPECT_EQ(rec->Count("WaveStart"), c.starts ? 1 : 0);
    EXPECT_EQ(hud()->GetGold(), gold + c.pay);
    ASSERT_EQ(rec->Count("EffectManager_TextCrit"), c.pay > 0 ? 1 : 0) << "the pay rises as a number";
    if (c.pay > 0) {
      EXPECT_EQ(flowtest::ParamOf(rec, "EffectManager_TextCrit"), Text("+" + std::to_string(c.pay)));
    }
    EXPECT_EQ(log.Count(c.refused), *c.refused ? 1 : 0);
    if (!c.starts) {
      EXPECT_NEAR(timer()->counter, c.left, 0.1f) << "a refused call changes nothing";
    }
  }
}

TEST_F(WavesTimerTest, CallingEarlyDoesNothingInEndlessOrAfterTheLastWave) {
  StartBattle(true, Timeouts({60, 60}));
  timer()->counter = 5;
  timer()->onFinishNow();
  EXPECT_FLOAT_EQ(timer()->counter, 5);

  // A table with one entry makes the first wave the last one, so the timer has finished after 1 s.
  StartBattle(false, Timeouts({1}));
  Run(1.5f);
  ASSERT_TRUE(timer()->finished);
  timer()->onFinishNow();  // must not index past the table
  EXPECT_TRUE(timer()->finished);
}

TEST_F(WavesTimerTest, AResumedCampaignStartsTheSavedWaveAfterTheFirstCountdown) {
  // The save has to exist before the battle starts, because the timer already holds wave 4 when
  // StartBattle returns.
  Saves::Save("currentWave", 4, kSave);
  StartBattle(false, Timeouts({5, 30, 30, 30, 30, 8}));
  auto* rec = Record({"WaveStart"});
  EXPECT_EQ(timer()->currentWave, 4);
  Run(4.9f);
  EXPECT_EQ(rec->Count("WaveStart"), 0) << "the first countdown still runs";
  Run(0.2f);
  ASSERT_EQ(rec->Count("WaveStart"), 1);
  EXPECT_EQ(rec->entries[0].param, Text("4"));
  EXPECT_EQ(LabelText("UI/Timer/Wave"), "5 of 6");
  // The wait before the saved wave is entry 0 of the table, 5 s, and not that wave's own 30 s.
  // Once index 4 has started, the countdown continues with entry 5, which is 8 s.
  EXPECT_FLOAT_EQ(timer()->currentTimeout, 8);
}

TEST_F(WavesTimerTest, SaveWaveStoresTheStartingWaveInCampaignOnly) {
  StartBattle(false, Timeouts({1, 30, 30}));
  // The spawn points send "SaveWave" while "WaveStart" is handled, before the count moves.
  struct SaveOnStart : Component {
    void Hear(GameObject*, const Text&, const Text&) {
      EventManager::TriggerEvent("SaveWave", nullptr, std::nullopt);
    }
  };
  auto* saver = world().CreateObject("Saver")->AddComponent<SaveOnStart>();
  EventManager::StartListening("WaveStart", saver, &SaveOnStart::Hear);
  Run(1.1f);
  // The stored number is the zero-based index of the wave that is just starting. The fallback of
  // -1 keeps a missing key apart from a stored 0.
  EXPECT_EQ(Saves::Load<int>("currentWave", kSave, -1), 0);
  // Ends the 30 s countdown at once, so the second wave starts within the next run.
  timer()->counter = 0;
  Run(0.1f);
  EXPECT_EQ(Saves::Load<int>("currentWave", kSave, -1), 1);

  // Without this the value left by the campaign part would still be in the file, and the endless
  // check would fail for the wrong reason.
  Saves::DeleteFile(kSave);
  StartBattle(true);
  EventManager::TriggerEvent("SaveWave", nullptr, std::nullopt);
  EXPECT_FALSE(Saves::KeyExists("currentWave", kSave));
}

TEST_F(WavesTimerTest, EndlessStartsTheStreamOnceAndShowsTheSpawnersCycles) {
  StartBattle(true);
  auto* rec = Record({"WaveStart"});
  EXPECT_EQ(LabelText("UI/Timer/Wave"), "Endless");
  Run(5);
  ASSERT_EQ(rec->Count("WaveStart"), 1) << "once, at the first physics step";
  EXPECT_EQ(rec->entries[0].param, Text("0"));
  EXPECT_EQ(timer()->currentWave, 1);

  // Gives the label a new text and the countdown a new length of 30 s. After 15 s the bar is half
  // full and the seconds are still blank; after 25.6 s about 4.4 s remain, which shows as 4. None
  // of this sends another wave event.
  timer()->updateWaveText("Wave 3", 30);
  EXPECT_EQ(LabelText("UI/Timer/Wave"), "Wave 3");
  auto* bar = GameObject::Find("UI/Timer/Bar")->GetComponent<Image>();
  Run(15);
  EXPECT_NEAR(bar->fillAmount, 0.5f, 0.02f);
  EXPECT_EQ(LabelText("UI/Timer/Seconds"), "");
  Run(10.6f);
  EXPECT_EQ(LabelText("UI/Timer/Seconds"), "4");
  EXPECT_EQ(rec->Count("WaveStart"), 1);
}

TEST_F(WavesTimerTest, TheSpeedToggleSwitchesBetweenNormalAndFast) {
  StartBattle();
  auto* toggle = GameObject::Find("UI/Timer/Speed")->GetComponent<Toggle>();
  EXPECT_EQ(LabelText("UI/Timer/Speed/Text"), "x1");
  toggle->SetIsOn(true);
  EXPECT_EQ(LabelText("UI/Timer/Speed/Text"), "x2");
  // The label reads x2, but the factor really applied is 1.4. Both the time scale and the stored
  // speed have to follow the toggle.
  EXPECT_FLOAT_EQ(Time::timeScale(), Common::SpeedGame_Max);
  EXPECT_FLOAT_EQ(Common::SpeedGame, 1.4f);
  toggle->SetIsOn(false);
  EXPECT_EQ(LabelText("UI/Timer/Speed/Text"), "x1");
  EXPECT_FLOAT_EQ(Time::timeScale(), 1);
  EXPECT_FLOAT_EQ(Common::SpeedGame, 1);
}

TEST_F(WavesTimerTest, TheSpeedChosenWhilePausedAppliesOnResume) {
  StartBattle();
  auto* toggle = GameObject::Find("UI/Timer/Speed")->GetComponent<Toggle>();
  hud()->PauseGame(true);
  toggle->SetIsOn(true);
  EXPECT_FLOAT_EQ(Time::timeScale(), 0) << "still paused";
  hud()->ResumeGame();
  EXPECT_FLOAT_EQ(Time::timeScale(), 1.4f);
}

TEST_F(WavesTimerTest, TheNextBattleShowsTheSpeedThatIsStillChosen) {
  // The speed is static and is not tied to one battle, so the toggle, its label and the time scale
  // must all be taken from it at the start.
  Common::SpeedGame = Common::SpeedGame_Max;
  StartBattle();
  EXPECT_TRUE(GameObject::Find("UI/Timer/Speed")->GetComponent<Toggle>()->isOn);
  EXPECT_EQ(LabelText("UI/Timer/Speed/Text"), "x2");
  EXPECT_FLOAT_EQ(Time::timeScale(), 1.4f);
}

TEST_F(WavesTimerTest, TheFinalWaveRaisesTheWarningThatFadesLetterByLetter) {
  // The final wave starts at 2 s. The first letter goes about 3 s later and the next ones 0.3 s
  // apart, so WAR is left after 3.9 s.
  StartBattle(false, Timeouts({1, 1}));
  Run(2.1f);
  GameObject* warning = GameObject::Find("UI/Warning");
  ASSERT_NE(warning, nullptr);
  EXPECT_EQ(LabelText("UI/Warning/Text"), "WARNING");
  struct Step {
    float after;
    const char* text;
  };
  for (Step s : {Step{3.0f, "WARNIN"}, Step{0.3f, "WARNI"}, Step{0.3f, "WARN"}, Step{0.3f, "WAR"}}) {
    Run(s.after);
    EXPECT_EQ(LabelText("UI/Warning/Text"), s.text);
  }
  Run(1.25f);
  EXPECT_EQ(GameObject::Find("UI/Warning"), nullptr) << "it switched itself off";
  // The lookup by name no longer finds the object, so its emptied text is read through the pointer
  // taken earlier.
  EXPECT_EQ(warning->GetComponent<WarningManager>()->text->text, "");
}

TEST_F(WavesTimerTest, ReloadClearsTheFieldAndRestartsFromTheNextWave) {
  StartBattle(false, Timeouts({5, 6, 7}));
  GameObject* walker = world().CreateObject("Walker");
  walker->tag = "Enemy";
  GameObject* flyer = world().CreateObject("Flyer");
  flyer->tag = "FlyingEnemy";
  auto* rec = Record({"WaveStart"});
  // Reloading from index 0 moves straight on to index 1: that wave's event is sent at once and the
  // counter takes entry 1 of the table, 6 s.
  timer()->reload(0);
  EXPECT_EQ(LabelText("UI/Timer/Wave"), "1 of 3");
  EXPECT_EQ(timer()->currentWave, 1);
  EXPECT_FLOAT_EQ(timer()->counter, 6);
  ASSERT_EQ(rec->Count("WaveStart"), 1);
  EXPECT_EQ(rec->entries[0].param, Text("1"));
  // The enemies are looked up after a frame has passed. One object per tag shows that walking and
  // flying enemies are both removed.
  engine->Frame(flowtest::kFrame);
  EXPECT_EQ(GameObject::Find("Walker"), nullptr);
  EXPECT_EQ(GameObject::Find("Flyer"), nullptr);
}

}  // namespace
}  // namespace wl
