// Every map of the level choice as a player sees it, on a 16:9 screen and on a phone's
// 19.5:9: nothing the battle needs lies under the HUD or the spell bar (building places,
// the roads and flying lines inside the screen, capture points, the gem collector's spot),
// and every icon of every building place's ring, the empty place's and each allowed
// tower's, shows whole on the screen and clear of them. The unit info panel counts as HUD:
// it shows while a tower's ring is open. Zoomed in as close as the map allows, a ring opens
// on the very pixels it has in the whole map view, so all of that holds zoomed in too.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "battle/capture_point.h"
#include "battle/flow_test_kit.h"
#include "battle/spawn_point.h"
#include "platform/physics/circle_collider_2d.h"
#include "platform/physics/collider_2d.h"
#include "platform/render/camera.h"
#include "platform/render/screen.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_layout.h"
#include "towers/building_place.h"
#include "towers/camera_control.h"
#include "towers/show_info.h"
#include "towers/tower.h"
#include "towers/unit_info.h"
#include "uikit/ui_control.h"

namespace wl {
namespace {

// Boxes that share less than this (world units, about two pixels at 1080 lines) only touch.
constexpr float kTouch = 0.02f;

struct Box {
  Vector2 min, max;
  bool Overlaps(const Box& o) const {
    return min.x < o.max.x - kTouch && o.min.x < max.x - kTouch && min.y < o.max.y - kTouch && o.min.y < max.y - kTouch;
  }
  bool Inside(const Box& o) const { return min.x >= o.min.x && max.x <= o.max.x && min.y >= o.min.y && max.y <= o.max.y; }
  Box Moved(Vector2 by) const { return {min + by, max + by}; }
  static Box Around(Vector2 c, float r) { return {{c.x - r, c.y - r}, {c.x + r, c.y + r}}; }
};

struct Named {
  std::string name;
  Box box;
  /// A HUD element shown only while the unit info panel is; a ring icon of a tower whose tap
  /// shows that panel.
  bool withInfo = false;
};

std::string Describe(const Box& b) {
  char text[96];
  std::snprintf(text, sizeof text, "(%.2f, %.2f)-(%.2f, %.2f)", b.min.x, b.min.y, b.max.x, b.max.y);
  return text;
}

Box CornersOf(const RectTransform& rect) {
  Box b;
  rect.GetWorldCorners(b.min, b.max);
  return b;
}

// Half the drawn width of a road and of a flying line: what must stay in sight.
constexpr float kRoadHalfWidth = 0.5f;
constexpr float kFlyingHalfWidth = 0.25f;
// The gem collector drawn at its resting spot.
constexpr float kCollectorRadius = 0.4f;

struct Shape {
  int width, height;
  const char* name;
};
constexpr Shape kShapes[] = {{1920, 1080, "16:9"}, {2340, 1080, "19.5:9"}};

class MapScreenTest : public flowtest::FlowTest {
 protected:
  std::vector<Named> hudBoxes;
  Box screen;
  std::vector<std::string> problems;
  std::string where;

  void MakeEngine(const Shape& shape) {
    engine.reset();
    EngineConfig config;
    config.contentDir = WARDLINE_SOURCE_DIR "/content";
    config.dataDir = data.string();
    config.width = shape.width;
    config.height = shape.height;
    engine = std::make_unique<Engine>(config);
  }

  void Open(const std::string& scene, const Shape& shape) {
    MakeEngine(shape);
    OpenMenu();
    PlayerPrefs::SetString("LoadingGamePlay", scene);
    PlayerPrefs::SetInt("EndlessMode", 0);
    Load("LoadingGamePlay");
    Run(1.5f);
    where = scene + " at " + shape.name;
  }

  /// The maps the level choice offers that are made (their scene exists).
  std::vector<std::string> MadeMaps() {
    MakeEngine(kShapes[0]);
    OpenMenu();
    std::vector<std::string> out;
    if (const auto* list = dm() ? dm()->getMapList() : nullptr)
      for (const auto& level : *list)
        if (engine->resources().Exists("scenes/" + level.scene, ".json")) out.push_back(level.scene);
    return out;
  }

