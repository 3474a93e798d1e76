/*
 * Holds the basic arithmetic on samples that the generators of sound share: gliding values, peaks,
 * gain, mixing and a measure of loudness.
 */
#include "bake/sound/samples.h"

#include <algorithm>
#include <cmath>

#include "bake/sound/filters.h"

namespace quandrel::bake {

float Glide::At(size_t position, size_t length) const {
  // Also keeps a length of 0 from being divided by. There must be at least one point.
  if (position >= length || points.size() == 1) return points.back();
  // With points 800, 200 and 400, position 75 of 100 gives place 1.5, halfway from 200 to 400, so
  // 300.
  const double place = static_cast<double>(position) / length * (points.size() - 1);
  const auto index = static_cast<size_t>(place);
  return std::lerp(points[index], points[index + 1], static_cast<float>(place - index));
}

float Peak(const Samples& sound) {
  float peak = 0;
  for (float sample : sound) peak = std::max(peak, std::abs(sample));
  return peak;
}

void Scale(Samples& sound, float gain) {
  for (float& sample : sound) sample *= gain;
}

void MixInto(Samples& mix, const Samples& sound, size_t start, float gain) {
  mix.resize(std::max(mix.size(), start + sound.size()));
  for (size_t i = 0; i < sound.size(); ++i) mix[start + i] += sound[i] * gain;
}

std::vector<float> Loudnesses(const Samples& sound) {
  Samples heard = sound;
  HighPass(heard, {{70}});
  float low = 0;
  for (float& sample : heard) {
    low += (sample - low) * 0.2f;
    // Adds back 0.8 of what the smoothed copy lacks: a jump from 0 to 1 becomes 1.64, while a
    // steady value stays as it is.
    sample += (sample - low) * 0.8f;
  }

  constexpr size_t kStretch = SamplesIn(0.2);
  std::vector<float> loudnesses;
  for (size_t start = 0; start < heard.size(); start += kStretch / 2) {
    float energy = 0;
    const size_t end = std::min(heard.size(), start + kStretch);
    for (size_t i = start; i < end; ++i) energy += heard[i] * heard[i];
    // A short last stretch is still divided by the full length, so it counts as quieter.
    loudnesses.push_back(std::sqrt(energy / kStretch));
  }
  return loudnesses;
}

}  // namespace quandrel::bake
