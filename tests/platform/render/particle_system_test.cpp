/*
 * Steps a particle system by hand and checks how many particles live, where they are and how they
 * look. The fixture builds an engine, an object and the component while the object is inactive, so
 * a test can set the fields first and then activate it through Start(). Time moves through
 * Simulate, one call per frame, which keeps the counts independent of the engine's own clock. The
 * last test is the exception: it lets the engine advance the system and compares the game's random
 * draws with and without particles.
 */
#include "platform/render/particle_system.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/random.h"

namespace wl {
namespace {

// A system whose particles live far longer than any test, so counts show what was emitted.
struct ParticleFixture {
  Engine engine;
  GameObject* go = nullptr;
  ParticleSystem* ps = nullptr;

  explicit ParticleFixture(bool playOnAwake = true) {
    go = engine.world().CreateObject("Fx");
    // Inactive before the component is added, so that neither playOnAwake nor a test's own
    // settings are read before Start() activates the object.
    go->SetActive(false);
    ps = go->AddComponent<ParticleSystem>();
    ps->playOnAwake = playOnAwake;
    ps->rateOverTime = 0;
    ps->startLifetime = {100, 100};
    ps->maxParticles = 10000;
  }
  void Start() { go->SetActive(true); }
  void Run(float seconds, float dt) {
    // Adding 0.5 rounds to the nearest whole frame, since a quotient such as 1 / 0.02f may land
    // just under 50 and would lose a frame when cut off.
    int frames = static_cast<int>(seconds / dt + 0.5f);
    for (int i = 0; i < frames; ++i) ps->Simulate(dt);
  }
};

struct RateCase {
  float rate;
  float seconds;
  float dt;
  int expected;
};

TEST(ParticleSystemTest, EmitsAtItsRateWhateverTheFrameLength) {
  // Expected counts follow the whole frames actually run: 0.5 s in 0.3 s frames rounds to 2
  // frames, so 0.6 s at 5 per second gives 3.
  const RateCase cases[] = {
      {10, 1, 0.02f, 10}, {10, 1, 1.0f / 60, 10}, {30, 2, 0.1f, 60}, {5, 0.5f, 0.3f, 3},
      {1000, 0.1f, 0.01f, 100},
  };
  for (const RateCase& c : cases) {
    ParticleFixture f;
    f.ps->rateOverTime = c.rate;
    // Longer than the longest run of 2 s, so no cycle end falls inside a case.
    f.ps->duration = 10;
    f.Start();
    f.Run(c.seconds, c.dt);
    EXPECT_EQ(f.ps->particleCount(), c.expected) << c.rate << "/s for " << c.seconds << " s in "
                                                 << c.dt << " s frames";
  }
}

TEST(ParticleSystemTest, BurstsFireEveryCycleIncludingTheOneAtZero) {
  ParticleFixture f;
  f.ps->duration = 1;
  f.ps->loop = true;
  f.ps->bursts = {{0.5f, 3}, {0, 5}};  // out of order on purpose
  f.Start();
  // The first frame covers 0 to 0.02 and fires only the burst at 0. The three runs then reach
  // 0.52, 1.02 and 1.52, adding 3, 5 and 3.
  f.ps->Simulate(0.02f);
  EXPECT_EQ(f.ps->particleCount(), 5);
  f.Run(0.5f, 0.02f);
  EXPECT_EQ(f.ps->particleCount(), 8);
  f.Run(0.5f, 0.02f);  // into the second cycle
  EXPECT_EQ(f.ps->particleCount(), 13);
  f.Run(0.5f, 0.02f);
  EXPECT_EQ(f.ps->particleCount(), 16);
}

TEST(ParticleSystemTest, ALongFrameAcrossTheCycleEndFiresWhatItPassed) {
  ParticleFixture f;
  f.ps->duration = 1;
  f.ps->bursts = {{0.1f, 1}, {0.95f, 10}};
  f.Start();
  f.Run(0.9f, 0.3f);  // 0 .. 0.9: the first burst
  EXPECT_EQ(f.ps->particleCount(), 1);
  // Ten come from the burst at 0.95 and one from 0.1 in the next cycle, at 1.1 in total time: 1 +
  // 10 + 1 = 12. The test leaves loop alone and counts on it being on by default.
  f.ps->Simulate(0.3f);  // 0.9 .. 1.2 = the end of one cycle and the start of the next
  EXPECT_EQ(f.ps->particleCount(), 12);
}

TEST(ParticleSystemTest, ParticlesDieAtTheEndOfTheirLifetime) {
  ParticleFixture f;
  f.ps->startLifetime = {0.5f, 0.5f};
  f.ps->bursts = {{0, 4}};
  f.ps->loop = false;
  f.Start();
  f.ps->Simulate(0.1f);
  EXPECT_EQ(f.ps->particleCount(), 4);
  f.Run(0.4f, 0.1f);
  EXPECT_EQ(f.ps->particleCount(), 4) << "0.4 s old";
  // Two more frames bring the age to 0.6 s, clearly past 0.5, so rounding at the exact end does
  // not matter.
  f.Run(0.2f, 0.1f);
  EXPECT_EQ(f.ps->particleCount(), 0);
}

TEST(ParticleSystemTest, StopLetsTheLivingParticlesFinish) {
  ParticleFixture f;
  f.ps->rateOverTime = 20;
  f.ps->startLifetime = {1, 1};
  f.Start();
  f.Run(0.5f, 0.05f);
  ASSERT_EQ(f.ps->particleCount(), 10);
  f.ps->Stop();
  EXPECT_FALSE(f.ps->isPlaying());
  EXPECT_FALSE(f.ps->isStopped()) << "particles still alive";
  f.Run(0.5f, 0.05f);
  EXPECT_EQ(f.ps->particleCount(), 10) << "no new ones, and none old enough to die";
  // Total time is now 1.6 s. The youngest particle was born by 0.5, so it too has outlived its 1
  // s.
  f.Run(0.6f, 0.05f);
  EXPECT_EQ(f.ps->particleCount(), 0);
  EXPECT_TRUE(f.ps->isStopped());
}

TEST(ParticleSystemTest, AOnceSystemStopsEmittingAtTheEndOfItsDuration) {
  ParticleFixture f;
  f.ps->loop = false;
  f.ps->duration = 0.5f;
  f.ps->rateOverTime = 10;
  f.ps->startLifetime = {0.2f, 0.2f};
  f.Start();
  f.Run(0.5f, 0.05f);
  // Emission has ended by itself, but particles from the last 0.2 s still live, so the system is
  // neither playing nor stopped.
  EXPECT_FALSE(f.ps->isPlaying());
  EXPECT_FALSE(f.ps->isStopped());
  f.Run(0.3f, 0.05f);
  EXPECT_TRUE(f.ps->isStopped());
}

TEST(ParticleSystemTest, PlayWhilePlayingKeepsTheCycleAndPlayAfterStopRestartsIt) {
  ParticleFixture f;
  f.ps->bursts = {{0, 5}};
  f.Start();
  f.ps->Simulate(0.1f);
  f.ps->Play();  // an attack that asks for the jet again while it runs
  f.ps->Simulate(0.1f);
  // A second Play that restarted the cycle would fire the burst at 0 again and give 10.
  EXPECT_EQ(f.ps->particleCount(), 5);
  f.ps->Stop();
  f.ps->Play();
  f.ps->Simulate(0.1f);
  EXPECT_EQ(f.ps->particleCount(), 10);
}

TEST(ParticleSystemTest, DeactivatingClearsAndPlayOnAwakeRestartsWhenActivated) {
  // Pooled effects come back through SetActive.
  ParticleFixture f;
  f.ps->bursts = {{0, 3}};
  f.Start();
  EXPECT_TRUE(f.ps->isPlaying());
  f.ps->Simulate(0.1f);
  f.go->SetActive(false);
  EXPECT_TRUE(f.ps->isStopped());
  f.go->SetActive(true);
  f.ps->Simulate(0.1f);
  // Three and not six: deactivating removed the first three, and activating started a new cycle
  // with its burst at 0.
  EXPECT_EQ(f.ps->particleCount(), 3);

  ParticleFixture idle(false);
  idle.ps->bursts = {{0, 3}};
  idle.Start();
  idle.ps->Simulate(0.1f);
  EXPECT_EQ(idle.ps->particleCount(), 0) << "waits for Play";
}

TEST(ParticleSystemTest, EmissionKeepsToTheCapAndTheConeFollowsTheObject) {
  ParticleFixture f;
  f.ps->maxParticles = 7;
  f.ps->bursts = {{0, 20}};
  f.ps->direction = 0;  // along the object's x axis
  f.ps->spreadAngle = 0;
  f.ps->startSpeed = {2, 2};
  f.go->transform()->SetPosition({3, 1, 0});
  f.go->transform()->SetLocalEulerAngles({0, 0, 90});
  f.Start();
  f.ps->Simulate(0.1f);
  ASSERT_EQ(f.ps->particleCount(), 7);
  const ParticleSystem::Particle& p = f.ps->particles()[0];
  // Still at the emitter after a 0.1 s frame at speed 2: a particle does not move in the frame it
  // is born in, or y would be 1.2.
  EXPECT_NEAR(p.position.x, 3, 1e-4);
  EXPECT_NEAR(p.position.y, 1, 1e-4);
  EXPECT_NEAR(p.velocity.x, 0, 1e-4);
  EXPECT_NEAR(p.velocity.y, 2, 1e-4) << "turned a quarter: up";

  f.go->transform()->SetLocalEulerAngles({0, 180, 0});  // mirrored: faces left
  // Clearing makes room under the cap of 7 and ensures that particle 0 is a new one. Stop before
  // Play is needed to restart the cycle and its burst at 0.
  f.ps->Clear();
  f.ps->Stop();
  f.ps->Play();
  f.ps->Simulate(0.1f);
  EXPECT_NEAR(f.ps->particles()[0].velocity.x, -2, 1e-4);
}

TEST(ParticleSystemTest, SizeAndColourFollowTheLife) {
  ParticleFixture f;
  f.ps->startLifetime = {1, 1};
  f.ps->startSize = {0.4f, 0.4f};
  f.ps->endSizeFactor = 3;
  f.ps->startColor = {1, 0, 0, 1};
  f.ps->endColor = {0, 0, 1, 0};
  f.ps->bursts = {{0, 1}};
  f.ps->loop = false;
  f.Start();
  f.ps->Simulate(0.01f);  // born
  f.ps->Simulate(0.5f);   // half its life
  ASSERT_EQ(f.ps->particleCount(), 1);
  const ParticleSystem::Particle& p = f.ps->particles()[0];
  // At half life the factor is midway between 1 and 3, so 0.4 × 2 = 0.8. The birth frame must not
  // add to the age.
  EXPECT_NEAR(f.ps->SizeOf(p), 0.8f, 1e-4);
  EXPECT_NEAR(p.color.r, 0.5f, 1e-4);
  EXPECT_NEAR(p.color.a, 0.5f, 1e-4);
  // Colours are brought up to date when read: reading once must not freeze them, and
  // frames that nobody reads in between still count.
  f.ps->Simulate(0.1f);
  f.ps->Simulate(0.15f);
  // Age is now 0.5 + 0.1 + 0.15 = 0.75 of a 1 s life, so red has fallen to 0.25 and blue has risen
  // to 0.75.
  const ParticleSystem::Particle& later = f.ps->particles()[0];
  EXPECT_NEAR(later.color.r, 0.25f, 1e-4);
  EXPECT_NEAR(later.color.b, 0.75f, 1e-4);
  EXPECT_NEAR(later.color.a, 0.25f, 1e-4);
}

TEST(ParticleSystemTest, StartRotationStaysInItsRangeAndAnEmptyRangeKeepsTheSpriteAsDrawn) {
  struct Case {
    Vector2 range;
  };
  for (Case c : {Case{{0, 0}}, Case{{-15, 15}}, Case{{0, 360}}}) {
    ParticleFixture f;
    f.ps->startRotation = c.range;
    f.ps->bursts = {{0, 50}};
    f.ps->loop = false;
    f.Start();
    f.ps->Simulate(0.01f);
    ASSERT_EQ(f.ps->particleCount(), 50);
    for (const ParticleSystem::Particle& p : f.ps->particles()) {
      // For the range {0, 0} the two bounds together force a rotation of exactly 0.
      EXPECT_GE(p.rotation, c.range.x);
      EXPECT_LE(p.rotation, c.range.y);
    }
  }
}

TEST(ParticleSystemTest, ParticlesLeaveTheGamesRandomSequenceAlone) {
  auto draws = [](bool withParticles) {
    Engine engine;
    // Seeded after the engine is built, so nothing drawn during construction can shift the
    // sequence being compared.
    Random::InitState(42);
    if (withParticles) {
      GameObject* go = engine.world().CreateObject("Fx");
      auto* ps = go->AddComponent<ParticleSystem>();
      ps->rateOverTime = 500;
      ps->radius = 1;
      // Half a second at 500 per second within a radius gives the system ample cause to draw
      // random numbers of its own.
      engine.Advance(0.5f);
    }
    std::vector<int> out;
    for (int i = 0; i < 8; ++i) out.push_back(Random::Range(0, 1000));
    return out;
  };
  EXPECT_EQ(draws(true), draws(false));
}

}  // namespace
}  // namespace wl
