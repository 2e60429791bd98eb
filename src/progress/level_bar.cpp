/*
 * Shows level and experience from DataManager's progress, at Start and again when the language
 * event arrives while enabled; without a data manager, bar and caption stay untouched.
 */
#include "progress/level_bar.h"

#include <string>

#include "progress/data_manager.h"
#include "progress/dialog_rank_list.h"
#include "uikit/ui_kit.h"
#include "uikit/words.h"

namespace wl {

void LevelBar::Start() { Refresh(); }

void LevelBar::OnEnable() {
  EventManager::StartListening("LevelTextupdateUI", this, &LevelBar::LanguageChanged);
}

void LevelBar::OnDisable() {
  EventManager::StopListening("LevelTextupdateUI", this, &LevelBar::LanguageChanged);
}

void LevelBar::Refresh() {
  DataManager* dm = DataManager::instance.get();
  if (!dm) return;
  const GameProgressData& p = dm->progress;
  // At level 0 the bar's range is empty and it shows empty.
  if (Slider* bar = levelBar.get()) {
    bar->minValue = 0;
    // Level 3 gives a range of 0 to 1440.
    bar->maxValue = static_cast<float>(p.level_player * kXpPerLevel);
    bar->SetValue(p.xp);
  }
  UiKit::SetText(levelBarText.get(),
                 Words::Format("PlayerLevel", "Level {0}", {std::to_string(p.level_player)}));
}

// -1 asks for no particular place among the siblings; 0 lies outside 1..12 and so selects the
// player-level table.
void LevelBar::showRanking() { DialogRankList::Show(-1, 0); }

WL_REGISTER_COMPONENT(LevelBar);

}  // namespace wl
