#pragma once
// The battle's keys, each doing what its button does: Space calls the next wave (the call
// button), P pauses (the pause button) and resumes from the pause dialog, Tab toggles the
// game speed (the speed toggle), 1-3 arm the spells of the bar from the left (a tap on
// the icon), + and - (also '=' and the keypad's) zoom the map in and out about the view's
// centre. Escape stays the back key of the pause button and the dialogs. While a dialog
// is open or the battle is over, only P's resume is heard.

#include "battle/button_pause.h"
#include "battle/waves_timer.h"
#include "platform/core/component.h"
#include "platform/core/type_registry.h"

namespace wl {

class BattleShortcuts : public Component {
 public:
  Ref<WavesTimer> wavesTimer;
  Ref<ButtonPause> pauseButton;
  /// The spell bar: its icons, left to right, are the children with a spell.
  Ref<GameObject> spellsFolder;

  /// The spell icon key `number` (1-based) arms; null when the bar has fewer.
  GameObject* SpellIcon(int number) const;

  static void Describe(TypeBuilder<BattleShortcuts>& t) {
    t.Field("wavesTimer", &BattleShortcuts::wavesTimer)
        .Field("pauseButton", &BattleShortcuts::pauseButton)
        .Field("spellsFolder", &BattleShortcuts::spellsFolder);
  }

 protected:
  void Update() override;
};

}  // namespace wl
