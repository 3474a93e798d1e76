/*
 * Synthesises waves, noise, and struck or scattered sounds built from them. Ring stacks decaying
 * tones, while Crackle, Bubbles and Clatter give Scatter a function that makes one grain. Scatter
 * draws strengths and gaps from the same Dice as the grains, so an added or reordered draw changes
 * all that follows.
 */
#include "bake/sound/generators.h"

#include <cmath>

#include "bake/sound/filters.h"

namespace quandrel::bake {
namespace {

float WaveAt(Wave wave, float phase, float step) {
  switch (wave) {
    case Wave::Sine: return std::sin(phase * kTurn);
    case Wave::Triangle: return 4 * std::abs(phase - 0.5f) - 1;
    // Two saws half a turn apart: their slopes cancel, leaving -1 or 1, and both edges keep the
    // saw's rounding.
    case Wave::Square: return Saw(phase, step) - Saw(std::fmod(phase + 0.5f, 1.f), step);
    case Wave::Saw: return Saw(phase, step);
  }
  return 0;
}

// Starts a grain at once, and then others at random moments.
template <class MakeGrain>
Samples Scatter(float seconds, const Glide& perSecond, Dice& dice, MakeGrain makeGrain) {
  const size_t length = SamplesIn(seconds);
  Samples sound(length);
  for (size_t start = 0; start < length;) {
    const float strength = dice.Between(0.3f, 1);
    MixInto(sound, makeGrain(start), start, strength * strength);
    // The logarithm gives the uneven gaps of independent events. The floor of 0.03 limits a gap to
    // about 3.5 times the average, or 0.35 s at 10 per second. The added 1 guarantees progress
    // when the gap rounds to nothing.
    start += 1 + SamplesIn(-std::log(dice.Between(0.03f, 1)) / perSecond.At(start, length));
  }
  return sound;
}

}  // namespace

float Saw(float phase, float phaseStep) {
  float value = 2 * phase - 1;
  // Within one step of the jump the wave is bent towards 0, so it does not leap straight from 1 to
  // -1.
  if (phase < phaseStep) value += std::pow(1 - phase / phaseStep, 2.f);
  if (phase > 1 - phaseStep) value -= std::pow(1 + (phase - 1) / phaseStep, 2.f);
  return value;
}

Samples Tone(Wave wave, float seconds, const Glide& hertz) {
  Samples sound(SamplesIn(seconds));
  float phase = 0;
  for (size_t i = 0; i < sound.size(); ++i) {
    const float step = hertz.At(i, sound.size()) / kSampleRate;
    sound[i] = WaveAt(wave, phase, step);
    // Wrapping keeps the phase small, and so precise, while a gliding pitch stays continuous.
    phase = std::fmod(phase + step, 1.f);
  }
  FadeEnds(sound, 0.002f, 0.005f);
  return sound;
}

Samples Noise(float seconds, Dice& dice) {
  Samples sound(SamplesIn(seconds));
  for (float& sample : sound) sample = dice.Noise();
  FadeEnds(sound, 0.001f, 0.005f);
  return sound;
}

Samples Ring(float seconds, const std::vector<float>& partials) {
  Samples sound;
  float share = 1;
  for (float hertz : partials) {
    Samples partial = Tone(Wave::Sine, seconds * share, {{hertz}});
    Decay(partial);
    MixInto(sound, partial, 0, share);
    // Shrinks both length and level: the partials get 1, 0.75, 0.5625 and so on.
    share *= 0.75f;
  }
  return sound;
}

Samples Crackle(float seconds, const Glide& perSecond, Dice& dice) {
  return Scatter(seconds, perSecond, dice, [&](size_t) {
    Samples snap = Noise(dice.Between(0.002f, 0.012f), dice);
    Decay(snap);
    return snap;
  });
}

Samples Bubbles(float seconds, float perSecond, const Glide& hertz, Dice& dice) {
  return Scatter(seconds, {{perSecond}}, dice, [&](size_t start) {
    const float pitch = hertz.At(start, SamplesIn(seconds)) * std::exp2(dice.Between(-0.7f, 0.7f));
    // Lasts 25 cycles of its starting pitch plus 25 ms, so 0.075 s at 500 Hz.
    Samples blip = Tone(Wave::Sine, 0.025f + 25 / pitch, {{pitch, pitch * 1.9f}});
    Decay(blip);
    return blip;
  });
}

Samples Clatter(float seconds, float perSecond, float hertz, float ringSeconds, Dice& dice) {
  return Scatter(seconds, {{perSecond}}, dice, [&](size_t) {
    const float pitch = hertz * std::exp2(dice.Between(-0.5f, 0.5f));
    // Ratios that are not whole numbers sound like a hard object rather than a musical note.
    return Ring(ringSeconds, {pitch, pitch * 1.53f, pitch * 2.31f});
  });
}

}  // namespace quandrel::bake
