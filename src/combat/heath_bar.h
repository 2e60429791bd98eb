#pragma once
// The small bar above a unit: a background, a yellow bar and a red bar, shown when the
// unit's hit points change and hidden again after a while. The red bar jumps to the new
// length; the yellow one lags behind, so a hit shows how much it took.

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/transform.h"
#include "platform/core/type_registry.h"

namespace wl {

class DamageTaker;

class HeathBar : public Component {
 public:
  /// Ticks of 0.1 s of level time the bar stays up after the last change.
  int maxTimeShowHealbar = 200;
  int timeShowHealbar = 0;
  Ref<Transform> healbarred;
  Ref<Transform> healbaryal;
  Ref<Transform> healbarbgm;
  /// The red bar's local scale at full health (taken at the first frame).
  Vector3 defaultHealbarScale{1, 1, 1};
  Ref<DamageTaker> monster;
  bool HealbarValueChanged = false;
  double time = 0;
  float temp = 0;

  void init(DamageTaker* m);
  /// Marks a change; the next tick shows it and keeps the bar up for the full time again.
  void ShowHealbar();
  void HeathBarActive();
  void HeathBarDeactive();
  /// Background at `thisOrderSorting`, yellow above it, red on top.
  void setOrderSorting(int thisOrderSorting);
  /// Shows the current ratio of hit points (hides the bar at 0).
  void setHealbarValue();

  static void Describe(TypeBuilder<HeathBar>& t) {
    t.Field("maxTimeShowHealbar", &HeathBar::maxTimeShowHealbar)
        .Field("healbarred", &HeathBar::healbarred)
        .Field("healbaryal", &HeathBar::healbaryal)
        .Field("healbarbgm", &HeathBar::healbarbgm)
        .State("timeShowHealbar", &HeathBar::timeShowHealbar)
        .State("temp", &HeathBar::temp);
  }

 protected:
  void Start() override;
  void Update() override;

 private:
  void SetPartsActive(bool active);
  void KeepReadingLeftToRight();
};

}  // namespace wl
