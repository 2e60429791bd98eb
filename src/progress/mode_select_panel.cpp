/*
 * Fills the panel from saved progress and starts the mode the player picks. SetUpShow has to run
 * first: it stores the map in the static `scene`, from which the button handlers, the save file
 * name and the ranking then work. Both modes end in Play, which leaves the choice in PlayerPrefs
 * before the scene changes. Showing the panel hides the map cards; closing it brings them back at
 * once, while a routine hides the panel itself a little later.
 */
#include "progress/mode_select_panel.h"


#include "platform/core/game_object.h"
#include "platform/core/time.h"
#include "platform/input/input.h"
#include "platform/core/log.h"
#include "platform/core/world.h"
#include "platform/storage/player_prefs.h"
#include "platform/storage/saves.h"
#include "progress/data_manager.h"
#include "progress/dialog_rank_list.h"
#include "progress/level_choose.h"
#include "uikit/common_lib_toastand_dialog.h"
#include "uikit/dialog_confirm.h"
#include "uikit/ui_kit.h"
#include "uikit/words.h"

namespace wl {

std::string ModeSelectPanel::scene;

namespace {
// Each map has its own campaign save: "Map3" gives "Map3.kvf".
std::string SaveFile(const std::string& scene) { return scene + ".kvf"; }

void SetShown(Component* c, bool shown) {
  if (c) c->gameObject()->SetActive(shown);
}
}  // namespace

void ModeSelectPanel::ShowCards(bool show) {
  LevelChoose* choose = LevelChoose::instane.get();
  // Without a level choice, or without its panel, there are no cards to switch and the call does
  // nothing.
  if (Transform* cards = choose ? choose->levelPanel.get() : nullptr)
    cards->gameObject()->SetActive(show);
}

void ModeSelectPanel::Show() {
  // A close still under way must not hide the panel just shown again.
  StopAllRoutines();
  closing_ = false;
  openedFrame_ = Time::frameCount();
  gameObject()->SetActive(true);
  if (Animator* a = anim.get()) a->Play("ModeSelect");
  ShowCards(false);
}

void ModeSelectPanel::Update() {
  // Not in the frame it opened: that press may be the one that opened it.
  if (!closing_ && Time::frameCount() > openedFrame_ && Input::backPressed() &&
      !CommonLib_ToastandDialog::isShowingDialogConfirm && UiKit::IsTopDialog(gameObject()))
    Close();
}

void ModeSelectPanel::Close() {
  // Set before the exit animation starts, so that Update ignores further back presses until Show
  // clears it.
  closing_ = true;
  if (Animator* a = anim.get()) a->Play("ModeSelectExit");
  ShowCards(true);
  if (gameObject()->activeInHierarchy()) StartRoutine(HideLater());
}

Routine ModeSelectPanel::HideLater() {
  co_await WaitSeconds(kCloseTime);
  gameObject()->SetActive(false);
}

void ModeSelectPanel::SetUpShow(const std::string& sceneName, const std::string& sceneLevel,
                                int requireLevel, const std::string& /*rankingMap*/) {
  Show();
  // Must come before the lookups below: the best wave, the victory and the campaign save are all
  // found by this name.
  scene = sceneLevel;

  UiKit::SetText(txt_Title.get(), MapList::DisplayName(sceneName));
  UiKit::SetText(txt_Require_Level.get(),
                 Words::Format("ReachedLevel", "Reached Level {0}", {std::to_string(requireLevel)}));
  UiKit::SetText(txt_Require_Camp.get(),
                 Words::Format("VictoryCampaign", "Victory \"{0}\" Campaign", {MapList::DisplayName(sceneName)}));

  // The key joins the mode and the map, as in "endlessMap3". The default 0 stands for no result
  // yet and hides the label.
  const int best = Saves::Load<int>("endless" + scene, DialogRankList::kBestWaveFile, 0);
  if (Label* label = txt_EndlessBest.get()) {
    UiKit::SetText(label, Words::Format("BestWave", "Best wave {0}", {std::to_string(best)}));
    SetShown(label, best > 0);
  }

  DataManager* dm = DataManager::instance.get();
  // Without a data manager both conditions count as unmet, which locks the endless mode.
  const bool levelReached = dm && dm->progress.level_player >= requireLevel;
  // Its own victory, not the next map being open: some maps are open from the start.
  const bool campaignWon = dm && dm->progress.IsWon(scene);
  if (Button* b = btn_Endless.get()) b->interactable = levelReached && campaignWon;
  // Set without notifying, so that showing the state does not run the toggles' change handlers.
  if (Toggle* t = check_Require_Level.get()) t->SetIsOnWithoutNotify(levelReached);
  if (Toggle* t = check_Require_Camp.get()) t->SetIsOnWithoutNotify(campaignWon);

  if (Saves::FileExists(SaveFile(scene))) {
    SetShown(btn_Restart.get(), true);
    // The label adds one to the stored number: a stored 4 reads "wave 5", and a save without this
    // key reads "wave 1".
    const int wave = Saves::Load<int>("currentWave", SaveFile(scene), 0);
    UiKit::SetText(txt_Cammpain_1.get(), Words::Text("Resume", "Resume"));
    UiKit::SetText(txt_Cammpain_2.get(),
                   Words::Format("ResumeWave", "wave {0}", {std::to_string(wave + 1)}));
  } else {
    SetShown(btn_Restart.get(), false);
    UiKit::SetText(txt_Cammpain_1.get(), Words::Text("Campaign", "Campaign"));
    UiKit::SetText(txt_Cammpain_2.get(), "");
  }
}

void ModeSelectPanel::Play(int endless) {
  // Both values are written before the load is asked for, so the next scene can read them.
  // kLoadingScene is the key for the map and also the name of the scene loaded here.
  PlayerPrefs::SetInt(kEndlessMode, endless);
  PlayerPrefs::SetString(kLoadingScene, scene);
  if (World* world = World::Current()) world->LoadScene(kLoadingScene, LoadSceneMode::Single);
}

void ModeSelectPanel::onCampainClick() {
  if (!scene.empty()) Play(0);
}

void ModeSelectPanel::onEndlessClick() {
  // The interactable flag set by SetUpShow is the gate, so the conditions are not worked out again
  // here. A missing button counts as locked.
  Button* b = btn_Endless.get();
  if (scene.empty() || !b || !b->interactable) return;
  Play(1);
}

void ModeSelectPanel::onReStart() {
  DialogConfirm::show(
      Words::Text("Restart", "Restart"),
      Words::Text("RestartConfirm", "Do you want to start a new campaign, the current save will be lost?"),
      false,
      [] {
        if (scene.empty()) return;
        // The save has to go before Play(0), since a campaign started with its save still there
        // would be resumed.
        if (Saves::FileExists(SaveFile(scene))) Saves::DeleteFile(SaveFile(scene));
        Play(0);
      },
      [] {}, Words::Text("Yes", "Yes"), 8, 5, Words::Text("No", "No"), -1, 2);
}

void ModeSelectPanel::showMapRanking() {
  for (int i = 1; i <= 19; ++i) {
    // The whole name is compared, so "Map1" does not match "Map12". A scene outside the numbered
    // maps opens nothing.
    if (scene != "Map" + std::to_string(i)) continue;
    Log::Info("Debug show ranking of map " + std::to_string(i));
    DialogRankList::Show(-1, i);
    return;
  }
}

WL_REGISTER_COMPONENT(ModeSelectPanel);

}  // namespace wl
