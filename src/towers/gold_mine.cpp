/*
 * Pays out from Update() by comparing level time with the next due second, and announces gold and
 * text as events instead of changing a total itself. Start() settles the interval and the optional
 * animation beforehand.
 */
#include "towers/gold_mine.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "battle/event_manager.h"
#include "platform/core/game_object.h"
#include "platform/core/time.h"
#include "progress/data_manager.h"

namespace wl {

void GoldMine::Start() {
  rate = 0;
  if (DataManager* data = DataManager::instance.get()) {
    auto it = data->progress.towerLevels.find(DataManager::TowerID_goldmine_id);
    // A player with no stored level for this tower keeps the full interval.
    if (it != data->progress.towerLevels.end() && it->second >= 3) rate = 1;
  }
  if (Animator* a = GetComponent<Animator>()) {
    std::vector<std::string> clips = a->GetClipNames();
    if (std::find(clips.begin(), clips.end(), "Collect") != clips.end()) anim_ = a;
  }
}

void GoldMine::Update() {
  const float now = Time::timeSinceLevelLoad();
  // `time` begins at 0, so the first update pays. Built at 10.4 with an interval of 3, the mine
  // pays again at 13, or at 12 with the upgrade.
  if (now < static_cast<float>(time)) return;
  // An interval of no seconds would pay on every frame: a mine pays at most once a second.
  time = static_cast<int>(std::floor(now)) + std::max(1, collectPerSecond - rate);
  const std::string amount = std::to_string(goldCollect);
  EventManager::TriggerEvent("AddGoldFormCollecter", gameObject(), amount, std::nullopt);
  EventManager::TriggerEvent("EffectManager_TextCrit", gameObject(), "+" + amount, std::string("11"));
  if (Animator* a = anim_.get()) a->Play("Collect");
}

WL_REGISTER_COMPONENT(GoldMine);

}  // namespace wl