  /// Every interface element drawn or taking taps in a running battle: the active graphics
  /// under the interface root, and the unit info panel, which a tap on a tower shows.
  void MeasureHud() {
    hudBoxes.clear();
    UIControl* root = UIControl::instane.get();
    ASSERT_NE(root, nullptr) << where << ": no battle interface";
    ShowInfo* info = FindObjectOfType<ShowInfo>(true);
    const bool infoShown = info && info->gameObject()->activeSelf();
    if (info) info->gameObject()->SetActive(true);
    if (UiLayout* layout = UiLayout::Get()) layout->LayoutAll();
    for (Graphic* g : root->gameObject()->GetComponentsInChildren<Graphic>()) {
      if (g->gameObject() == root->gameObject()) continue;
      const bool ofInfo = info && g->transform()->IsChildOf(info->transform());
      if (const RectTransform* rect = g->GetComponent<RectTransform>())
        hudBoxes.push_back({TopBelow(*g->gameObject(), *root->gameObject()), CornersOf(*rect), ofInfo && !infoShown});
    }
    if (info) info->gameObject()->SetActive(infoShown);
    Camera* camera = Camera::main();
    ASSERT_NE(camera, nullptr);
    Vector2 c(camera->transform()->position());
    screen = {{c.x - camera->orthographicSize * camera->aspect(), c.y - camera->orthographicSize},
              {c.x + camera->orthographicSize * camera->aspect(), c.y + camera->orthographicSize}};
  }

  /// The child of `root` that `go` belongs to: the HUD element a report names.
  static std::string TopBelow(const GameObject& go, const GameObject& root) {
    const Transform* t = go.transform();
    while (t->parent() && t->parent()->gameObject() != &root) t = t->parent();
    return t->gameObject()->name;
  }

  static std::string PathBelow(const GameObject& go, const GameObject& root) {
    std::string path = go.name;
    for (Transform* t = go.transform()->parent(); t && t->gameObject() != &root; t = t->parent())
      path = t->gameObject()->name + "/" + path;
    return path;
  }

  /// Reports `what` once for each HUD element (a child of the interface root) it lies under;
  /// the unit info panel counts when `withInfo` (it shows while a tower's ring is open).
  void Clear(const std::string& what, const Box& box, bool withInfo = false) {
    std::vector<std::string> under;
    for (const Named& h : hudBoxes)
      if ((withInfo || !h.withInfo) && box.Overlaps(h.box) && std::find(under.begin(), under.end(), h.name) == under.end()) under.push_back(h.name);
    for (const std::string& h : under) problems.push_back(where + ": " + what + " " + Describe(box) + " lies under " + h);
  }

  void CheckLines() {
    for (SpawnPoint* s : FindObjectsOfType<SpawnPoint>()) {
      std::vector<Waypoint*> w = s->path->Waypoints();
      const float half = s->isFlyWay ? kFlyingHalfWidth : kRoadHalfWidth;
      const std::string what = std::string(s->isFlyWay ? "the flying line " : "the road ") + s->path->gameObject()->name;
      for (size_t i = 0; i + 1 < w.size(); ++i) {
        Vector2 a(w[i]->transform()->position()), b(w[i + 1]->transform()->position());
        const int steps = std::max(1, static_cast<int>((b - a).magnitude() / 0.1f));
        for (int k = 0; k <= steps; ++k) {
          Vector2 p = a + (b - a) * (static_cast<float>(k) / steps);
          if (!screen.Overlaps(Box::Around(p, 0))) continue;
          const size_t before = problems.size();
          Clear(what + " at W" + std::to_string(i), Box::Around(p, half));
          if (problems.size() > before) return;  // one report a line is enough to find it
        }
      }
    }
  }

  /// What a tap on a tower or place hits: its collider tagged "UnitInfo".
  static Box TapBox(const GameObject& go) {
    for (Collider2D* c : go.GetComponentsInChildren<Collider2D>(true))
      if (c->gameObject()->CompareTag("UnitInfo")) {
        ColliderShape s = c->WorldShape();
        Vector2 half = s.kind == ColliderShape::Kind::Box ? s.halfExtents : Vector2(s.radius, s.radius);
        return {s.center - half, s.center + half};
      }
    Vector2 at(go.transform()->position());
    return Box::Around(at, 0.6f);
  }

