/*
 * Builds a repeatable battle and steps it frame by frame for the timing benchmarks. The
 * constructor lays the road first, because enemies are spread along its points and handed its
 * Pathway, then places towers and loads the shot templates. Each frame tops up the projectiles and
 * then runs the engine once. Placement jitter and volley choices draw from one seeded generator,
 * so changing the order of those draws changes the battle being measured.
 */
#include "heavy_battle.h"

#include <sys/resource.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>

#include "battle/event_manager.h"
#include "battle/pathway.h"
#include "battle/waypoint.h"
#include "combat/ai_state_patrol.h"
#include "combat/damage_taker.h"
#include "combat/i_bullet.h"
#include "platform/core/game_object.h"
#include "platform/core/layer_mask.h"
#include "platform/core/resources.h"
#include "platform/render/camera.h"

namespace wl::bench {

namespace {
// Shared by the road and the towers, so a tower half a gap up stands 1.5 units from the row below
// it.
constexpr float kRowGap = 3.0f;
}

BattleSize BattleSize::Scaled(int enemies) {
  BattleSize s;
  s.enemies = enemies;
  // 600 enemies on 8 rows, 5 towers between each pair of rows, one shot for two enemies.
  s.rows = std::max(1, static_cast<int>(std::lround(enemies * 8.0 / 600)));
  // Multiplying before dividing keeps the integer result from dropping to zero: 150 enemies give
  // 150 * 40 / 600 = 10 towers, beside 2 rows and 75 shots. The floor of five leaves one tower of
  // each kind.
  s.towers = std::max(5, enemies * 40 / 600);
  s.projectiles = enemies / 2;
  return s;
}

EngineConfig HeavyBattle::DefaultConfig() {
  EngineConfig c;
  c.contentDir = WARDLINE_SOURCE_DIR "/content";
  return c;
}

HeavyBattle::HeavyBattle(BattleSize battleSize, EngineConfig config)
    : size(battleSize), engine(std::move(config)) {
  // Frame passes the same kStep as its frame time, which is what makes one frame hold one fixed
  // step.
  engine.clock().fixedDeltaTime = kStep;
  auto stepClock = std::make_unique<StepClock>();
  // Taken before the move below gives the clock to the engine; this pointer only observes it.
  clock = stepClock.get();
  engine.AddSystem(std::move(stepClock));
  engine.world().CreateObject("EventManager")->AddComponent<EventManager>();
  GameObject* camera = engine.world().CreateObject("Main Camera");
  camera->tag = "MainCamera";
  camera->AddComponent<Camera>();
  Pathway* path = MakeRoad();
  PlaceEnemies(path);
  PlaceTowers();
  // ballista_bolt is listed twice, so it gets two chances in six when a volley picks its shot.
  for (const char* name : {"cannon_shell_2", "cannon_shell_3", "super_ball_2", "ballista_bolt",
                           "ballista_bolt", "ballista_heavy_bolt"})
    shotTemplates.push_back(Resources::LoadTemplate(std::string("templates/projectiles/") + name));
}

// A snake over a wide field: rows 30 units long and 3 apart, joined at alternate ends
// (about 33 units of road a row, so enemies walk a little over 0.4 apart, and a tower's
// range holds some twenty of them, as on a crowded map).
Pathway* HeavyBattle::MakeRoad() {
  for (int row = 0; row < size.rows; ++row) {
    float y = -10.5f + kRowGap * static_cast<float>(row);
    bool right = row % 2 == 0;
    for (int i = 0; i <= 6; ++i) {
      float x = -15.0f + 30.0f * static_cast<float>(i) / 6;
      // Odd rows mirror x: row 0 ends at x = 15 and row 1 starts there, so the link between them
      // is a straight 3 units.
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

// Subtracts segment lengths until the remainder falls inside one, then interpolates there. Two
// rows make 30 + 3 + 30 = 63 units, so t = 0.5 wants 31.5: six segments of 5 leave 1.5, halfway up
// the link. A remainder left over by rounding ends on the last point.
Vector2 HeavyBattle::AlongRoad(float t) const {  // t in [0, 1) of the road's length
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

void HeavyBattle::PlaceEnemies(Pathway* path) {
  const char* kinds[] = {"goblin", "orc_grunt", "wolf", "armoured_orc", "goblin", "orc_grunt", "bat", "harpy"};
  std::uniform_real_distribution<float> side(-0.25f, 0.25f);
  for (int i = 0; i < size.enemies; ++i) {
    const GameObject* t = Resources::LoadTemplate(std::string("templates/enemies/") + kinds[i % 8]);
    Vector2 at = AlongRoad(static_cast<float>(i) / static_cast<float>(size.enemies));
    at.y += side(rng);
    GameObject* e = Instantiate(t, Vector3{at.x, at.y, 0}, 0.0f);
    auto* health = e->GetComponent<DamageTaker>();
    health->hitpoints = health->currentHitpoints = 1000000000;
    // Only enemies with this state get the path; looping keeps them walking instead of finishing
    // the road during the measurement.
    if (auto* patrol = e->GetComponent<AiStatePatrol>()) {
      patrol->path = path;
      patrol->loop = true;
    }
    enemies.emplace_back(e);
  }
}

void HeavyBattle::PlaceTowers() {
  const char* kinds[] = {"ballista", "cannon", "fire", "light", "ice"};
  // A single row has no gap; the floor of 1 keeps the modulo below from dividing by zero.
  const int gaps = std::max(1, size.rows - 1);
  for (int i = 0; i < size.towers; ++i) {
    // The kind changes with every tower and the tier with every five: i = 7 gives fire_2 in gap 1,
    // at x = -13 + 13 + 2.6 = 2.6 and y = -6.
    std::string name = std::string(kinds[i % 5]) + "_" + std::to_string(1 + (i / 5) % 3);
    // Between the rows of the road, five to a gap, spread along it.
    int gap = i / 5 % gaps;
    float y = -10.5f + kRowGap * (static_cast<float>(gap) + 0.5f);
    float x = -13.0f + 26.0f * static_cast<float>(i % 5) / 4 + (gap % 2 ? 2.6f : 0.0f);
    GameObject* t = Instantiate(Resources::LoadTemplate("templates/towers/" + name), Vector3{x, y, 0}, 0.0f);
    towers.emplace_back(t);
  }
}

void HeavyBattle::TopUpShots() {
  std::erase_if(shots, [](const Ref<GameObject>& r) { return !r; });
  std::uniform_int_distribution<size_t> pickTower(0, towers.size() - 1), pickShot(0, shotTemplates.size() - 1);
  std::uniform_int_distribution<int> pickOffset(-20, 20);
  while (shots.size() < static_cast<size_t>(size.projectiles)) {
    GameObject* tower = towers[pickTower(rng)].get();
    // A missing tower or target ends the top-up for this frame instead of drawing again, so the
    // loop cannot spin when none are left.
    if (!tower) break;
    Vector2 from(tower->transform()->position());
    // An enemy of the road near the tower: the one whose start index is closest, give or take.
    size_t nearest = 0;
    float best = 1e9f;
    // Every seventh enemy is enough for a rough nearest and keeps the search cheap. Distances use
    // current positions, not starting ones.
    for (size_t i = 0; i < enemies.size(); i += 7)
      if (GameObject* e = enemies[i].get()) {
        float d = (Vector2(e->transform()->position()) - from).sqrMagnitude();
        if (d < best) best = d, nearest = i;
      }
    // Signed, because an offset of -20 from a low index goes below zero before the clamp.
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

void HeavyBattle::Frame() {
  TopUpShots();
  engine.Frame(kStep);
}

void HeavyBattle::WarmUp(int frames) {
  for (int i = 0; i < frames; ++i) Frame();
}

int HeavyBattle::Projectiles() const {
  int n = 0;
  // Parented parts of a projectile are skipped so each counts once. Unlike shots, this includes
  // what the towers fired themselves.
  for (GameObject* go : const_cast<Engine&>(engine).world().objects())
    n += go->layer == LayerMask::NameToLayer("Projectile") && !go->transform()->parent();
  return n;
}

int HeavyBattle::CountTagged(const char* tag) const {
  int n = 0;
  for (GameObject* go : const_cast<Engine&>(engine).world().objects()) n += go->CompareTag(tag);
  return n;
}

// Takes a copy because nth_element reorders it. An even count yields the upper middle value: 1, 2,
// 3, 4 gives 3.
double Median(std::vector<double> v) {
  if (v.empty()) return 0;
  std::nth_element(v.begin(), v.begin() + static_cast<long>(v.size() / 2), v.end());
  return v[v.size() / 2];
}

double Min(const std::vector<double>& v) {
  return v.empty() ? 0 : *std::min_element(v.begin(), v.end());
}

// This is the high-water mark of the whole process, so it also covers benchmarks that ran earlier.
double PeakRssMb() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  return static_cast<double>(u.ru_maxrss) / 1024.0;  // kilobytes on Linux
}

int Iterations(int fallback) {
  const char* env = std::getenv("WARDLINE_BENCH_ITERATIONS");
  // atoi gives 0 for text that is not a number, so such values, zero and negatives all end in the
  // fallback.
  int n = env ? std::atoi(env) : 0;
  return n > 0 ? n : fallback;
}

}  // namespace wl::bench
