/*
 * Turns a list of keys and a time into one value. Each sampler answers an empty list with its
 * fallback, lets FindSegment pick the key in force and the shaped fraction towards the next one,
 * then blends the two values as its type needs. Nothing is kept between calls, so times may be
 * asked for in any order.
 */
#include "platform/anim/animation_timeline.h"

#include <algorithm>

namespace wl {

float ApplyCurve(CurveType curve, float f) {
  f = Mathf::Clamp01(f);
  switch (curve) {
    case CurveType::Linear: return f;
    case CurveType::Stepped: return 0;
    case CurveType::EaseIn: return f * f;
    case CurveType::EaseOut: return 1 - (1 - f) * (1 - f);
    case CurveType::EaseInOut:
      // The halves meet at 0.5: a fraction of 0.25 gives 2 * 0.0625 = 0.125, and 0.75 gives 1 - 2
      // * 0.0625 = 0.875.
      return f < 0.5f ? 2 * f * f : 1 - 2 * (1 - f) * (1 - f);
  }
  return f;
}

namespace {

/// The segment holding `time`: index of its first key and the shaped fraction towards the next.
/// `next` is -1 when the time is outside the keys or the segment is stepped.
struct Segment {
  int key = 0;
  int next = -1;
  float fraction = 0;
};

template <typename T>
Segment FindSegment(std::span<const Keyframe<T>> keys, float time) {
  Segment s;
  if (time < keys.front().time) return s;
  // Finds the first key later than `time`; the key before it is in force, so of several keys at
  // one time the last is taken. The list must not be empty, which the samplers check first.
  auto it = std::upper_bound(keys.begin(), keys.end(), time,
                             [](float t, const Keyframe<T>& k) { return t < k.time; });
  s.key = static_cast<int>(it - keys.begin()) - 1;
  if (it == keys.end()) return s;
  const Keyframe<T>& k = keys[s.key];
  if (k.curve == CurveType::Stepped) return s;
  // it->time > time >= k.time, so the span is positive.
  s.next = s.key + 1;
  s.fraction = ApplyCurve(k.curve, (time - k.time) / (it->time - k.time));
  return s;
}

}  // namespace

float SampleFloat(std::span<const Keyframe<float>> keys, float time, float fallback) {
  if (keys.empty()) return fallback;
  auto s = FindSegment(keys, time);
  float v = keys[s.key].value;
  if (s.next < 0) return v;
  return v + (keys[s.next].value - v) * s.fraction;
}

float SampleRotation(std::span<const Keyframe<float>> keys, float time, float fallback) {
  if (keys.empty()) return fallback;
  auto s = FindSegment(keys, time);
  float v = keys[s.key].value;
  if (s.next < 0) return v;
  // From 350° to 10° the turn is +20°, so halfway gives 360°: the result is not wrapped back into
  // one turn.
  return v + Mathf::DeltaAngle(v, keys[s.next].value) * s.fraction;
}

Vector2 SampleVector2(std::span<const Keyframe<Vector2>> keys, float time, Vector2 fallback) {
  if (keys.empty()) return fallback;
  auto s = FindSegment(keys, time);
  Vector2 v = keys[s.key].value;
  if (s.next < 0) return v;
  return v + (keys[s.next].value - v) * s.fraction;
}

Color SampleColor(std::span<const Keyframe<Color>> keys, float time, Color fallback) {
  if (keys.empty()) return fallback;
  auto s = FindSegment(keys, time);
  Color v = keys[s.key].value;
  if (s.next < 0) return v;
  return Color::Lerp(v, keys[s.next].value, s.fraction);
}

int SampleStepped(std::span<const Keyframe<int>> keys, float time, int fallback) {
  if (keys.empty()) return fallback;
  return keys[FindSegment(keys, time).key].value;
}

}  // namespace wl
