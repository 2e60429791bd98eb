// The pause dialog, the victory dialog and the defeat menu over the fixture battle, with
// the game's own dialog templates.

#include <gtest/gtest.h>

#include "audio/sound_test_kit.h"
#include "battle/dialog_pause.h"
#include "battle/flow_test_kit.h"
#include "battle/victory_dialog.h"
#include "platform/app/in_app_review.h"
#include "platform/input/input_system.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "progress/map_list.h"
#include "uikit/dialog_confirm_control.h"
#include "uikit/ui_control.h"

namespace wl {
namespace {

using flowtest::kFrame;

// The save file of the fixture's campaign map, used to tell whether a restart kept or dropped the
// saved campaign.
constexpr const char* kSave = "FlowMap.kvf";

// Drives the dialogs as a player would, through their buttons and the back key, and looks them up
// by name among the children of the UI root. The lookups return raw pointers, valid only while the
// dialog lives; tests that outlast a dialog hold a Ref instead.
class BattleDialogTest : public flowtest::FlowTest {
 protected:
  void SetUp() override {
    FlowTest::SetUp();
    // This must follow the base SetUp, which has to bring up the engine before there is an audio
    // system to fill.
    soundtest::InstallSounds(*Sound::Get());  // ready sounds, so the music can be muted
  }
  // Looks at direct children only and returns the first match, or null when there is none. A
  // dialog that is still fading out is found too, so tests run some time before they look for its
  // successor.
  GameObject* Under(const std::string& name) {
    for (Transform* child : UIControl::instane->transform()->children())
      if (child->gameObject()->name == name) return child->gameObject();
    return nullptr;
  }
  int Count(const std::string& name) {
    int n = 0;
    // The comparison adds 1 for a match and 0 otherwise.
    for (Transform* child : UIControl::instane->transform()->children())
      n += child->gameObject()->name == name;
    return n;
  }
  // The dialog must not be null. A failed ASSERT here leaves only this helper, so the calling test
  // carries on after a wrong path.
  void Press(GameObject* dialog, const std::string& path) {
    Transform* t = dialog->transform()->Find(path);
    ASSERT_NE(t, nullptr) << path;
    t->gameObject()->GetComponent<Button>()->Click();
  }
  void PauseButton() { GameObject::Find("UI/Pause")->GetComponent<Button>()->Click(); }
  bool MusicMuted() { return Sound::Get()->ArePlaylistsMuted(); }
  static float Alpha(GameObject* go) { return go->GetComponent<CanvasGroup>()->alpha(); }
  // Null means that no confirmation is open, which lets tests check both that a question was asked
  // and that none was.
  DialogConfirmControl* Confirm() {
    GameObject* d = Under("DialogConfirm");
    return d ? d->GetComponent<DialogConfirmControl>() : nullptr;
  }
};

TEST_F(BattleDialogTest, ThePauseButtonOpensOneDialogThatStopsTimeAndMutesTheMusic) {
  StartBattle();
  PauseButton();
  // The second tap comes before any frame has run, so the first dialog must already count as open
  // by then.
  PauseButton();
  EXPECT_EQ(Count("DialogPause"), 1) << "tapping twice opens one";
  GameObject* dialog = Under("DialogPause");
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->transform()->localPosition(), (Vector3{0, 0, 0}));
  EXPECT_FLOAT_EQ(Time::timeScale(), 0);
  EXPECT_TRUE(MusicMuted());
  EXPECT_FALSE(hud()->paused) << "only time stops; the dialog covers the screen";
  engine->Frame(kFrame);
  // One frame into the fade the dialog is still mostly transparent. Time scale is 0, so a fade on
  // scaled time would never reach the 1.0 checked after a further 0.25 s.
  EXPECT_LT(Alpha(dialog), 0.5f);
  Run(0.25f);
  EXPECT_FLOAT_EQ(Alpha(dialog), 1.0f) << "faded in on real time while the game stands";
}

TEST_F(BattleDialogTest, ResumeRestoresTheChosenSpeedAndTheMusic) {
  StartBattle();
  // The faster speed is chosen before pausing, so the 1.4 expected later shows that resuming goes
  // back to Common::SpeedGame and not simply to 1.
  Common::SpeedGame = Common::SpeedGame_Max;
  PauseButton();
  Run(0.3f);
  GameObject* dialog = Under("DialogPause");
  // Recording starts after the pause, so only events from the resume press are seen.
  auto* rec = Record({"ButtonPressed", "GamePaused"});
  Press(dialog, "Panel/Resume");
  EXPECT_FLOAT_EQ(Time::timeScale(), 1.4f);
  EXPECT_FALSE(MusicMuted());
  EXPECT_EQ(flowtest::ParamOf(rec, "ButtonPressed"), Text("Resume"));
  // A Ref turns false once its object is destroyed, whereas the raw pointer would dangle after the
  // fade.
  Ref<GameObject> ref = dialog;
  Run(0.25f);
  EXPECT_FALSE(ref) << "faded out and gone";
}

TEST_F(BattleDialogTest, RestartFromThePauseDialogAsksAndNoGoesBackToTheBattle) {
  StartBattle();
  // A campaign save has to exist beforehand, so that its survival after "No" means something.
  Saves::Save("goldAmount", 7, kSave);
  PauseButton();
  Press(Under("DialogPause"), "Panel/Restart");
  ASSERT_NE(Confirm(), nullptr) << "a campaign asks first";
  EXPECT_FLOAT_EQ(Time::timeScale(), 0);
  Run(0.3f);
  EXPECT_EQ(Under("DialogPause"), nullptr) << "the pause dialog closed before asking";
  // The music is back while time still stands: the mute went with the pause dialog, and the open
  // question keeps the time scale at 0.
  EXPECT_FALSE(MusicMuted());
  EXPECT_EQ(Confirm()->btnYes_txt->text, "Yes");
  EXPECT_EQ(Confirm()->btnNo_txt->text, "No");
  Press(Under("DialogConfirm"), "Panel/ButtonNo");
  EXPECT_FLOAT_EQ(Time::timeScale(), 1) << "not left frozen with no dialog to leave by";
  EXPECT_FALSE(hud()->paused);
  EXPECT_TRUE(Saves::FileExists(kSave));
  // A wrongly started restart or exit would need frames to show, so the scene is checked only
  // after some have run.
  Run(0.3f);
  EXPECT_EQ(world().activeScene()->name, "FlowMap");
}

TEST_F(BattleDialogTest, AnEndlessRestartFromThePauseDialogStartsAFreshBattle) {
  StartBattle(true);
  // Leaves 60 of the 100 gold, so reading 100 again later proves that the battle was rebuilt and
  // not merely resumed.
  hud()->SpendGold(40);
  PauseButton();
  Press(Under("DialogPause"), "Panel/Restart");
  EXPECT_EQ(Confirm(), nullptr);
  // The restart is not complete within the press; frames must run before the new battle can be
  // read.
  engine->Frame(kFrame);
  engine->Frame(kFrame);
  EXPECT_EQ(hud()->GetGold(), 100);
  EXPECT_FLOAT_EQ(Time::timeScale(), 1);
}

TEST_F(BattleDialogTest, ExitLeavesForTheExitSceneWithTheMusicBack) {
  StartBattle();
  PauseButton();
  auto* rec = Record({"SceneQuit"});
  Press(Under("DialogPause"), "Panel/Exit");
  // The event is sent during the press itself, while the scene changes only in the frame that
  // follows.
  EXPECT_EQ(rec->Count("SceneQuit"), 1);
  engine->Frame(kFrame);
  EXPECT_EQ(world().activeScene()->name, "BusScene");
  EXPECT_FLOAT_EQ(Time::timeScale(), 1);
  EXPECT_FALSE(MusicMuted()) << "the dialog went with its scene";
}

TEST_F(BattleDialogTest, TheBackKeyPausesResumesAndClosesTheTopmostDialogFirst) {
  StartBattle();
  PressBack();
  ASSERT_NE(Under("DialogPause"), nullptr) << "the back key pauses a running battle";
  EXPECT_FLOAT_EQ(Time::timeScale(), 0);
  // Lets the pause dialog finish opening before the settings are put on top of it.
  Run(0.3f);
  Press(Under("DialogPause"), "Panel/Settings");
  ASSERT_NE(Under("DialogSetting"), nullptr);
  PressBack();
  Run(0.3f);
  EXPECT_EQ(Under("DialogSetting"), nullptr) << "the settings on top close first";
  ASSERT_NE(Under("DialogPause"), nullptr);
  // Closing the settings must not restart time, because the pause dialog underneath is still open.
  EXPECT_FLOAT_EQ(Time::timeScale(), 0);
  PressBack();
  Run(0.3f);
  EXPECT_EQ(Under("DialogPause"), nullptr);
  EXPECT_FLOAT_EQ(Time::timeScale(), 1) << "resumed";
  EXPECT_EQ(Count("DialogPause"), 0) << "and not reopened by the same press";
}

TEST_F(BattleDialogTest, TheDestroyEventClosesThePauseDialog) {
  StartBattle();
  PauseButton();
  Ref<GameObject> dialog = Under("DialogPause");
  // The event needs no sender or parameter. The music returns at once, while the object goes only
  // after its fade.
  EventManager::TriggerEvent("DialogPause_Destroy", nullptr, std::nullopt);
  EXPECT_FALSE(MusicMuted());
  Run(0.3f);
  EXPECT_FALSE(dialog);
}

TEST_F(BattleDialogTest, TheRankingButtonOpensThePlayersRankingAboveTheDialog) {
  StartBattle();
  PauseButton();
  std::vector<std::pair<int, int>> calls;
  // The lambda refers to the local vector, so the static hook has to be emptied before the test
  // ends. Emptying it early also serves the second press, which must add no call.
  DialogPause::showRankList = [&](int index, int type) { calls.emplace_back(index, type); };
  GameObject* dialog = Under("DialogPause");
  Press(dialog, "Panel/Ranking");
  DialogPause::showRankList = {};
  Press(dialog, "Panel/Ranking");  // no ranking screen: nothing happens
  ASSERT_EQ(calls.size(), 1u);
  // The dialog's own sibling index is passed on, which gives the ranking screen a place relative
  // to it; the second value is 0.
  EXPECT_EQ(calls[0], std::make_pair(dialog->transform()->GetSiblingIndex(), 0));
}

// --- Victory and defeat --------------------------------------------------------------------

class RecordingReview : public ReviewService {
 public:
  // Handed back as the result of the request: empty means success, and any text makes it a
  // failure. It has to be set before the flow is asked for.
  std::string error;
  int requests = 0, launches = 0;
  void RequestReviewFlow(RequestDone done) override {
    ++requests;
    // Answers within the call, so a launch that follows from it has been counted by the time the
    // request returns.
    done(error, ReviewInfo{"token"});
  }
  void LaunchReviewFlow(const ReviewInfo& info, LaunchDone done) override {
    EXPECT_EQ(info.token, "token") << "launched with what the request gave";
    ++launches;
    // The launch callback may be empty, and calling an empty std::function would throw.
    if (done) done("");
  }
};

TEST_F(BattleDialogTest, AVictoryShowsTheKillsTheNextMapAndAsksForAReview) {
  // The menu comes first because the map list sits on the data manager's object, which must exist
  // before the battle starts.
  OpenMenu();
  dm()->GetComponent<MapList>()->levels = {
      {"Meadow", Sprite::FromPath("art/gem"), "FlowMap", 1},
      {"Snow Pass", Sprite::FromPath("art/blue_square"), "SpawnMap", 3}};
  StartBattle();
  // Kills are kept per enemy entry; 4 and 3 must appear in the dialog as their sum, 7.
  hud()->listEnemyKilled[0].couter = 4;
  hud()->listEnemyKilled[1].couter = 3;
  LogCapture log;
  EventManager::TriggerEvent("Victory", nullptr, std::nullopt);
  // The two runs bracket the one second delay: nothing at 0.9 s, the dialog at 1.1 s.
  Run(0.9f);
  EXPECT_EQ(Under("VictoryDialog"), nullptr) << "a second after the victory";
  Run(0.2f);
  GameObject* dialog = Under("VictoryDialog");
  ASSERT_NE(dialog, nullptr);
  auto* victory = dialog->GetComponent<VictoryDialog>();
  EXPECT_EQ(victory->txtKill->text, "7");
  EXPECT_EQ(victory->mapName->text, "Snow Pass");
  EXPECT_EQ(victory->mapImage->sprite.path(), "art/blue_square");
  EXPECT_EQ(log.Count("Review: flow requested"), 1);
  EXPECT_EQ(log.Count("Review: flow launched"), 1);
  EXPECT_TRUE(hud()->paused);
  Run(0.3f);
  EXPECT_FLOAT_EQ(Alpha(dialog), 1.0f);

  Press(dialog, "Panel/Continue");  // a named button: "Back"
  engine->Frame(kFrame);
  EXPECT_EQ(world().activeScene()->name, "BusScene");
}

TEST_F(BattleDialogTest, WinningTheLastMadeMapKeepsTheCardAndAFailedReviewRequestLaunchesNothing) {
  OpenMenu();
  // The next map is listed, but its scene is not made yet: no promise of it.
  dm()->GetComponent<MapList>()->levels = {{"Meadow", Sprite::FromPath("art/gem"), "FlowMap", 1},
                                           {"Desert", Sprite::FromPath("art/gem"), "Map3", 2}};
  auto review = std::make_unique<RecordingReview>();
  // Ownership moves to InAppReview below, so this plain pointer is how the counters are read
  // afterwards. It is valid only while that service stays set.
  RecordingReview* seen = review.get();
  review->error = "no store";
  InAppReview::Set(std::move(review));
  StartBattle();
  EventManager::TriggerEvent("Victory", nullptr, std::nullopt);
  Run(1.2f);
  auto* victory = Under("VictoryDialog")->GetComponent<VictoryDialog>();
  // The current map is followed by an entry whose scene cannot be opened, so the card must not
  // take that entry's name or picture.
  EXPECT_EQ(victory->mapName->word, "ComingSoon") << "the template's card stays";
  EXPECT_EQ(victory->mapImage->sprite.path(), "art/maps/cards/coming_soon");
  EXPECT_EQ(seen->requests, 1);
  EXPECT_EQ(seen->launches, 0);
  EXPECT_EQ(victory->txtKill->text, "0");
}

TEST_F(BattleDialogTest, EveryVictoryAsksForAReview) {
  auto review = std::make_unique<RecordingReview>();
  RecordingReview* seen = review.get();
  InAppReview::Set(std::move(review));
  // The same service sees both wins, so a count of 2 rules out a limit of one request per run of
  // the game.
  for (int i = 0; i < 2; ++i) {
    StartBattle();
    EventManager::TriggerEvent("Victory", nullptr, std::nullopt);
    Run(1.2f);
  }
  EXPECT_EQ(seen->requests, 2);
  EXPECT_EQ(seen->launches, 2);
}

TEST_F(BattleDialogTest, TheDefeatMenuRestartsAfterAskingAndNoLeavesItOpen) {
  StartBattle();
  Saves::Save("goldAmount", 7, kSave);
  EventManager::TriggerEvent("Defeat", nullptr, std::nullopt);
  Run(1.1f);
  GameObject* menu = Under("DefeatMenu");
  ASSERT_NE(menu, nullptr);
  EXPECT_TRUE(hud()->paused);
  Run(0.3f);
  EXPECT_FLOAT_EQ(Alpha(menu), 1.0f);
  PressBack();
  EXPECT_EQ(Under("DialogPause"), nullptr) << "nothing to pause after a defeat";

  Press(menu, "Panel/Restart");
  ASSERT_NE(Confirm(), nullptr);
  Press(Under("DialogConfirm"), "Panel/ButtonNo");
  // Declining gives back the state from before the question: the battle is paused by its flag
  // while the time scale is 1, unlike the pause dialog, which stops time itself.
  EXPECT_TRUE(hud()->paused) << "back to the defeat menu";
  EXPECT_FLOAT_EQ(Time::timeScale(), 1);
  EXPECT_NE(Under("DefeatMenu"), nullptr);
  // The declined question needs time to fade out; otherwise the next lookup by name could find it
  // instead of the new one.
  Run(0.3f);

  Press(menu, "Panel/Restart");
  Press(Under("DialogConfirm"), "Panel/ButtonYes");
  // The save is gone as soon as "Yes" is pressed, before the new battle loads, so that battle
  // cannot resume the old campaign.
  EXPECT_FALSE(Saves::FileExists(kSave));
  engine->Frame(kFrame);
  engine->Frame(kFrame);
  EXPECT_EQ(Under("DefeatMenu"), nullptr) << "a fresh battle";
  EXPECT_FALSE(hud()->paused);
}

}  // namespace
}  // namespace wl
