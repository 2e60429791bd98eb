/*
 * Builds the drivers behind the tween calls and hands them to the current TweenSystem, which calls
 * Begin once after the delay and then Apply with eased progress. The drivers hold raw pointers to
 * their transform; this relies on the same transform being passed as the tween's target, since the
 * system stops calling a driver whose target is gone. Vector properties go through a pair of
 * function pointers, single floats through a getter and a setter, while rotation, shakes and text
 * have drivers of their own. Without a running system the calls return an empty handle.
 */
#include "platform/tween/tweens.h"

#include <cmath>
#include <random>
#include <vector>

#include "platform/core/engine.h"
#include "platform/core/transform.h"
#include "platform/tween/tween_system.h"

namespace wl {

namespace {

// Does not clamp t, so overshooting eases work: from 0 to 10 at 1.1 gives 11.
Vector3 LerpUnclamped(Vector3 a, Vector3 b, float t) { return a + (b - a) * t; }

// A Vector3 property read and written through two calls on a transform.
class VectorDriver : public TweenDriver {
 public:
  using Get = Vector3 (*)(const Transform*);
  using Set = void (*)(Transform*, Vector3);
  VectorDriver(Transform* t, Vector3 to, Get get, Set set)
      : t_(t), to_(to), get_(get), set_(set) {}
  void Begin() override { from_ = get_(t_); }
  void Apply(float e) override { set_(t_, LerpUnclamped(from_, to_, e)); }

 private:
  Transform* t_;
  Vector3 from_, to_;
  Get get_;
  Set set_;
};

// Drives one float through callbacks. With a getter, Begin replaces the given start by the current
// value; without one the start passed to the constructor stands.
class FloatDriver : public TweenDriver {
 public:
  FloatDriver(std::function<float()> get, std::function<void(float)> set, float from, float to)
      : get_(std::move(get)), set_(std::move(set)), from_(from), to_(to) {}
  void Begin() override {
    if (get_) from_ = get_();
  }
  void Apply(float e) override {
    if (set_) set_(from_ + (to_ - from_) * e);
  }

 private:
  std::function<float()> get_;
  std::function<void(float)> set_;
  float from_, to_;
};

class RotateDriver : public TweenDriver {
 public:
  RotateDriver(Transform* t, Vector3 to) : t_(t), to_(to) {}
  void Begin() override {
    Vector3 from = t_->localEulerAngles();
    // Signed shortest turn per axis. From 350 to 10 the delta is +20, so Apply gives -10 (the same
    // angle as 350) at 0, then 0 at half and 10 at the end.
    delta_ = {Mathf::DeltaAngle(from.x, to_.x), Mathf::DeltaAngle(from.y, to_.y),
              Mathf::DeltaAngle(from.z, to_.z)};
  }
  // Counted back from the end, so the last frame lands exactly on the asked angles.
  void Apply(float e) override { t_->SetLocalEulerAngles(to_ - delta_ * (1 - e)); }