  static Tower* SlotOf(const GameObject& place) {
    for (const Transform* child : place.transform()->children())
      if (Tower* tower = child->gameObject()->GetComponent<Tower>()) return tower;
    return nullptr;
  }

  /// The ring icons of whatever stands on `place` (each the box of its pictures and price
  /// label), relative to the place.
  std::vector<Named> RingOf(GameObject& place) {
    std::vector<Named> out;
    Tower* tower = SlotOf(place);
    if (!tower || !tower->actions) return out;
    tower->OpenActions();
    Run(0.3f);
    if (UiLayout* layout = UiLayout::Get()) layout->LayoutAll();
    const Vector2 at(place.transform()->position());
    const bool withInfo = tower->gameObject()->GetComponentInChildren<UnitInfo>(true) != nullptr;
    // The ring's back is its frame; what a player must see and reach are the icons.
    for (Transform* child : tower->actions->transform()->children()) {
      GameObject* icon = child->gameObject();
      if (!icon->activeInHierarchy() || !icon->CompareTag("ActionIcon")) continue;
      bool any = false;
      Box box;
      for (Graphic* g : icon->GetComponentsInChildren<Graphic>())
        if (const RectTransform* rect = g->GetComponent<RectTransform>()) {
          Box b = CornersOf(*rect);
          box = any ? Box{{std::min(box.min.x, b.min.x), std::min(box.min.y, b.min.y)},
                          {std::max(box.max.x, b.max.x), std::max(box.max.y, b.max.y)}}
                    : b;
          any = true;
        }
      if (any) out.push_back({icon->name, box.Moved(at * -1.0f), withInfo});
    }
    tower->CloseActions();
    return out;
  }

  /// The screen box (pixels) of each ring icon of the tower on `place`, opened as it is.
  std::vector<Named> RingOnScreen(GameObject& place) {
    std::vector<Named> out = RingOf(place);
    const Vector2 at(place.transform()->position());
    const Camera* camera = Camera::main();
    for (Named& icon : out) {
      // RingOf measured while open; the view has not moved since.
      const Box world = icon.box.Moved(at);
      icon.box = {Vector2(camera->WorldToScreenPoint({world.min.x, world.min.y, 0})),
                  Vector2(camera->WorldToScreenPoint({world.max.x, world.max.y, 0}))};
    }
    return out;
  }

  void CheckZoomedRings() {
    CameraControl* camera = CameraControl::Main();
    if (!camera || !(camera->maxZoom > 1)) {
      problems.push_back(where + ": the map does not zoom");
      return;
    }
    std::vector<GameObject*> places;
    for (BuildingPlace* p : FindObjectsOfType<BuildingPlace>()) places.push_back(p->gameObject());
    std::sort(places.begin(), places.end(), [](GameObject* a, GameObject* b) { return a->name < b->name; });
    for (GameObject* p : places) {
      const std::vector<Named> fitted = RingOnScreen(*p);
      // As close as it goes, about the screen's corner farthest from the place.
      const Vector2 seen(Camera::main()->WorldToScreenPoint(p->transform()->position()));
      const Vector2 corner{seen.x < Screen::width() / 2.0f ? static_cast<float>(Screen::width()) : 0.0f,
                           seen.y < Screen::height() / 2.0f ? static_cast<float>(Screen::height()) : 0.0f};
      camera->ZoomBy(100, corner);
      const std::vector<Named> zoomed = RingOnScreen(*p);
      camera->ZoomBy(-100);
      if (zoomed.size() != fitted.size()) {
        problems.push_back(where + ": " + p->name + "'s ring has other icons zoomed in");
        continue;
      }
      constexpr float kPixels = 2;
      for (size_t i = 0; i < fitted.size(); ++i) {
        const Box& a = fitted[i].box;
        const Box& b = zoomed[i].box;
        if (std::fabs(a.min.x - b.min.x) > kPixels || std::fabs(a.min.y - b.min.y) > kPixels ||
            std::fabs(a.max.x - b.max.x) > kPixels || std::fabs(a.max.y - b.max.y) > kPixels)
          problems.push_back(where + ": zoomed in, " + p->name + "'s ring icon " + fitted[i].name + " is at " +
                             Describe(b) + " px, fitted at " + Describe(a));
      }
    }
  }

