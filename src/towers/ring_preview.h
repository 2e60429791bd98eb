#pragma once
// Explains a build ring before any gold is spent: while the mouse rests on one of its build
// or upgrade icons (no button held), or a finger has held one for `holdSeconds`, a panel
// beside the ring names the tower it builds with its numbers and role, and the place shows
// that tower's range circle. Releasing on the icon still builds; sliding off cancels.
// Everything shown is read from the icon's tower template, so a new tower or tier needs no
// words or numbers here.

#include <string>

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/type_registry.h"
#include "platform/ui/label.h"
#include "towers/tower_facts.h"

namespace wl {

class RingPreview : public Component {
 public:
  /// The panel beside the ring (hidden while nothing is pointed at) and its three lines.
  Ref<GameObject> panel;
  Ref<Label> title;
  Ref<Label> numbers;
  Ref<Label> role;
  /// Seconds a finger rests on an icon before it is explained.
  float holdSeconds = 0.35f;
  /// Reference pixels from the ring's centre to the panel's centre, to the side with room.
  float panelOffset = 400;

  /// The icon explained now; null when none.
  GameObject* explained() const { return explained_.get(); }
  /// The line of numbers a tower's facts give ("Damage 11 · every 1.1 s · reach 2.4").
  static std::string NumbersLine(const TowerFacts& facts);

  static void Describe(TypeBuilder<RingPreview>& t) {
    t.Field("panel", &RingPreview::panel)
        .Field("title", &RingPreview::title)
        .Field("numbers", &RingPreview::numbers)
        .Field("role", &RingPreview::role)
        .Field("holdSeconds", &RingPreview::holdSeconds)
        .Field("panelOffset", &RingPreview::panelOffset);
  }

 protected:
  void OnDisable() override;
  void Update() override;

 private:
  /// The build icon of this ring under `screen`, if any.
  GameObject* BuildIconAt(Vector2 screen) const;
  void Explain(GameObject* icon);
  /// The place's circle that shows the previewed range ("PreviewRange" beside the ring).
  GameObject* RangeCircle() const;

  Ref<GameObject> explained_;
  Ref<GameObject> pressed_;
  float pressedAt_ = 0;
};

}  // namespace wl
