#pragma once
// The HUD's gem bag: where collected gems fly. Each collection slides it to its show
// place and restarts a countdown of three whole-second ticks of level time; when that runs
// out it waits 2 s and slides back to where it rests.

#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/math.h"
#include "platform/core/type_registry.h"
#include "platform/tween/tween.h"
#include "platform/ui/label.h"

namespace wl {

class GemBag : public Component {
 public:
  static constexpr float kShowSeconds = 0.2f;
  static constexpr float kHideDelay = 2.0f;
  static constexpr float kHideSeconds = 0.5f;

  /// Ticks left before the bag goes back; −1 once it is back (or going).
  int timeToHide = 3;
  /// Level time (whole seconds) of the next tick.
  int time = 0;
  /// Where it rests: its local position when it started.
  Vector3 pos;
  /// Label with the gem total; may be empty.
  Ref<Label> text;
  /// Where it slides to when shown (read as a world point, so any marker will do).
  Ref<Transform> posSHow;

  void show();
  /// The label shows the stored gem total.
  void setTextGem();

  static void Describe(TypeBuilder<GemBag>& t) {
    t.Field("text", &GemBag::text)
        .Field("posSHow", &GemBag::posSHow)
        .State("timeToHide", &GemBag::timeToHide)
        .State("time", &GemBag::time);
  }

 protected:
  void Start() override;
  void Update() override;

 private:
  Vector3 LocalOf(Vector3 world) const;
  /// The slide under way; a new one replaces it, so a pending slide back cannot undo a
  /// show that came during its delay.
  Tween slide_;
};

}  // namespace wl
