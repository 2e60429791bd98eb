#pragma once
// Small particle system for flame jets, ice spray, explosions, snow and smoke. Particles
// live in world space (they stay where they were emitted when the emitter moves) unless
// `localSpace`; they simulate on game time. Activating the object with playOnAwake starts
// it from the beginning; deactivating it clears it (pooled effects come back fresh).
// Particles draw randomness from their own generator, never from the game's seeded one,
// so adding an effect does not change how a seeded battle plays.

#include <vector>

#include "platform/core/math.h"
#include "platform/core/sprite.h"
#include "platform/render/renderer.h"

namespace wl {

class ParticleSystem : public Renderer {
 public:
  struct Burst {
    float time = 0;
    int count = 10;
    static void Describe(TypeBuilder<Burst>& t) {
      t.Field("time", &Burst::time).Field("count", &Burst::count);
    }
  };
  struct Particle {
    Vector2 position, velocity;
    float age = 0, lifetime = 1, size = 1, rotation = 0, spin = 0;
    Color color;
  };

  // Emission. One cycle lasts `duration` seconds; bursts fire when the cycle's time
  // reaches theirs (every cycle when looping); a non-looping system stops emitting at the
  // end of its cycle.
  float duration = 1;
  bool loop = true;
  bool playOnAwake = true;
  float rateOverTime = 10;
  std::vector<Burst> bursts;
  int maxParticles = 200;
  // Shape: a cone around `direction` (degrees, 0 = right, in the object's space) of
  // `spreadAngle` degrees, starting within `radius` of the object.
  float direction = 90;
  float spreadAngle = 30;
  float radius = 0;
  // Particles.
  Vector2 startLifetime{1, 1};
  Vector2 startSpeed{1, 2};
  Vector2 startSize{0.2f, 0.3f};
  Vector2 startSpin{0, 0};
  /// Degrees a particle starts turned by, drawn from this range; [0, 0] keeps the sprite as
  /// drawn (falling arrows), the default turns each one at random.
  Vector2 startRotation{0, 360};
  Color startColor = Color::White();
  Color endColor{1, 1, 1, 0};
  float endSizeFactor = 1;
  Vector2 gravity{0, 0};
  float drag = 0;
  bool localSpace = false;
  Sprite sprite;

  ParticleSystem() : Renderer(Kind::Particles) {}

  /// Starts emitting from the beginning of a cycle; nothing when already emitting.
  void Play();
  /// Stops emitting; living particles finish their lives.
  void Stop();
  void Clear() { particles_.clear(); }
  bool isPlaying() const { return playing_; }
  /// Not emitting and no particle alive.
  bool isStopped() const { return !playing_ && particles_.empty(); }
  int particleCount() const { return static_cast<int>(particles_.size()); }
  /// The living particles, their colours brought up to date (only frames that draw or look
  /// need the colours, so the simulation leaves them to this).
  const std::vector<Particle>& particles() const;
  /// Advances the simulation (called every frame with game time): ages and moves the
  /// living particles, then emits what this stretch of the cycle asks for.
  void Simulate(float dt);
  /// A particle's drawn size in world units now (its size grows or shrinks to
  /// `endSizeFactor` times over its life).
  float SizeOf(const Particle& p) const;

  static void Describe(TypeBuilder<ParticleSystem>& t);

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  void Emit(int count);
  float NextRandom(float min, float max);
  mutable std::vector<Particle> particles_;
  mutable bool colorsStale_ = false;  // particles aged since their colours were set
  bool playing_ = false;
  float time_ = 0;      // seconds into the current cycle
  float emitDebt_ = 0;  // particles owed by rateOverTime, fractions included
  uint64_t rng_ = 0;
};

}  // namespace wl
