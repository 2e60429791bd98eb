#pragma once
// The player level bar of the main menu: the experience towards the next level and the
// level; tapping it opens the player ranking.

#include "battle/event_manager.h"
#include "platform/core/component.h"
#include "platform/core/type_registry.h"
#include "platform/ui/label.h"
#include "platform/ui/slider.h"

namespace wl {

class LevelBar : public Component {
 public:
  /// Experience a level needs per player level (the next level at level n takes n × this).
  static constexpr int kXpPerLevel = 480;

  Ref<Slider> levelBar;
  Ref<Label> levelBarText;

  /// Opens the player ranking.
  void showRanking();

  static void Describe(TypeBuilder<LevelBar>& t) {
    t.Field("levelBar", &LevelBar::levelBar)
        .Field("levelBarText", &LevelBar::levelBarText)
        .Message("showRanking", &LevelBar::showRanking);
  }

 protected:
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  /// Shows the progress; again on a new language, as the caption is written by code.
  void Refresh();
  void LanguageChanged(GameObject*, const Text&, const Text&) { Refresh(); }
};

}  // namespace wl
