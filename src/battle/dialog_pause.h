#pragma once
// The pause dialog over a battle: time stands still and the music is muted while it is
// open; it resumes, restarts (the HUD asks first in a campaign), leaves the battle, opens
// the settings or the player ranking. It fades on real time. The back key resumes when
// it is the topmost dialog.

#include <cstdint>
#include <functional>

#include "battle/event_manager.h"
#include "platform/core/component.h"
#include "platform/core/type_registry.h"

namespace wl {

class DialogPause : public Component {
 public:
  static constexpr const char* kTemplate = "Brindlecove/DialogPause";
  static constexpr const char* kName = "DialogPause";

  /// Opens the ranking dialog (index to place it after, typeShow); the ranking screen
  /// sets it when it is part of the game. Empty: the ranking button does nothing.
  static std::function<void(int index, int typeShow)> showRankList;

  /// Opens the dialog under the interface root unless one is open (or there is no root).
  static void Show();

  void onResumeClick();
  void onRestartClick();
  void onExitClick();
  void onSettingClick();
  void onRankClick();
  /// Unmutes, fades out on real time, then destroys the dialog. Later calls do nothing.
  void Close();
  /// "DialogPause_Destroy" on the bus.
  void OnDestroyRequest(GameObject* sender, const Text& param, const Text& param2);

  static void Describe(TypeBuilder<DialogPause>& t) {
    t.Message("onResumeClick", &DialogPause::onResumeClick)
        .Message("onRestartClick", &DialogPause::onRestartClick)
        .Message("onExitClick", &DialogPause::onExitClick)
        .Message("onSettingClick", &DialogPause::onSettingClick)
        .Message("onRankClick", &DialogPause::onRankClick)
        .Message("Close", &DialogPause::Close);
  }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;
  void Update() override;

 private:
  void Press(const char* button);
  bool closing_ = false;
  bool muted_ = false;
  uint64_t openedFrame_ = 0;
};

}  // namespace wl
