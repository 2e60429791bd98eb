#pragma once
// Keyframe timelines of skeletal animations and how they are sampled.

#include <cstdint>
#include <span>

#include "platform/core/math.h"

namespace wl {

/// How a key moves on to the next one. The curve belongs to the segment that starts at its key.
enum class CurveType : std::uint8_t {
  Linear,
  Stepped,   ///< Holds this key's value until the next key.
  EaseIn,    ///< Starts slowly (quadratic).
  EaseOut,   ///< Ends slowly (quadratic).
  EaseInOut, ///< Slow at both ends (quadratic).
};

/// Shapes a segment fraction 0..1 by `curve`; Stepped gives 0.
float ApplyCurve(CurveType curve, float fraction);

template <typename T>
struct Keyframe {
  float time = 0;  ///< Seconds from the start of the animation; keys are in time order.
  T value{};
  CurveType curve = CurveType::Linear;
};

// Sampling: before the first key the first value holds, after the last key the last value.
// Two keys at the same time make an instant jump: the later one wins from that time on.
// An empty timeline returns `fallback`.
float SampleFloat(std::span<const Keyframe<float>> keys, float time, float fallback);
/// Like SampleFloat, but each segment turns the shortest way round (at most 180°).
float SampleRotation(std::span<const Keyframe<float>> keys, float time, float fallback);
Vector2 SampleVector2(std::span<const Keyframe<Vector2>> keys, float time, Vector2 fallback);
Color SampleColor(std::span<const Keyframe<Color>> keys, float time, Color fallback);
/// Integer keys (attachment indices) never blend: every segment is stepped.
int SampleStepped(std::span<const Keyframe<int>> keys, float time, int fallback);

}  // namespace wl
