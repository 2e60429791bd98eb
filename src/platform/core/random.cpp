/*
 * Draws numbers from the current engine's generator or, without an engine, from a shared fallback
 * with the default seed.
 */
#include "platform/core/random.h"

#include "platform/core/engine.h"

namespace wl {

int RandomSource::Range(int min, int max) {
  if (max <= min) return min;
  // The distribution includes both ends, so max - 1 keeps max out: Range(0, 3) gives 0, 1 or 2.
  return std::uniform_int_distribution<int>(min, max - 1)(rng_);
}

float RandomSource::Range(float min, float max) {
  if (max <= min) return min;
  // Inclusive of max, like the engine the game was tuned on.
  double u = static_cast<double>(rng_() >> 11) * (1.0 / 9007199254740991.0);
  // u is a 53-bit integer divided by the largest such integer, so it can be exactly 1.
  return static_cast<float>(min + (max - min) * u);
}

namespace {
RandomSource& Source() {
  static RandomSource fallback;
  Engine* e = Engine::Current();
  return e ? e->random() : fallback;
}
}  // namespace

int Random::Range(int min, int max) { return Source().Range(min, max); }
float Random::Range(float min, float max) { return Source().Range(min, max); }
float Random::value() { return Source().Value(); }
void Random::InitState(uint64_t seed) { Source().Seed(seed); }

}  // namespace wl