 private:
  Transform* t_;
  Vector3 to_, delta_;
};

// Offsets that swing back and forth with a fading strength and end at zero.
class ShakeDriver : public TweenDriver {
 public:
  ShakeDriver(Transform* t, bool scale, float duration, float strength, int vibrato,
              float randomness, uint64_t seed)
      : t_(t), scale_(scale), seed_(seed), strength_(strength), randomness_(randomness) {
    // Vibrato 10 over 0.5 seconds gives 5 segments. At least two are kept, so there is always one
    // swing between the resting points at both ends.
    segments_ = std::max(2, static_cast<int>(std::lround(std::max(0, vibrato) * duration)));
  }
  void Begin() override {
    start_ = scale_ ? t_->localScale() : t_->localPosition();
    // The generator takes a 32-bit seed; folding the halves together lets the upper bits count
    // too.
    std::mt19937 rng(static_cast<uint32_t>(seed_ ^ (seed_ >> 32)));
    std::uniform_real_distribution<float> turn(-randomness_, randomness_);
    std::uniform_real_distribution<float> first(0, 360);
    points_.assign(1, Vector2{});
    float angle = first(rng);
    for (int i = 1; i < segments_; ++i) {
      // Strength falls linearly from swing to swing: with 5 segments and strength 1 the four
      // swings reach 1, 0.8, 0.6 and 0.4.
      float s = strength_ * (1 - static_cast<float>(i - 1) / static_cast<float>(segments_));
      float rad = angle * 3.14159265f / 180;
      points_.push_back(Vector2{std::cos(rad), std::sin(rad)} * s);
      // Half a turn sends the next swing to the opposite side, give or take the random part. With
      // randomness 0 the shake stays on one line.
      angle += 180 + turn(rng);
    }
    points_.push_back(Vector2{});
  }
  void Apply(float e) override {
    float x = Mathf::Clamp01(e) * static_cast<float>(segments_);
    // With 5 segments, progress 0.5 gives x = 2.5, halfway between points 2 and 3. At progress 1 x
    // equals segments_, so the index is capped to keep i + 1 in range, and the blend lands on the
    // closing zero.
    int i = std::min(static_cast<int>(x), segments_ - 1);
    Vector2 o = Vector2::Lerp(points_[static_cast<size_t>(i)], points_[static_cast<size_t>(i) + 1],
                              x - static_cast<float>(i));
    // Offsets are added to the stored start rather than the current value, so they do not pile up
    // from frame to frame. This also overwrites whatever else moved the property meanwhile.
    Vector3 v{start_.x + o.x, start_.y + o.y, start_.z};
    if (scale_) t_->SetLocalScale(v);
    else t_->SetLocalPosition(v);
  }

 private:
  Transform* t_;
  bool scale_;
  uint64_t seed_;
  float strength_, randomness_;
  int segments_;
  Vector3 start_;
  std::vector<Vector2> points_;
};

class TextDriver : public TweenDriver {
 public:
  TextDriver(std::string text, std::function<void(const std::string&)> set)
      : text_(std::move(text)), set_(std::move(set)) {
    // Byte offsets where each code point starts: continuation bytes are 10xxxxxx.
    for (size_t i = 0; i < text_.size(); ++i)
      if ((static_cast<unsigned char>(text_[i]) & 0xC0) != 0x80) starts_.push_back(i);
  }
  void Begin() override { Show(0); }
  void Apply(float e) override {
    int n = static_cast<int>(starts_.size());
    // The small addition keeps a product that rounding left just below a whole number from showing
    // one code point too few.
    int k = Mathf::Clamp(static_cast<int>(std::floor(Mathf::Clamp01(e) * n + 1e-4f)), 0, n);
    Show(k);
  }

