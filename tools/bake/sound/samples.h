#pragma once

#include <cstddef>
#include <vector>

namespace quandrel::bake {

inline constexpr int kSampleRate = 44100;
inline constexpr float kTurn = 6.2831853f;  // radians

// One channel of sound, from -1 to 1.
using Samples = std::vector<float>;

struct Stereo {
  Samples left;
  Samples right;
};

constexpr size_t SamplesIn(double seconds) {
  return static_cast<size_t>(seconds * kSampleRate + 0.5);
}

// A value that glides through evenly spaced points over the length of a sound.
struct Glide {
  std::vector<float> points;

  float At(size_t position, size_t length) const;
};

// The same numbers on every machine, so that a recipe always bakes to the same sound.
class Dice {
 public:
  explicit Dice(unsigned seed) : _state(seed * 2654435761u + 1) {}

  float Between(float low, float high) {
    _state = _state * 1664525u + 1013904223u;
    return low + (high - low) * static_cast<float>(_state >> 8) / (1 << 24);
  }
  float Noise() { return Between(-1, 1); }

 private:
  unsigned _state;
};

float Peak(const Samples& sound);
void Scale(Samples& sound, float gain);
// Lengthens `mix` as needed.
void MixInto(Samples& mix, const Samples& sound, size_t start = 0, float gain = 1);

// How loud each stretch of a fifth of a second seems: its RMS with the bass counted less and the
// treble more, as the ear does. Stretches overlap by half.
std::vector<float> Loudnesses(const Samples& sound);

}  // namespace quandrel::bake
