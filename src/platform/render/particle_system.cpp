#include "platform/render/particle_system.h"

#include <algorithm>
#include <cmath>

#include "platform/core/game_object.h"
#include "platform/core/time.h"

namespace wl {

void ParticleSystem::Describe(TypeBuilder<ParticleSystem>& t) {
  t.Base<Renderer>()
      .Field("duration", &ParticleSystem::duration)
      .Field("loop", &ParticleSystem::loop)
      .Field("playOnAwake", &ParticleSystem::playOnAwake)
      .Field("rateOverTime", &ParticleSystem::rateOverTime)
      .Field("bursts", &ParticleSystem::bursts)
      .Field("maxParticles", &ParticleSystem::maxParticles)
      .Field("direction", &ParticleSystem::direction)
      .Field("spreadAngle", &ParticleSystem::spreadAngle)
      .Field("radius", &ParticleSystem::radius)
      .Field("startLifetime", &ParticleSystem::startLifetime)
      .Field("startSpeed", &ParticleSystem::startSpeed)
      .Field("startSize", &ParticleSystem::startSize)
      .Field("startSpin", &ParticleSystem::startSpin)
      .Field("startRotation", &ParticleSystem::startRotation)
      .Field("startColor", &ParticleSystem::startColor)
      .Field("endColor", &ParticleSystem::endColor)
      .Field("endSizeFactor", &ParticleSystem::endSizeFactor)
      .Field("gravity", &ParticleSystem::gravity)
      .Field("drag", &ParticleSystem::drag)
      .Field("localSpace", &ParticleSystem::localSpace)
      .Field("sprite", &ParticleSystem::sprite)
      .Message("Play", &ParticleSystem::Play)
      .Message("Stop", &ParticleSystem::Stop);
}

namespace {
// Each system gets its own stream; the counter keeps runs repeatable.
uint64_t g_nextStream = 0x9E3779B97F4A7C15ull;
}  // namespace

void ParticleSystem::Awake() {
  particles_.reserve(static_cast<size_t>(std::max(0, maxParticles)));
  g_nextStream += 0x9E3779B97F4A7C15ull;
  rng_ = g_nextStream;
}

void ParticleSystem::OnEnable() {
  Renderer::OnEnable();
  if (playOnAwake) Play();
}

void ParticleSystem::OnDisable() {
  Renderer::OnDisable();
  playing_ = false;
  particles_.clear();
}

float ParticleSystem::NextRandom(float min, float max) {
  // splitmix64: small, fast and good enough for sparks.
  uint64_t z = (rng_ += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  z ^= z >> 31;
  float unit = static_cast<float>(z >> 40) / static_cast<float>(1ull << 24);
  return min + (max - min) * unit;
}

void ParticleSystem::Play() {
  if (playing_) return;
  playing_ = true;
  time_ = 0;
  emitDebt_ = 0;
}

void ParticleSystem::Stop() { playing_ = false; }

void ParticleSystem::Update() { Simulate(Time::deltaTime()); }

const std::vector<ParticleSystem::Particle>& ParticleSystem::particles() const {
  // A colour follows from the particle's age alone; a headless frame never asks for it.
  if (colorsStale_) {
    for (Particle& p : particles_) p.color = Color::Lerp(startColor, endColor, p.age / p.lifetime);
    colorsStale_ = false;
  }
  return particles_;
}

float ParticleSystem::SizeOf(const Particle& p) const {
  return p.size * Mathf::Lerp(1, endSizeFactor, p.lifetime > 0 ? p.age / p.lifetime : 1);
}

void ParticleSystem::Emit(int count) {
  if (count <= 0) return;
  Transform* t = transform();
  Affine2 toWorld = localSpace || !t ? Affine2::Identity() : t->localToWorld();
  Vector2 origin = toWorld.translation();
  for (int i = 0; i < count && static_cast<int>(particles_.size()) < maxParticles; ++i) {
    Particle p;
    // The cone turns and mirrors with its object (a flame jet follows its nozzle).
    float a = (direction + NextRandom(-spreadAngle * 0.5f, spreadAngle * 0.5f)) * kDeg2Rad;
    Vector2 dir = toWorld.TransformVector({std::cos(a), std::sin(a)}).normalized();
    float r = radius > 0 ? NextRandom(0.0f, radius) : 0.0f;
    float ra = NextRandom(0.0f, 2 * kPi);  // drawn even at the centre: the stream stays the same
    p.position = r > 0 ? Vector2{origin.x + std::cos(ra) * r, origin.y + std::sin(ra) * r} : origin;
    p.velocity = dir * NextRandom(startSpeed.x, startSpeed.y);
    p.lifetime = std::max(0.01f, NextRandom(startLifetime.x, startLifetime.y));
    p.size = NextRandom(startSize.x, startSize.y);
    p.spin = NextRandom(startSpin.x, startSpin.y);
    p.rotation = NextRandom(startRotation.x, startRotation.y);
    p.color = startColor;
    particles_.push_back(p);
  }
}

void ParticleSystem::Simulate(float dt) {
  if (!(dt > 0)) return;
  // Swap-remove keeps this allocation-free; particle order does not matter for drawing.
  for (size_t i = 0; i < particles_.size();) {
    Particle& p = particles_[i];
    p.age += dt;
    if (p.age >= p.lifetime) {
      p = particles_.back();
      particles_.pop_back();
      continue;
    }
    p.velocity += gravity * dt;
    if (drag > 0) p.velocity *= std::max(0.0f, 1 - drag * dt);
    p.position += p.velocity * dt;
    p.rotation += p.spin * dt;
    ++i;
  }
  colorsStale_ = !particles_.empty();
  // The frame may run past the end of a cycle: each stretch up to a cycle's end fires the
  // bursts it passes, so a looping burst at time 0 fires every cycle.
  const float cycle = std::max(duration, 0.001f);
  float left = dt;
  while (playing_ && left > 0) {
    float t0 = time_;
    float t1 = t0 + left;
    bool ends = t1 >= cycle - 1e-5f;
    if (ends) t1 = cycle;
    if (!(t1 > t0) && !ends) break;  // float dust
    for (const Burst& b : bursts)
      if (b.time >= t0 && (b.time < t1 || (ends && b.time <= cycle))) Emit(b.count);
    emitDebt_ += rateOverTime * (t1 - t0);
    // A little slack: ten frames of a tenth each make one particle, not 0.99999 of one.
    int n = static_cast<int>(emitDebt_ + 1e-4f);
    emitDebt_ -= static_cast<float>(n);
    Emit(n);
    left -= t1 - t0;
    time_ = t1;
    if (ends) {
      time_ = 0;
      if (!loop) playing_ = false;
      if (t1 <= t0) break;
    }
  }
}

WL_REGISTER_COMPONENT(ParticleSystem);

}  // namespace wl
