#pragma once

#include <algorithm>
#include <cmath>

#include "bake/sound/samples.h"

namespace quandrel::bake {

// A two-pole state-variable filter, which stays stable while its frequency moves.
class Resonator {
 public:
  struct Outputs {
    float low, band, high;
  };

  void Tune(float hertz, float sharpness) {
    _gain = std::tan(kTurn / 2 * std::clamp(hertz, 10.f, 20000.f) / kSampleRate);
    _damping = 1 / sharpness;
    _scale = 1 / (1 + _gain * (_gain + _damping));
  }

  Outputs Pass(float sample) {
    constexpr float kAgainstDenormals = 1e-15f;
    const float high = (sample + kAgainstDenormals - (_gain + _damping) * _band - _low) * _scale;
    const float band = _band + _gain * high;
    const float low = _low + _gain * band;
    _band = band + _gain * high;
    _low = low + _gain * band;
    return {low, band * _damping, high};
  }

 private:
  float _gain = 0, _damping = 1, _scale = 1, _band = 0, _low = 0;
};

void LowPass(Samples& sound, const Glide& hertz);
void HighPass(Samples& sound, const Glide& hertz);
void BandPass(Samples& sound, const Glide& hertz, float sharpness);

void Shape(Samples& sound, const Glide& gain);
// Dies away evenly, to a hundredth by the end.
void Decay(Samples& sound);
void FadeEnds(Samples& sound, float inSeconds, float outSeconds);
void Tremolo(Samples& sound, const Glide& hertz, float depth);
void Overdrive(Samples& sound, float amount);

// These two read the sound faster and slower, like a tape: pitch and length change together.
void Speed(Samples& sound, const Glide& speed);
void Vibrato(Samples& sound, float hertz, float depth);

// No two repeats are quite alike, as no two steps are.
void Repeat(Samples& sound, int times, float everySeconds);
void Echo(Samples& sound, float everySeconds);
// The reflections alone, in a room that rings for `seconds`. Each `side` is another ear.
Samples Reflections(const Samples& sound, float seconds, int side = 0);

// Makes a steady sound loop, by blending its end into its start.
void CrossfadeLoop(Samples& sound);
// Makes a loop of exactly `length`: what rings on past that is heard over the start.
void FoldLoop(Samples& sound, size_t length);

}  // namespace quandrel::bake