 private:
  void Show(int k) {
    // The initial -1 differs from every valid count, so the Show(0) in Begin gets through and
    // clears the text.
    if (k == shown_) return;
    shown_ = k;
    // The first k code points end where the next one starts. A two-byte letter followed by "!" has
    // starts 0 and 2, so k = 1 cuts at byte 2 and k = 2 takes the whole text.
    size_t bytes = k < static_cast<int>(starts_.size()) ? starts_[static_cast<size_t>(k)]
                                                        : text_.size();
    if (set_) set_(text_.substr(0, bytes));
  }
  std::string text_;
  std::function<void(const std::string&)> set_;
  std::vector<size_t> starts_;
  int shown_ = -1;
};

// Lets a null target through, since Value and TextReveal allow a tween without an owner. Calls
// that need a target check for it themselves.
Tween AddTween(Object* target, std::unique_ptr<TweenDriver> driver, float duration,
               Ease ease = Ease::OutQuad) {
  TweenSystem* s = TweenSystem::Current();
  if (!s) return {};
  return s->Add(target, std::move(driver), duration, ease);
}

Tween TransformTween(Transform* t, Vector3 to, float duration, VectorDriver::Get get,
                     VectorDriver::Set set) {
  if (!t) return {};
  return AddTween(t, std::make_unique<VectorDriver>(t, to, get, set), duration);
}

}  // namespace

Tween Tweens::Move(Transform* target, Vector3 to, float duration) {
  return TransformTween(
      target, to, duration, [](const Transform* t) { return t->position(); },
      [](Transform* t, Vector3 v) { t->SetPosition(v); });
}

Tween Tweens::MoveY(Transform* target, float toY, float duration) {
  if (!target) return {};
  // The setter reads the position anew on each call and replaces only y, so changes made to x and
  // z between frames survive.
  return To(
      target, [target] { return target->position().y; },
      [target](float y) {
        Vector3 p = target->position();
        p.y = y;
        target->SetPosition(p);
      },
      toY, duration);
}

Tween Tweens::LocalMove(Transform* target, Vector3 to, float duration) {
  return TransformTween(
      target, to, duration, [](const Transform* t) { return t->localPosition(); },
      [](Transform* t, Vector3 v) { t->SetLocalPosition(v); });
}

Tween Tweens::LocalMoveY(Transform* target, float toY, float duration) {
  if (!target) return {};
  return To(
      target, [target] { return target->localPosition().y; },
      [target](float y) {
        Vector3 p = target->localPosition();
        p.y = y;
        target->SetLocalPosition(p);
      },
      toY, duration);
}

Tween Tweens::Scale(Transform* target, Vector3 to, float duration) {
  return TransformTween(
      target, to, duration, [](const Transform* t) { return t->localScale(); },
      [](Transform* t, Vector3 v) { t->SetLocalScale(v); });
}

Tween Tweens::Scale(Transform* target, float to, float duration) {
  return Scale(target, Vector3{to, to, to}, duration);
}

Tween Tweens::Rotate(Transform* target, Vector3 eulerTo, float duration) {
  if (!target) return {};
  return AddTween(target, std::make_unique<RotateDriver>(target, eulerTo), duration);
}

namespace {
Tween ShakeTween(Transform* target, bool scale, float duration, float strength, int vibrato,
                 float randomness) {
  // The system is needed before the driver is built, because the shake's seed comes from it.
  TweenSystem* s = TweenSystem::Current();
  if (!target || !s) return {};
  auto d = std::make_unique<ShakeDriver>(target, scale, duration, strength, vibrato,
                                         Mathf::Clamp(randomness, 0.0f, 180.0f), s->NextSeed());
  // Linear keeps the swings evenly spaced in time; the fading is already in the points.
  return s->Add(target, std::move(d), duration, Ease::Linear);
}
}  // namespace

Tween Tweens::Shake(Transform* target, float duration, float strength, int vibrato,
                    float randomness) {
  return ShakeTween(target, false, duration, strength, vibrato, randomness);
}

Tween Tweens::ShakeScale(Transform* target, float duration, float strength, int vibrato,
                         float randomness) {
  return ShakeTween(target, true, duration, strength, vibrato, randomness);
}

Tween Tweens::Value(Component* owner, float from, float to, float duration,
                    std::function<void(float)> onUpdate) {
  // The null getter makes the driver keep the given start value.
  return AddTween(owner, std::make_unique<FloatDriver>(nullptr, std::move(onUpdate), from, to),
                  duration);
}

Tween Tweens::To(Object* target, std::function<float()> get, std::function<void(float)> set,
                 float to, float duration) {
  if (!target) return {};
  // The 0 only stands until Begin reads the getter; with an empty getter the tween starts from 0.
  return AddTween(target, std::make_unique<FloatDriver>(std::move(get), std::move(set), 0.0f, to),
                  duration);
}

Tween Tweens::TextReveal(Component* owner, std::string fullText, float duration,
                         std::function<void(const std::string&)> setText) {
  // Linear, so the code points appear at an even rate.
  return AddTween(owner, std::make_unique<TextDriver>(std::move(fullText), std::move(setText)),
                  duration, Ease::Linear);
}

int Tweens::KillAll(Object* target, bool complete) {
  TweenSystem* s = TweenSystem::Current();
  return s ? s->KillAll(target, complete) : 0;
}

}  // namespace wl
