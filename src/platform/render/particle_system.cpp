#include "platform/render/particle_system.h"

#include <algorithm>
#include <cmath>

#include "platform/core/game_object.h"
#include "platform/core/random.h"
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

void ParticleSystem::Awake() {
  particles_.reserve(static_cast<size_t>(std::max(0, maxParticles)));
  if (playOnAwake) Play();
}

void ParticleSystem::Play() {
  playing_ = true;
  time_ = 0;
  emitDebt_ = 0;
  nextBurst_ = 0;
}

void ParticleSystem::Stop() { playing_ = false; }

void ParticleSystem::Update() { Simulate(Time::deltaTime()); }

void ParticleSystem::Emit(int count) {
  Transform* t = transform();
  Vector3 origin = localSpace ? Vector3{} : t->position();
  // The emitter's direction turns with its object (a flame jet follows its nozzle).
  float baseAngle = direction + (localSpace ? 0.0f : t->rotation());
  for (int i = 0; i < count && static_cast<int>(particles_.size()) < maxParticles; ++i) {
    Particle p;
    float a = (baseAngle + Random::Range(-spreadAngle * 0.5f, spreadAngle * 0.5f)) * kDeg2Rad;
    float r = radius > 0 ? Random::Range(0.0f, radius) : 0.0f;
    float ra = Random::Range(0.0f, 2 * kPi);
    p.position = Vector2{origin.x + std::cos(ra) * r, origin.y + std::sin(ra) * r};
    float speed = Random::Range(startSpeed.x, startSpeed.y);
    p.velocity = Vector2{std::cos(a), std::sin(a)} * speed;
    p.lifetime = std::max(0.01f, Random::Range(startLifetime.x, startLifetime.y));
    p.size = Random::Range(startSize.x, startSize.y);
    p.spin = Random::Range(startSpin.x, startSpin.y);
    p.rotation = Random::Range(0.0f, 360.0f);
    p.color = startColor;
    particles_.push_back(p);
  }
}

void ParticleSystem::Simulate(float dt) {
  if (dt <= 0) return;
  if (playing_) {
    float before = time_;
    time_ += dt;
    while (nextBurst_ < bursts.size() && bursts[nextBurst_].time <= time_) {
      if (bursts[nextBurst_].time >= before || before == 0) Emit(bursts[nextBurst_].count);
      ++nextBurst_;
    }
    emitDebt_ += rateOverTime * dt;
    int n = static_cast<int>(emitDebt_);
    emitDebt_ -= static_cast<float>(n);
    Emit(n);
    if (time_ >= duration) {
      if (loop) {
        time_ = std::fmod(time_, std::max(duration, 0.001f));
        nextBurst_ = 0;
      } else {
        playing_ = false;
      }
    }
  }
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
    p.color = Color::Lerp(startColor, endColor, p.age / p.lifetime);
    ++i;
  }
}

WL_REGISTER_COMPONENT(ParticleSystem);

}  // namespace wl
