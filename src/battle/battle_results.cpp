/*
 * Gathers a battle's outcome from the level manager, wave timer, spawn points and HUD when the
 * victory or defeat event arrives. Start must run before gems or the endless best change, because
 * later results are measured against the values it takes. SaveWave stores the running gem total,
 * which Start reads back when the campaign is resumed.
 */
#include "battle/battle_results.h"

#include <algorithm>

#include "battle/level_manager.h"
#include "battle/spawn_point.h"
#include "battle/ui_manager.h"
#include "battle/waves_timer.h"
#include "platform/core/log.h"
#include "platform/core/world.h"
#include "platform/storage/player_prefs.h"
#include "platform/storage/saves.h"
#include "progress/data_manager.h"

namespace wl {

namespace {
constexpr const char* kEndlessFile = "endlesswave.kvf";
}

int BattleResults::StarsFor(int kept, int total, float threeStarsShare, float twoStarsShare) {
  if (total <= 0) return 1;
  // Compared as whole lives so a share of 0.9 of 20 lives means 18, never 17.999.
  const float share = static_cast<float>(kept) / static_cast<float>(total);
  // The 1e-4 slack absorbs float rounding at the border. With shares 0.9 and 0.5, 18 of 20 lives
  // earn three stars, 17 (0.85) earn two and 9 (0.45) earn one.
  if (share + 1e-4f >= threeStarsShare) return 3;
  if (share + 1e-4f >= twoStarsShare) return 2;
  return 1;
}

void BattleResults::OnEnable() {
  EventManager::StartListening("Victory", this, &BattleResults::Victory);
  EventManager::StartListening("Defeat", this, &BattleResults::Defeat);
  EventManager::StartListening("SaveWave", this, &BattleResults::SaveWave);
}

void BattleResults::OnDisable() {
  EventManager::StopListening("Victory", this, &BattleResults::Victory);
  EventManager::StopListening("Defeat", this, &BattleResults::Defeat);
  EventManager::StopListening("SaveWave", this, &BattleResults::SaveWave);
}

bool BattleResults::endless() const { return PlayerPrefs::GetInt("EndlessMode", 0) == 1; }

std::string BattleResults::scene() const {
  World* world = World::Current();
  Scene* s = world ? world->activeScene() : nullptr;
  return s ? s->name : std::string();
}

// The key carries the scene name, so each map has its own best: "endlessMap3" for Map3, and 0 when
// nothing is stored.
int BattleResults::EndlessBest() const { return Saves::Load<int>("endless" + scene(), kEndlessFile, 0); }

void BattleResults::Start() {
  if (DataManager* data = DataManager::instance.get()) gemsAtStart_ = data->progress.gem;
  const std::string save = scene() + ".kvf";
  // A negative stored count is raised to 0, and an endless battle leaves the campaign save unread.
  if (!endless() && Saves::KeyExists(kGemsKey, save)) gemsBefore_ = std::max(0, Saves::Load<int>(kGemsKey, save, 0));
  if (endless()) endlessBestBefore = EndlessBest();
}

int BattleResults::gemsCollected() const {
  const DataManager* data = DataManager::instance.get();
  const int now = data ? data->progress.gem : gemsAtStart_;
  // A balance below the starting one counts as no gain. Starting at 100 with 20 from before, 130
  // now gives 50, while 80 now gives 20.
  return gemsBefore_ + std::max(0, now - gemsAtStart_);
}

void BattleResults::SaveWave(GameObject*, const Text&, const Text&) {
  // The stored number already includes the earlier gems, so it replaces the old one and must not
  // be added to it.
  if (!endless()) Saves::Save(kGemsKey, gemsCollected(), scene() + ".kvf");
}

void BattleResults::TakeWave() {
  if (endless()) {
    waveCount = 0;
    waveReached = 0;
    // The furthest spawn point decides: waves 7, 9 and 8 give 9, and no spawn points give 0.
    for (SpawnPoint* s : FindObjectsOfType<SpawnPoint>()) waveReached = std::max(waveReached, s->endlessWave);
  } else if (const WavesTimer* timer = WavesTimer::instane.get()) {
    waveReached = timer->getCurrentWave();
    waveCount = timer->getMaxWave();
  }
  if (const UiManager* hud = FindObjectOfType<UiManager>()) kills = hud->getTotalKill();
}

void BattleResults::Victory(GameObject*, const Text&, const Text&) {
  // The first ending counts; a later Victory or Defeat leaves the results and the records as they
  // are.
  if (counted_) return;
  counted_ = true;
  TakeWave();
  if (const LevelManager* level = LevelManager::instance.get()) {
    livesKept = level->beforeLooseCounter;
    lives = level->livesOfMap;
  }
  // Without a level manager both counts keep their initial 0, and StarsFor answers one star for a
  // total of 0.
  stars = StarsFor(livesKept, lives, threeStarsLivesKept, twoStarsLivesKept);
  // Stars are a campaign's: an endless battle has no victory, but a stray one earns none.
  if (endless()) return;
  if (DataManager* data = DataManager::instance.get(); data && data->records.RecordStars(scene(), stars)) {
    bestStars = true;
    data->SaveGameRecords();
  }
  Log::Info("BattleResults: " + std::to_string(stars) + " stars, " + std::to_string(livesKept) + " of " +
            std::to_string(lives) + " lives kept");
}

void BattleResults::Defeat(GameObject*, const Text&, const Text&) {
  if (counted_) return;
  counted_ = true;
  TakeWave();
  if (!endless()) return;
  // The best is read from the save again, so it must be written before this handler runs to be
  // noticed. An equal wave is no new best.
  newEndlessBest = EndlessBest() > endlessBestBefore;
  Log::Info("BattleResults: endless wave " + std::to_string(waveReached) +
            (newEndlessBest ? ", a new best" : ""));
}

WL_REGISTER_COMPONENT(BattleResults);

}  // namespace wl
