#pragma once
// The crowded battle the battle benchmarks run, made of the real content: enemies walking a
// long winding road, towers of every shooting kind and tier firing at them, and projectiles
// in flight (the towers' own shots, topped up by extra volleys between frames). Enemies
// are made too tough to die, so the numbers hold still while it is measured.
//
// Its size is the number of enemies; everything else grows with it so the crowd stays as
// dense: one row of road 30 units long per 75 enemies (at least two), one tower per 15
// enemies, one projectile topped up per two. 600 enemies make the heavy battle: eight rows,
// 40 towers, some 470 projectiles (300 topped up, the rest the towers' own).

#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <random>
#include <string>
#include <vector>

#include "battle/event_manager.h"
#include "battle/pathway.h"
#include "battle/waypoint.h"
#include "combat/ai_state_patrol.h"
#include "combat/damage_taker.h"
#include "combat/i_bullet.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/layer_mask.h"
#include "platform/core/resources.h"
#include "platform/physics/collider_2d.h"
#include "platform/physics/physics_world.h"
#include "platform/render/camera.h"

namespace wl::bench {

using Clock = std::chrono::steady_clock;
constexpr float kStep = 0.02f;
constexpr float kRowGap = 3.0f;
constexpr int kEnemiesPerRow = 75;

// Marks the start and the end of each fixed step: added last, its FrameStart runs just
// before the step's first component call and its FixedStep just after the physics step.
class StepClock : public EngineSystem {
 public:
  Clock::time_point frameStart, stepEnd;
  void FrameStart() override { frameStart = Clock::now(); }
  void FixedStep(float) override { stepEnd = Clock::now(); }
};

inline double Median(std::vector<double> v) {
  if (v.empty()) return 0;
  std::nth_element(v.begin(), v.begin() + static_cast<long>(v.size() / 2), v.end());
  return v[v.size() / 2];
}

inline double PeakRssMb() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  return static_cast<double>(u.ru_maxrss) / 1024.0;  // kilobytes on Linux
}

struct Battle {
  Engine engine;
  StepClock* clock = nullptr;
  const int enemyCount, rows, towerCount, projectileCount;
  std::vector<Vector2> road;
  std::vector<Ref<GameObject>> enemies;
  std::vector<Ref<GameObject>> towers;
  std::vector<Ref<GameObject>> shots;
  std::vector<const GameObject*> shotTemplates;
  std::mt19937 rng{2024};

  static EngineConfig Config() {
    EngineConfig c;
    c.contentDir = WARDLINE_SOURCE_DIR "/content";
    return c;
  }

  explicit Battle(int enemiesWanted)
      : engine(Config()),
        enemyCount(enemiesWanted),
        rows(std::max(2, enemiesWanted / kEnemiesPerRow)),
        towerCount(std::max(5, enemiesWanted / 15)),
        projectileCount(enemiesWanted / 2) {
    engine.clock().fixedDeltaTime = kStep;
    auto stepClock = std::make_unique<StepClock>();
    clock = stepClock.get();
    engine.AddSystem(std::move(stepClock));
    engine.world().CreateObject("EventManager")->AddComponent<EventManager>();
    GameObject* camera = engine.world().CreateObject("Main Camera");
    camera->tag = "MainCamera";
    camera->AddComponent<Camera>();
    Pathway* path = MakeRoad();
    PlaceEnemies(path);
    PlaceTowers();
    for (const char* name : {"cannon_shell_2", "cannon_shell_3", "super_ball_2", "ballista_bolt",
                             "ballista_bolt", "ballista_heavy_bolt"})
      shotTemplates.push_back(Resources::LoadTemplate(std::string("templates/projectiles/") + name));
  }

  /// Frames until towers have their targets, flames are lit and volleys fill the air.
  void WarmUp(int frames = 200) {
    for (int i = 0; i < frames; ++i) {
      TopUpShots();
      engine.Frame(kStep);
    }
  }

  /// The fixed step of the last frame, in seconds.
  double LastStep() const { return std::chrono::duration<double>(clock->stepEnd - clock->frameStart).count(); }

  // A snake over a wide field: rows 30 units long and 3 apart, joined at alternate ends (a
  // little over 0.4 units of road per enemy, and a tower's range holds some twenty of
  // them, as on a crowded map).
  Pathway* MakeRoad() {
    const float bottom = -kRowGap * static_cast<float>(rows - 1) / 2;
    for (int row = 0; row < rows; ++row) {
      float y = bottom + kRowGap * static_cast<float>(row);
      bool right = row % 2 == 0;
      for (int i = 0; i <= 6; ++i) {
        float x = -15.0f + 30.0f * static_cast<float>(i) / 6;
        road.push_back({right ? x : -x, y});
      }
    }
    GameObject* go = engine.world().CreateObject("Road");
    auto* path = go->AddComponent<Pathway>();
    for (size_t i = 0; i < road.size(); ++i) {
      GameObject* w = engine.world().CreateObject("W" + std::to_string(i));
      w->transform()->SetParent(go->transform());
      w->transform()->SetPosition(road[i]);
      w->AddComponent<Waypoint>();
    }
    return path;
  }

