#pragma once
// The panel over the level choice where the player picks how to play the chosen map: the
// campaign (fresh, or resumed from its save with a restart beside it), or the endless mode
// once the player level and a won campaign of the map allow it, with the best wave reached;
// it also opens the map's endless ranking. Starting a mode stores the mode and the map and
// goes through the loading scene.

#include <cstdint>
#include <string>

#include "platform/anim/animator.h"
#include "platform/core/component.h"
#include "platform/core/type_registry.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"
#include "platform/ui/toggle.h"

namespace wl {

class ModeSelectPanel : public Component {
 public:
  static constexpr const char* kEndlessMode = "EndlessMode";
  static constexpr const char* kLoadingScene = "LoadingGamePlay";
  /// Game seconds the exit animation plays before the panel hides.
  static constexpr float kCloseTime = 0.5f;

  Ref<Button> btn_Campain;
  Ref<Label> txt_Cammpain_1;
  Ref<Label> txt_Cammpain_2;
  Ref<Button> btn_Endless;
  /// Check marks of the two endless conditions (shown, not pressed).
  Ref<Toggle> check_Require_Level;
  Ref<Toggle> check_Require_Camp;
  Ref<Label> txt_Require_Level;
  Ref<Label> txt_Require_Camp;
  Ref<Label> txt_EndlessBest;
  Ref<Button> btn_Restart;
  /// Plays "ModeSelect" on show and "ModeSelectExit" on close; may be empty.
  Ref<Animator> anim;
  /// Shows the chosen map's name; may be empty.
  Ref<Label> txt_Title;

  /// Scene name of the chosen map ("" until a map was chosen).
  static std::string scene;

  /// Shows the panel for one map: `sceneName` is its display name, `sceneLevel` its scene,
  /// `requireLevel` the player level its endless mode needs; `rankingMap` is not used.
  void SetUpShow(const std::string& sceneName, const std::string& sceneLevel, int requireLevel,
                 const std::string& rankingMap);
  void Show();
  void Close();
  /// Plays the campaign of `scene`: the battle resumes its save when there is one.
  void onCampainClick();
  /// Asks, then deletes the save of `scene` and plays a fresh campaign.
  void onReStart();
  /// Plays the endless mode of `scene`, only while the endless button is interactable.
  void onEndlessClick();
  /// Opens the endless ranking of `scene` (maps "Map1" … "Map19").
  void showMapRanking();

  static void Describe(TypeBuilder<ModeSelectPanel>& t) {
    t.Field("btn_Campain", &ModeSelectPanel::btn_Campain)
        .Field("txt_Cammpain_1", &ModeSelectPanel::txt_Cammpain_1)
        .Field("txt_Cammpain_2", &ModeSelectPanel::txt_Cammpain_2)
        .Field("btn_Endless", &ModeSelectPanel::btn_Endless)
        .Field("check_Require_Level", &ModeSelectPanel::check_Require_Level)
        .Field("check_Require_Camp", &ModeSelectPanel::check_Require_Camp)
        .Field("txt_Require_Level", &ModeSelectPanel::txt_Require_Level)
        .Field("txt_Require_Camp", &ModeSelectPanel::txt_Require_Camp)
        .Field("txt_EndlessBest", &ModeSelectPanel::txt_EndlessBest)
        .Field("btn_Restart", &ModeSelectPanel::btn_Restart)
        .Field("anim", &ModeSelectPanel::anim)
        .Field("txt_Title", &ModeSelectPanel::txt_Title)
        .Message("Close", &ModeSelectPanel::Close)
        .Message("onCampainClick", &ModeSelectPanel::onCampainClick)
        .Message("onReStart", &ModeSelectPanel::onReStart)
        .Message("onEndlessClick", &ModeSelectPanel::onEndlessClick)
        .Message("showMapRanking", &ModeSelectPanel::showMapRanking);
  }

 protected:
  /// The back key closes the panel when nothing is open over it.
  void Update() override;

 private:
  static void Play(int endless);
  static void ShowCards(bool show);
  Routine HideLater();
  bool closing_ = false;
  uint64_t openedFrame_ = 0;
};

}  // namespace wl