  /// The ring icons of an empty place and of every tower the map allows, measured on one
  /// place (a ring looks the same on every place): for each icon name the box that holds it
  /// on every ring it is on.
  std::vector<Named> EveryRing(GameObject& probe) {
    std::vector<Named> rings;
    auto add = [&rings](const std::vector<Named>& icons) {
      for (const Named& icon : icons) {
        auto same = std::find_if(rings.begin(), rings.end(),
                                 [&](const Named& r) { return r.name == icon.name && r.withInfo == icon.withInfo; });
        if (same == rings.end()) {
          rings.push_back(icon);
        } else {
          same->box = {{std::min(same->box.min.x, icon.box.min.x), std::min(same->box.min.y, icon.box.min.y)},
                       {std::max(same->box.max.x, icon.box.max.x), std::max(same->box.max.y, icon.box.max.y)}};
        }
      }
    };
    add(RingOf(probe));
    LevelManager* lm = level();
    if (!lm) return rings;
    hud()->SetGold(1000000, false);
    for (const Ref<GameObject>& tower : lm->allowedTowers) {
      if (!tower) continue;
      if (Tower* standing = SlotOf(probe)) standing->BuildTower(tower.get());
      Run(0.1f);
      add(RingOf(probe));
    }
    return rings;
  }

  void CheckMap() {
    MeasureHud();
    ASSERT_FALSE(hudBoxes.empty()) << where;
    std::vector<GameObject*> places;
    for (BuildingPlace* p : FindObjectsOfType<BuildingPlace>()) places.push_back(p->gameObject());
    std::sort(places.begin(), places.end(), [](GameObject* a, GameObject* b) { return a->name < b->name; });
    ASSERT_FALSE(places.empty()) << where << ": no building place";
    for (GameObject* p : places) {
      Box tap = TapBox(*p);
      if (!tap.Inside(screen)) problems.push_back(where + ": " + p->name + " " + Describe(tap) + " is off the screen");
      Clear(p->name, tap);
    }
    for (CapturePoint* c : FindObjectsOfType<CapturePoint>()) {
      const auto* gate = c->GetComponent<CircleCollider2D>();
      Clear(c->gameObject()->name, Box::Around(Vector2(c->transform()->position()), gate ? gate->radius : 0.5f));
    }
    if (LevelManager* lm = level(); lm && lm->GemCollectPos)
      Clear("the gem collector's spot", Box::Around(Vector2(lm->GemCollectPos->position()), kCollectorRadius));
    CheckLines();

    // Measured last: the probe place is built over and over.
    const std::vector<Named> rings = EveryRing(*places.front());
    for (GameObject* p : places) {
      const Vector2 at(p->transform()->position());
      for (const Named& icon : rings) {
        Box box = icon.box.Moved(at);
        if (!box.Inside(screen))
          problems.push_back(where + ": " + p->name + "'s ring icon " + icon.name + " " + Describe(box) + " runs off the screen");
        Clear(p->name + "'s ring icon " + icon.name, box, icon.withInfo);
      }
    }
  }
};

TEST_F(MapScreenTest, NothingOfAMapLiesUnderTheHudAndEveryRingIconShowsWhole) {
  const std::vector<std::string> maps = MadeMaps();
  ASSERT_GE(maps.size(), 2u);
  for (const Shape& shape : kShapes)
    for (const std::string& scene : maps) {
      Open(scene, shape);
      ASSERT_EQ(world().activeScene()->name, scene);
      CheckMap();
    }
  std::string all;
  for (const std::string& p : problems) all += "\n  " + p;
  EXPECT_TRUE(problems.empty()) << problems.size() << " problems:" << all;
}

TEST_F(MapScreenTest, ARingOpenedZoomedInLiesOnThePixelsItHasInTheWholeMapView) {
  const std::vector<std::string> maps = MadeMaps();
  ASSERT_GE(maps.size(), 2u);
  for (const Shape& shape : kShapes)
    for (const std::string& scene : maps) {
      Open(scene, shape);
      CheckZoomedRings();
    }
  std::string all;
  for (const std::string& p : problems) all += "\n  " + p;
  EXPECT_TRUE(problems.empty()) << problems.size() << " problems:" << all;
}

}  // namespace
}  // namespace wl
