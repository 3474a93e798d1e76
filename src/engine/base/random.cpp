#include "engine/base/random.h"

#include <random>

namespace quandrel::Random {
namespace {

// The standard fixes this generator's output but not that of its distributions, so ranges are
// worked out here: a seed gives the same run everywhere.
std::mt19937_64 generator;

}  // namespace

void Seed(uint64_t seed) { generator.seed(seed); }

int Int(int first, int end) {
  if (end <= first) return first;
  const auto count = static_cast<uint64_t>(int64_t{end} - first);
  return static_cast<int>(first + static_cast<int64_t>(generator() % count));
}

float Float(float min, float max) {
  constexpr int kMantissaBits = 24;
  const float fraction =
      static_cast<float>(generator() >> (64 - kMantissaBits)) / (1 << kMantissaBits);
  return min + (max - min) * fraction;
}

}  // namespace quandrel::Random
