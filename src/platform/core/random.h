#pragma once
// The one seeded random service. `--seed` and tests fix it.

#include <cstdint>
#include <random>

namespace wl {

class RandomSource {
 public:
  explicit RandomSource(uint64_t seed = 1) : rng_(seed) {}
  void Seed(uint64_t seed) { rng_.seed(seed); }
  /// Integer in [min, max); returns min when max <= min.
  int Range(int min, int max);
  /// Float in [min, max].
  float Range(float min, float max);
  /// Float in [0, 1].
  float Value() { return Range(0.0f, 1.0f); }

 private:
  std::mt19937_64 rng_;
};

/// Static face of the current engine's random source.
class Random {
 public:
  static int Range(int min, int max);
  static float Range(float min, float max);
  static float value();
  static void InitState(uint64_t seed);
};

}  // namespace wl
