#pragma once
// Easing curves for tweens. The curves themselves come from tweeny (Robert Penner's
// equations); this header keeps tweeny out of everything that includes it.

namespace wl {

/// How a tween's progress is shaped over its duration. "In" eases start slowly, "Out"
/// eases end slowly, "InOut" do both; Back and Elastic overshoot the end value, Bounce
/// bounces at it.
enum class Ease {
  Linear,
  InQuad, OutQuad, InOutQuad,
  InCubic, OutCubic, InOutCubic,
  InQuart, OutQuart, InOutQuart,
  InQuint, OutQuint, InOutQuint,
  InSine, OutSine, InOutSine,
  InExpo, OutExpo, InOutExpo,
  InCirc, OutCirc, InOutCirc,
  InBack, OutBack, InOutBack,
  InBounce, OutBounce, InOutBounce,
  InElastic, OutElastic, InOutElastic,
};

/// The eased value of progress `t` (clamped to 0..1): 0 at t = 0 and 1 at t = 1 for every
/// curve; in between it may leave 0..1 (Back, Elastic).
float EaseValue(Ease ease, float t);

}  // namespace wl