  Vector2 AlongRoad(float t) const {  // t in [0, 1) of the road's length, walking the segments
    float total = 0;
    for (size_t i = 0; i + 1 < road.size(); ++i) total += Vector2::Distance(road[i], road[i + 1]);
    float want = t * total;
    for (size_t i = 0; i + 1 < road.size(); ++i) {
      float len = Vector2::Distance(road[i], road[i + 1]);
      if (want <= len) return Vector2::Lerp(road[i], road[i + 1], want / len);
      want -= len;
    }
    return road.back();
  }

  void PlaceEnemies(Pathway* path) {
    const char* kinds[] = {"goblin", "orc_grunt", "wolf", "armoured_orc", "goblin", "orc_grunt", "bat", "harpy"};
    std::uniform_real_distribution<float> side(-0.25f, 0.25f);
    for (int i = 0; i < enemyCount; ++i) {
      const GameObject* t = Resources::LoadTemplate(std::string("templates/enemies/") + kinds[i % 8]);
      Vector2 at = AlongRoad(static_cast<float>(i) / static_cast<float>(enemyCount));
      at.y += side(rng);
      GameObject* e = Instantiate(t, Vector3{at.x, at.y, 0}, 0.0f);
      auto* health = e->GetComponent<DamageTaker>();
      health->hitpoints = health->currentHitpoints = 1000000000;
      if (auto* patrol = e->GetComponent<AiStatePatrol>()) {
        patrol->path = path;
        patrol->loop = true;
      }
      enemies.emplace_back(e);
    }
  }

  void PlaceTowers() {
    const char* kinds[] = {"ballista", "cannon", "fire", "light", "ice"};
    const float bottom = -kRowGap * static_cast<float>(rows - 1) / 2;
    for (int i = 0; i < towerCount; ++i) {
      std::string name = std::string(kinds[i % 5]) + "_" + std::to_string(1 + (i / 5) % 3);
      // Between the rows of the road, five to a gap, spread along it.
      int gap = i / 5 % (rows - 1);
      float y = bottom + kRowGap * (static_cast<float>(gap) + 0.5f);
      float x = -13.0f + 26.0f * static_cast<float>(i % 5) / 4 + (gap % 2 ? 2.6f : 0.0f);
      GameObject* t = Instantiate(Resources::LoadTemplate("templates/towers/" + name), Vector3{x, y, 0}, 0.0f);
      towers.emplace_back(t);
    }
  }

  // Extra volleys from the towers at enemies near them, until enough are in flight.
  void TopUpShots() {
    std::erase_if(shots, [](const Ref<GameObject>& r) { return !r; });
    std::uniform_int_distribution<size_t> pickTower(0, towers.size() - 1), pickShot(0, shotTemplates.size() - 1);
    std::uniform_int_distribution<int> pickOffset(-20, 20);
    while (shots.size() < static_cast<size_t>(projectileCount)) {
      GameObject* tower = towers[pickTower(rng)].get();
      if (!tower) break;
      Vector2 from(tower->transform()->position());
      // An enemy of the road near the tower: the one whose start index is closest, give or take.
      size_t nearest = 0;
      float best = 1e9f;
      for (size_t i = 0; i < enemies.size(); i += 7)
        if (GameObject* e = enemies[i].get()) {
          float d = (Vector2(e->transform()->position()) - from).sqrMagnitude();
          if (d < best) best = d, nearest = i;
        }
      long pick = static_cast<long>(nearest) + pickOffset(rng);
      GameObject* target = enemies[static_cast<size_t>(std::clamp(pick, 0L, static_cast<long>(enemies.size()) - 1))].get();
      if (!target) break;
      GameObject* shot = Instantiate(shotTemplates[pickShot(rng)], Vector3{from.x, from.y + 0.7f, 0}, 0.0f);
      if (IBullet* b = shot->GetComponent<IBullet>()) {
        b->SetDamage(1);
        b->Fire(target->transform());
      }
      shots.emplace_back(shot);
    }
  }

  // Root objects on the "Projectile" layer.
  int Projectiles() const {
    int n = 0;
    for (GameObject* go : const_cast<Engine&>(engine).world().objects())
      n += go->layer == LayerMask::NameToLayer("Projectile") && !go->transform()->parent();
    return n;
  }

  int CountTagged(const char* tag) const {
    int n = 0;
    for (GameObject* go : const_cast<Engine&>(engine).world().objects()) n += go->CompareTag(tag);
    return n;
  }
};

}  // namespace wl::bench
