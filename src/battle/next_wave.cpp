/*
 * Turns the groups of the coming wave into pairs of kind and count, and shows them as rows of
 * faces. The road marker and the list by the call button both ask Coming which wave is next, let
 * Add gather its groups from their spawn points, and pass the result to a row's Show. They keep
 * the last answer and redraw when it changes; the starting value of -2 matches no real answer, so
 * the first update draws or hides the row. The marker reads one spawn point and also follows the
 * camera, while the list merges the points it found at its start.
 */
#include "battle/next_wave.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "battle/pathway.h"
#include "battle/waypoint.h"
#include "platform/core/game_object.h"
#include "platform/core/resources.h"
#include "platform/core/time.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/render/screen.h"
#include "platform/ui/rect_transform.h"
#include "towers/book_catalog.h"

namespace wl {

// --- What comes -----------------------------------------------------------------------------

void NextWave::Add(const SpawnPoint& point, int wave, std::vector<WaveKind>& into) {
  // The -1 from Coming ends here, so callers pass it on unchecked and get an empty list, which
  // hides the row.
  if (wave < 0 || wave >= static_cast<int>(point.waves.size())) return;
  for (const SpawnPoint::Enemies& group : point.waves[static_cast<size_t>(wave)].enemies) {
    if (group.number <= 0) continue;
    const GameObject* monster = group.monster.get();
    // A null template is a key like any other, so the random groups share one entry. Groups of 3
    // A, 2 random and 4 A become 7 A and 2 random.
    auto it = std::find_if(into.begin(), into.end(), [monster](const WaveKind& k) { return k.monster == monster; });
    if (it == into.end())
      into.push_back({monster, group.number});
    else
      it->count += group.number;
  }
}

int NextWave::Coming(const WavesTimer* timer) {
  if (!timer || timer->EndlessMode == 1 || timer->finished) return -1;
  const int wave = timer->CurrentWave();
  // With a maximum of 5, waves 0 to 4 are returned and 5 gives -1.
  return wave < timer->getMaxWave() ? wave : -1;
}

// --- The row --------------------------------------------------------------------------------

void NextWaveRow::Awake() {
  // The faces of the enemy kinds, as the book shows them; read once.
  for (const BookEnemy& e : BookCatalog::Enemies())
    if (const GameObject* go = Resources::LoadTemplate(e.path)) icons_.emplace_back(go, e.icon);
}

void NextWaveRow::Show(const std::vector<WaveKind>& kinds) {
  // A slot needs both a face and a count, so the shorter list decides; kinds beyond the slots are
  // left out. With 4 faces, 3 counts and 5 kinds, the first 3 kinds show.
  const size_t slots = std::min(faces.size(), counts.size());
  const size_t used = std::min(slots, kinds.size());
  for (size_t i = 0; i < slots; ++i) {
    Image* face = faces[i].get();
    Label* count = counts[i].get();
    const bool on = i < used;
    if (face) face->gameObject()->SetActive(on);
    if (count) count->gameObject()->SetActive(on);
    if (!on) continue;
    const WaveKind& k = kinds[i];
    // Matched by template address, not by name. The random pick (null) and a kind the catalogue
    // lacks find no icon: they get an empty sprite and "?×".
    auto icon = std::find_if(icons_.begin(), icons_.end(), [&k](const auto& p) { return p.first == k.monster; });
    if (face) face->sprite = icon != icons_.end() ? icon->second : Sprite{};
    if (count) count->SetText(std::string(icon != icons_.end() ? "×" : "?×") + std::to_string(k.count));
  }
  // With the default sizes, three kinds give 30 + 96 * 3 = 318; the height stays as it was.
  if (RectTransform* p = plate.get()) p->SetSize({padding + slotWidth * static_cast<float>(used), p->sizeDelta.y});
  if (GameObject* f = frame.get()) f->SetActive(used > 0);
}

// --- The marker on each road ------------------------------------------------------------------

Vector2 NextWaveMarker::EntryPoint(const std::vector<Vector2>& road, const Rect& view) {
  if (road.empty()) return {view.x + view.width / 2, view.y + view.height / 2};
  constexpr float kStep = 0.1f;
  for (size_t i = 0; i + 1 < road.size(); ++i) {
    const Vector2 a = road[i], b = road[i + 1];
    const float length = std::hypot(b.x - a.x, b.y - a.y);
    // Samples lie at most 0.1 apart: a leg of 0.25 gets 3 steps. At least one step keeps the
    // division below valid when two waypoints coincide.
    const int steps = std::max(1, static_cast<int>(std::ceil(length / kStep)));
    for (int s = 0; s <= steps; ++s) {
      const float t = static_cast<float>(s) / static_cast<float>(steps);
      const Vector2 p{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
      if (view.Contains(p)) return p;
    }
  }
  // A road of one point has no leg, so the loop above did not test it.
  if (road.size() == 1 && view.Contains(road[0])) return road[0];
  return {Mathf::Clamp(road[0].x, view.x, view.x + view.width), Mathf::Clamp(road[0].y, view.y, view.y + view.height)};
}

void NextWaveMarker::Start() {
  if (!row) row = GetComponent<NextWaveRow>();
  const Pathway* path = gameObject()->GetComponentInParent<Pathway>();
  if (path) spawn_ = path->gameObject()->GetComponentInChildren<SpawnPoint>(true);
  if (!path) return;
  // Read once: the marker does not follow waypoints that move later.
  for (const Waypoint* w : path->Waypoints()) road_.push_back(Vector2(w->transform()->position()));
  Place();
}

void NextWaveMarker::LateUpdate() {
  // Without a pathway the road stays empty, and the marker keeps the position it was given in the
  // scene.
  if (!road_.empty()) Place();
}

void NextWaveMarker::Place() {
  const Camera* camera = Camera::main();
  if (!camera) return;
  const Vector3 low = camera->ScreenToWorldPoint({0, 0, 0});
  const Vector3 high =
      camera->ScreenToWorldPoint({static_cast<float>(Screen::width()), static_cast<float>(Screen::height()), 0});
  const Rect seen{low.x, low.y, high.x - low.x, high.y - low.y};
  const float scale = transform()->localScale().x;
  // The scale is compared as well as the view, because the margins below depend on it.
  if (seen == placedIn_ && scale == placedScale_) return;
  placedIn_ = seen;
  placedScale_ = scale;
  const Vector2 m = margin * scale;
  // At scale 0.5 the default margins shrink to 0.6 and 0.85 on each side. The size stops at zero
  // when the margins are larger than the view.
  const Rect view{low.x + m.x, low.y + m.y, std::max(0.0f, high.x - low.x - 2 * m.x),
                  std::max(0.0f, high.y - low.y - 2 * m.y)};
  const Vector2 at = EntryPoint(road_, view);
  transform()->SetPosition({at.x, at.y, transform()->position().z});
}

void NextWaveMarker::Update() {
  const int coming = NextWave::Coming(WavesTimer::instane.get());
  if (coming == shown_) return;
  shown_ = coming;
  std::vector<WaveKind> kinds;
  if (const SpawnPoint* point = spawn_.get()) NextWave::Add(*point, coming, kinds);
  if (NextWaveRow* r = row.get()) r->Show(kinds);
}

// --- The whole wave by the call button -----------------------------------------------------

void NextWaveList::Start() {
  if (!row) row = GetComponent<NextWaveRow>();
  for (SpawnPoint* point : FindObjectsOfType<SpawnPoint>(true)) spawns_.emplace_back(point);
}

bool NextWaveList::Pointed() const {
  const RectTransform* rect = button.get();
  const Camera* camera = Camera::main();
  if (!rect || !camera || !rect->gameObject()->activeInHierarchy()) return false;
  Vector2 at;
  if (Input::touchCount() > 0) {
    const Touch touch = Input::GetTouch(0);
    if (touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled) return false;
    // A finger that went down at 10.0 s opens the list from 10.35 s on with the default hold.
    if (Time::realtimeSinceStartup() - pressedAt_ < holdSeconds) return false;
    at = touch.position;
  } else if (Input::mousePresent()) {
    at = Input::mousePosition();
  } else {
    return false;
  }
  // The button's corners come in world units, so the pointer is converted before the comparison.
  const Vector3 world = camera->ScreenToWorldPoint({at.x, at.y, 0});
  Vector2 min, max;
  rect->GetWorldCorners(min, max);
  return world.x >= min.x && world.x <= max.x && world.y >= min.y && world.y <= max.y;
}

void NextWaveList::Update() {
  // Must come before Pointed, which measures the hold from this moment; otherwise a new touch
  // would be timed from the previous one.
  if (Input::touchCount() > 0 && Input::GetTouch(0).phase == TouchPhase::Began)
    pressedAt_ = Time::realtimeSinceStartup();
  const bool pointed = Pointed();
  // Off the button the wave counts as -1, so nothing is gathered and the row hides.
  const int coming = pointed ? NextWave::Coming(WavesTimer::instane.get()) : -1;
  if (coming == shown_ && pointed == pointed_) return;
  shown_ = coming;
  pointed_ = pointed;
  std::vector<WaveKind> kinds;
  for (const Ref<SpawnPoint>& point : spawns_)
    if (const SpawnPoint* p = point.get()) NextWave::Add(*p, coming, kinds);
  if (NextWaveRow* r = row.get()) r->Show(kinds);
}

WL_REGISTER_COMPONENT(NextWaveRow);
WL_REGISTER_COMPONENT(NextWaveMarker);
WL_REGISTER_COMPONENT(NextWaveList);

}  // namespace wl
