#pragma once
// The tweens game code starts. Each call returns a handle with fluent setters (delay,
// ease, loops, completion, real time; see tween.h). A tween holds a weak handle to its
// target and is dropped silently when the target is destroyed. A null target gives an
// empty handle and does nothing.
//
// Defaults: ease OutQuad (Linear for shakes and text reveals), one loop, game time.
// Start values are read when the tween starts (after its delay), not when it is made.
// Two tweens on the same property both run; the one made later writes last each frame.

#include <concepts>
#include <functional>
#include <string>

#include "platform/core/math.h"
#include "platform/core/object.h"
#include "platform/tween/tween.h"

namespace wl {

class Component;
class Transform;

/// Anything with an alpha the tweens can fade: sprite renderers, canvas groups, images.
template <class T>
concept Fadable = std::derived_from<T, Object> && requires(T& t, float a) {
  { t.alpha() } -> std::convertible_to<float>;
  t.SetAlpha(a);
};

class Tweens {
 public:
  /// World position to `to`, over `duration` seconds.
  static Tween Move(Transform* target, Vector3 to, float duration);
  /// World y only; x and z are left to whoever else moves the object.
  static Tween MoveY(Transform* target, float toY, float duration);
  /// Local position (in the parent's space) to `to`.
  static Tween LocalMove(Transform* target, Vector3 to, float duration);
  static Tween LocalMoveY(Transform* target, float toY, float duration);
  /// Local scale to `to`.
  static Tween Scale(Transform* target, Vector3 to, float duration);
  /// Uniform local scale: all three axes to `to`.
  static Tween Scale(Transform* target, float to, float duration);
  /// Local Euler angles (degrees) to `eulerTo`, each axis the shortest way round
  /// (350 to 10 turns +20); ends exactly on `eulerTo`.
  static Tween Rotate(Transform* target, Vector3 eulerTo, float duration);
  /// Shakes the local position in the xy plane: `vibrato` changes of direction per second,
  /// up to `strength` units away, fading out, ending back on the start position.
  /// `randomness` (0..180 degrees) is how far each swing may turn from straight back.
  static Tween Shake(Transform* target, float duration, float strength, int vibrato = 10,
                     float randomness = 90);
  /// The same on the local x and y scale, ending back on the start scale.
  static Tween ShakeScale(Transform* target, float duration, float strength, int vibrato = 10,
                          float randomness = 90);
  /// Calls `onUpdate` with a value going from `from` to `to`. Dies with `owner`; with a
  /// null owner it lives until it ends or is killed.
  static Tween Value(Component* owner, float from, float to, float duration,
                     std::function<void(float)> onUpdate);
  /// Any float property of `target`: `get` is read when the tween starts, `set` is called
  /// every frame with the new value. Neither is called once `target` is destroyed.
  static Tween To(Object* target, std::function<float()> get, std::function<void(float)> set,
                  float to, float duration);
  /// Alpha of `target` (a sprite renderer, canvas group or image) to `toAlpha`.
  template <Fadable T>
  static Tween Fade(T* target, float toAlpha, float duration) {
    if (!target) return {};
    // Raw pointers are safe here: the manager calls these only while the target lives.
    return To(
        target, [target] { return static_cast<float>(target->alpha()); },
        [target](float a) { target->SetAlpha(a); }, toAlpha, duration);
  }
  /// Types `fullText` out: `setText` gets the first k code points of it (UTF-8, never a
  /// split character) whenever k changes, from "" at the start to the whole text at the
  /// end. Dies with `owner`.
  static Tween TextReveal(Component* owner, std::string fullText, float duration,
                          std::function<void(const std::string&)> setText);
  /// Kills every tween on `target` (for a game object: on it or any of its components).
  /// With `complete` they jump to their ends and call their callbacks. Returns the count.
  static int KillAll(Object* target, bool complete = false);
};

}  // namespace wl
