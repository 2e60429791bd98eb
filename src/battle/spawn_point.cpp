/*
 * Spawns the enemies of one road, either from its list of waves or, in endless mode, from a pool
 * that grows with time. The "WaveStart" event leads to a routine, CampaignWave or EndlessWaves,
 * and both create their enemies through Spawn. activeEnemies ties the parts together: the routines
 * and Restore fill it, UnitDie trims it, and SaveWave and StopSwampUnit walk through it. In
 * endless mode Update also raises the difficulty at set times. Once StopSwampUnit has set
 * stopped_, neither wave starts nor endless steps have an effect.
 */
#include "battle/spawn_point.h"

#include <algorithm>
#include <cmath>

#include "battle/enemy_save.h"
#include "battle/level_manager.h"
#include "battle/waves_timer.h"
#include "combat/ai_state_patrol.h"
#include "combat/animation_skeleton.h"
#include "combat/damage_taker.h"
#include "combat/nav_agent.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/core/time.h"
#include "platform/core/world.h"
#include "platform/storage/player_prefs.h"
#include "platform/storage/saves.h"
#include "towers/first_meet_card.h"
#include "uikit/words.h"

namespace wl {

namespace {

constexpr const char* kNoEnemies =
    "No enemy to spawn: specify enemies in the level manager or in the spawn point";
constexpr const char* kEndlessFile = "endlesswave.kvf";

std::string ActiveSceneName() {
  World* w = World::Current();
  return w && w->activeScene() ? w->activeScene()->name : std::string();
}

std::string WithoutClone(std::string name) {
  static const std::string clone = "(Clone)";
  // Removes repeated suffixes too: "A(Clone)(Clone)" becomes "A".
  for (size_t at; (at = name.find(clone)) != std::string::npos;) name.erase(at, clone.size());
  return name;
}

NavAgent* MoverOf(GameObject* enemy) { return enemy->GetComponentInChildren<NavAgent>(true); }

int ParseIndex(const Text& param, bool& ok) {
  ok = false;
  if (!param) return 0;
  // std::stoi throws on text without a number and on overflow; both leave ok false. Trailing
  // characters are refused as well: "3a" reads as 3 but uses 1 of 2 characters.
  try {
    size_t used = 0;
    int v = std::stoi(*param, &used);
    ok = used == param->size();
    return v;
  } catch (const std::exception&) {
    return 0;
  }
}

}  // namespace

void SpawnPoint::Awake() {
  Mode = PlayerPrefs::GetInt("EndlessMode", 0);
  path = gameObject()->GetComponentInParent<Pathway>();
}

void SpawnPoint::OnEnable() {
  EventManager::StartListening("WaveStart", this, &SpawnPoint::WaveStart);
  EventManager::StartListening("SaveWave", this, &SpawnPoint::SaveWave);
  EventManager::StartListening("UnitDie", this, &SpawnPoint::UnitDie);
  EventManager::StartListening("StopSwampUnit", this, &SpawnPoint::StopSwampUnit);
}

void SpawnPoint::OnDisable() {
  EventManager::StopListening("WaveStart", this, &SpawnPoint::WaveStart);
  EventManager::StopListening("SaveWave", this, &SpawnPoint::SaveWave);
  EventManager::StopListening("UnitDie", this, &SpawnPoint::UnitDie);
  EventManager::StopListening("StopSwampUnit", this, &SpawnPoint::StopSwampUnit);
}

void SpawnPoint::Start() {
  // Endless battles are not restored, just as SaveWave does not store them.
  if (!isEndless()) Restore();
}

std::string SpawnPoint::SaveFileName() { return ActiveSceneName() + ".kvf"; }

std::string SpawnPoint::SaveKey() const {
  // Each pathway holds its spawn point, so the pathway's name tells the points apart.
  Transform* parent = transform()->parent();
  // Pathways of one scene need different names, or their points would overwrite each other's
  // enemies in the shared file.
  return parent ? parent->gameObject()->name : gameObject()->name;
}

void SpawnPoint::WaveStart(GameObject*, const Text& param, const Text&) {
  // After the defeat or the victory a wave start would spawn, and save the ended battle.
  if (stopped_) return;
  bool ok = false;
  int index = ParseIndex(param, ok);
  if (!ok) return;
  // A point without groups for this wave stays idle, but still reaches the last-wave check at the
  // end.
  const bool hasGroups =
      index >= 0 && index < static_cast<int>(waves.size()) && !waves[index].enemies.empty();
  if (hasGroups || isEndless()) {
    EventManager::TriggerEvent("StartWave", nullptr, std::nullopt, std::nullopt);
    // Saved before any enemy of the wave exists, so a resume restarts this wave whole.
    if (!isEndless()) EventManager::TriggerEvent("SaveWave", nullptr, std::nullopt, std::nullopt);
    if (SpawnControl* marker = spawmControl.get()) marker->Play();
    if (isEndless()) {
      // The endless routine loops by itself, so later wave starts must not add a second one.
      if (!endlessStarted_) {
        endlessStarted_ = true;
        float delay = index >= 0 && index < static_cast<int>(waves.size()) ? waves[index].delayBeforeWave : 0;
        StartRoutine(EndlessWaves(delay));
      }
    } else {
      StartRoutine(CampaignWave(index));
    }
  }
  // Sent whether or not this point has groups in the last wave: with 5 waves, index 4 sends it.
  if (index == static_cast<int>(waves.size()) - 1)
    EventManager::TriggerEvent("FinishWave", nullptr, std::nullopt, std::nullopt);
}

GameObject* SpawnPoint::Spawn(GameObject* monster, Vector3 position, Vector3 eulerAngles) {
  GameObject* enemy = Instantiate(monster, position, eulerAngles);
  if (!enemy) return nullptr;
  // The copy takes its template's plain name, because a save stores that name and Restore looks
  // the template up by it.
  enemy->name = monster->name;
  if (AiStatePatrol* patrol = enemy->GetComponent<AiStatePatrol>()) patrol->path = path;
  FirstMeetCard::Saw(enemy);
  return enemy;
}

Routine SpawnPoint::CampaignWave(int index) {
  if (index < 0 || index >= static_cast<int>(waves.size())) co_return;
  const bool lastWave = index == static_cast<int>(waves.size()) - 1;
  co_await WaitSeconds(waves[index].delayBeforeWave);
  // A copy, so edits to `waves` cannot pull the groups from under a running wave.
  const std::vector<Enemies> groups = waves[index].enemies;
  for (const Enemies& group : groups) {
    for (int i = 0; i < group.number; ++i) {
      GameObject* monster = group.monster.get();
      // A group without a template draws anew for each enemy, so one group can mix kinds.
      if (!monster && !randomEnemiesList.empty())
        monster = randomEnemiesList[Random::Range(0, static_cast<int>(randomEnemiesList.size()))].get();
      if (!monster) {
        Log::Error(kNoEnemies);
        co_return;
      }
      GameObject* enemy = Spawn(monster, transform()->position(), transform()->eulerAngles());
      if (!enemy) co_return;
      // Speed is only raised when the randomizer is positive: 2 with 0.2 gives a value between 2
      // and 2.4.
      if (NavAgent* nav = MoverOf(enemy))
        nav->speed = Random::Range(nav->speed, nav->speed * (1 + group.speedRandomizer));
      float p = group.powerMin == group.powerMax ? group.powerMin
                                                 : Random::Range(group.powerMin, group.powerMax);
      // A power of 0 counts as normal strength; used as it is, it would scale the enemy to
      // nothing.
      if (p == 0) p = 1;
      if (p != 1) {
        Transform* t = enemy->transform();
        t->SetLocalScale(t->localScale() * p);
        if (DamageTaker* health = enemy->GetComponent<DamageTaker>()) {
          // Health grows 1.6 times as fast as size: power 2 doubles the scale and gives a factor
          // of 320, so 50 hit points become 160. Multiplying before the integer division by 100
          // keeps small values from dropping to 0.
          int factor = static_cast<int>(p * 1.6f * 100.0f);
          health->hitpoints = health->hitpoints * factor / 100;
          health->currentHitpoints = health->hitpoints;
        }
      }
      activeEnemies.emplace_back(enemy);
      if (lastWave) EventManager::TriggerEvent("FinishWaveNewEnemy", nullptr, std::nullopt, std::nullopt);
      // This wait also follows the last enemy of a group, so it adds to delayNext: 1 and 3 seconds
      // leave 4 between two groups.
      co_await WaitSeconds(group.unitSpawnDelay);
    }
    co_await WaitSeconds(group.delayNext);
  }
  // Set after the last group's delays have passed. A routine that ended early for want of an enemy
  // leaves it unset.
  if (lastWave) finished = true;
}

GameObject* SpawnPoint::PickEndless() {
  const std::vector<Ref<GameObject>>& pool = isFlyWay ? randomFlyEnemiesList : randomEnemiesList;
  if (pool.empty()) return nullptr;
  // The level limits the draw to the front of the pool: level 3 with 20 kinds picks index 0, 1 or
  // 2. The order of the list therefore decides when a kind can first appear.
  int k = Random::Range(0, std::min(static_cast<int>(pool.size()), endlessLevel));
  if (!isFlyWay) {
    // The late, toughest kinds are thinned out towards their lighter cousins early on.
    if (k == 17 && endlessWave <= 39) k = Random::Range(0, 2) == 0 ? 6 : 17;
    else if (k == 18) k = endlessWave <= 40 ? (Random::Range(0, 4) < 3 ? 11 : 18)
                                            : (Random::Range(0, 3) == 0 ? 11 : 18);
    else if (k == 19 && endlessWave <= 39) k = Random::Range(0, 2) == 0 ? 9 : 19;
  }
  return pool[k].get();
}

Routine SpawnPoint::EndlessWaves(float delayBeforeWave) {
  co_await WaitSeconds(delayBeforeWave);
  // Runs until no enemy can be made or StopSwampUnit stops the routines.
  while (true) {
    GameObject* monster = PickEndless();
    if (!monster) {
      Log::Error(kNoEnemies);
      co_return;
    }
    GameObject* enemy = Spawn(monster, transform()->position(), transform()->eulerAngles());
    if (!enemy) co_return;
    if (NavAgent* nav = MoverOf(enemy)) nav->speed = Random::Range(nav->speed, nav->speed * 1.3f);
    DamageTaker* health = enemy->GetComponent<DamageTaker>();
    // From wave 40 on, speedRate is a percentage added to the hit points: 200 at a rate of 6
    // become 212.
    if (health && endlessWave >= 40 && speedRate > 0) {
      health->hitpoints += health->hitpoints * speedRate / 100;
      // The raise must reach the enemy's current hit points too, or it would do nothing.
      health->currentHitpoints = health->hitpoints;
    }
    activeEnemies.emplace_back(enemy);
    // The enemy just spawned sets the wait before the next one, give or take 0.3 seconds; one
    // without health counts as 1 second.
    int pause = health ? health->endlessDelayAfterSwamp : 1;
    co_await WaitSeconds(static_cast<float>(pause) + Random::Range(-0.3f, 0.3f));
  }
}

void SpawnPoint::Update() {
  if (!isEndless() || stopped_) return;
  // `time` holds the second at which the next step is due; EndlessStep moves it on.
  if (Time::timeSinceLevelLoad() >= static_cast<float>(time)) EndlessStep();
}

void SpawnPoint::EndlessStep() {
  const int now = static_cast<int>(std::floor(Time::timeSinceLevelLoad()));
  // The pool grows to the whole list: the last kind joins too.
  if (isFlyWay) {
    // A flying road steps every 180 seconds and just widens its pool. Counting waves, saving the
    // record and raising the health belong to ground roads, which step every 30 seconds.
    time = now + 180;
    if (endlessLevel < static_cast<int>(randomFlyEnemiesList.size())) endlessLevel += 1;
    return;
  }
  const std::string key = "endless" + ActiveSceneName();
  // Stored before the counter rises, and only when it beats the saved value: at the end of wave 7
  // a record of 5 becomes 7, while a record of 9 stays.
  if (Saves::Load<int>(key, kEndlessFile, 0) < endlessWave) Saves::Save(key, endlessWave, kEndlessFile);
  endlessWave += 1;
  if (WavesTimer* timer = WavesTimer::instane.get())
    timer->updateWaveText(Words::Format("EndlessWave", "Wave {0}", {std::to_string(endlessWave)}), 30);
  if (endlessWave >= 40) speedRate += 3;
  time = now + 30;
  if (endlessLevel < static_cast<int>(randomEnemiesList.size())) endlessLevel += 1;
}

void SpawnPoint::UnitDie(GameObject* sender, const Text&, const Text&) {
  // An entry whose enemy is gone also yields null, so a null sender would match it and remove the
  // wrong one.
  if (!sender) return;
  auto it = std::find_if(activeEnemies.begin(), activeEnemies.end(),
                         [sender](const Ref<GameObject>& e) { return e.get() == sender; });
  // Units this point did not spawn are not in its list and are ignored.
  if (it != activeEnemies.end()) activeEnemies.erase(it);
}

void SpawnPoint::StopSwampUnit(GameObject*, const Text&, const Text&) {
  stopped_ = true;
  // Ends waves that are still waiting or spawning, so no enemy joins after the ones below have
  // been halted.
  StopAllRoutines();
  for (const Ref<GameObject>& e : activeEnemies) {
    GameObject* enemy = e.get();
    if (!enemy) continue;
    if (NavAgent* nav = MoverOf(enemy)) nav->move = false;
    if (AnimationSkeleton* skeleton = enemy->GetComponent<AnimationSkeleton>()) skeleton->PlayAttack();
  }
}

void SpawnPoint::SaveWave(GameObject*, const Text&, const Text&) {
  if (isEndless()) return;
  const std::string file = SaveFileName();
  Json list = Json::array();
  for (const Ref<GameObject>& e : activeEnemies) {
    GameObject* enemy = e.get();
    if (!enemy) continue;  // gone without telling us (no health to send "UnitDie")
    // An enemy without health is written as null, an entry Restore passes over.
    if (DamageTaker* health = enemy->GetComponent<DamageTaker>())
      list.push_back(EnemySave(enemy->name, enemy->transform()->position(), health->currentHitpoints));
    else
      list.push_back(nullptr);
  }
  // With no enemy left the key is deleted, so those of an earlier save do not come back on resume.
  if (list.empty()) Saves::DeleteKey(SaveKey(), file);
  else Saves::Save(SaveKey(), list, file);
}

void SpawnPoint::Restore() {
  const std::string file = SaveFileName();
  const std::string key = SaveKey();
  if (!Saves::KeyExists(key, file)) return;
  Json list = Saves::Load<Json>(key, file, Json());
  if (!list.is_array()) return;
  LevelManager* level = LevelManager::instance.get();
  if (!level) level = FindObjectOfType<LevelManager>();
  if (!level) return;
  // Must be the list for this kind of road, since a name missing from it drops the saved enemy.
  const std::vector<Ref<GameObject>>& kinds = isFlyWay ? level->allowedFlyEnemies : level->allowedEnemies;
  for (const Json& entry : list) {
    if (!entry.is_object()) continue;
    EnemySave saved;
    try {
      saved = entry.get<EnemySave>();
    } catch (const nlohmann::json::exception& e) {
      Log::Warning(file + ": " + key + ": skipping an enemy entry: " + e.what());
      continue;
    }
    if (saved.currentHitpiont <= 0) continue;
    const std::string name = WithoutClone(saved.name);
    GameObject* monster = nullptr;
    for (const Ref<GameObject>& kind : kinds)
      if (kind && kind->name == name) {
        monster = kind.get();
        break;
      }
    if (!monster) continue;
    // Name, position and hit points are what was saved, so the enemy returns with its template's
    // speed and size, not with the random speed or power it had.
    GameObject* enemy = Spawn(monster, saved.pos, Vector3{0, 0, 0});
    if (!enemy) continue;
    if (DamageTaker* health = enemy->GetComponent<DamageTaker>()) {
      // A strong (powered) enemy was saved above its kind's maximum; keep it whole.
      health->hitpoints = std::max(health->hitpoints, saved.currentHitpiont);
      health->currentHitpoints = saved.currentHitpiont;
    }
    // Listed like a newly spawned enemy, so the next save, its death and the final halt include
    // it.
    activeEnemies.emplace_back(enemy);
  }
}

WL_REGISTER_COMPONENT(SpawnPoint);

}  // namespace wl
