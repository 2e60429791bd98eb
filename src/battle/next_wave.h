#pragma once
// What the next wave brings, road by road: the marker where each road enters the view and
// the row by the call button both show the kinds and counts of the wave the countdown leads
// to (WavesTimer::currentWave). A row shows up to its number of slots, a face and "×N" each.

#include <utility>
#include <vector>

#include "battle/spawn_point.h"
#include "battle/waves_timer.h"
#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/sprite.h"
#include "platform/core/type_registry.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/rect_transform.h"

namespace wl {

struct WaveKind {
  /// The enemy template; null for the map's random pick.
  const GameObject* monster = nullptr;
  int count = 0;
};

class NextWave {
 public:
  /// Adds the groups of wave `wave` (0-based) of `point` to `into`, one entry per kind, in
  /// the order they first come.
  static void Add(const SpawnPoint& point, int wave, std::vector<WaveKind>& into);
  /// The wave the countdown leads to, or −1 when none will come (endless, or the last one
  /// has started).
  static int Coming(const WavesTimer* timer);
};

/// A row of faces with counts; the owner hands it the kinds to show.
class NextWaveRow : public Component {
 public:
  /// Shown while there is something to show (the marker's or the row's frame).
  Ref<GameObject> frame;
  /// Optional: sized to the slots in use (slotWidth each, plus padding).
  Ref<RectTransform> plate;
  std::vector<Ref<Image>> faces;
  std::vector<Ref<Label>> counts;
  float slotWidth = 96;
  float padding = 30;

  void Show(const std::vector<WaveKind>& kinds);

  static void Describe(TypeBuilder<NextWaveRow>& t) {
    t.Field("frame", &NextWaveRow::frame)
        .Field("plate", &NextWaveRow::plate)
        .Field("faces", &NextWaveRow::faces)
        .Field("counts", &NextWaveRow::counts)
        .Field("slotWidth", &NextWaveRow::slotWidth)
        .Field("padding", &NextWaveRow::padding);
  }

 protected:
  void Awake() override;

 private:
  std::vector<std::pair<const GameObject*, Sprite>> icons_;
};

/// On each road's pathway: places itself where the road enters the view (inset by
/// `margin`, so the HUD covers none of it) and shows that road's part of the next wave.
class NextWaveMarker : public Component {
 public:
  Ref<NextWaveRow> row;
  /// World units kept from the view's sides, and from its top and bottom (the HUD's bars),
  /// at the marker's own scale (a zoomed-in camera shrinks the marker to its fitted size on
  /// screen, and the margins with it).
  Vector2 margin{1.2f, 1.7f};

  /// The first point of `road` inside `view`; the nearest point of `view` to the road's
  /// first point when none is.
  static Vector2 EntryPoint(const std::vector<Vector2>& road, const Rect& view);

  static void Describe(TypeBuilder<NextWaveMarker>& t) {
    t.Field("row", &NextWaveMarker::row).Field("margin", &NextWaveMarker::margin);
  }

 protected:
  void Start() override;
  void Update() override;
  /// Follows the view as the camera pans and zooms: the marker stays where its road enters.
  void LateUpdate() override;

 private:
  void Place();

  Ref<SpawnPoint> spawn_;
  int shown_ = -2;
  std::vector<Vector2> road_;
  Rect placedIn_;  // the view and own scale the marker was placed for
  float placedScale_ = 0;
};

/// By the call button: the whole next wave, every road together, while the mouse rests on
/// the button or a finger holds it (hidden otherwise, so it covers none of the map).
class NextWaveList : public Component {
 public:
  Ref<NextWaveRow> row;
  /// The call button.
  Ref<RectTransform> button;
  /// Seconds a finger rests on the button before the list shows.
  float holdSeconds = 0.35f;

  /// Whether the pointer rests on the button now.
  bool Pointed() const;

  static void Describe(TypeBuilder<NextWaveList>& t) {
    t.Field("row", &NextWaveList::row)
        .Field("button", &NextWaveList::button)
        .Field("holdSeconds", &NextWaveList::holdSeconds);
  }

 protected:
  void Start() override;
  void Update() override;

 private:
  std::vector<Ref<SpawnPoint>> spawns_;
  int shown_ = -2;
  bool pointed_ = false;
  float pressedAt_ = 0;
};

}  // namespace wl
