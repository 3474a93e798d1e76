/*
 * Changes sounds in place: tone filters, gain curves, speed changes, repeats and loops, with
 * Reflections alone returning a new buffer. The three tone filters share Filter, which runs one
 * Resonator along the sound, and Speed and Vibrato share Resample. Glides are read by position
 * within the sound's length, so a filter placed after a change of length stretches its glide to
 * fit.
 */
#include "bake/sound/filters.h"

namespace quandrel::bake {
namespace {

// About one over the square root of two, the sharpness at which the response has no bump at the
// cutoff.
constexpr float kFlat = 0.707f;

void Filter(Samples& sound, const Glide& hertz, float sharpness,
            float Resonator::Outputs::* output) {
  Resonator resonator;
  for (size_t i = 0; i < sound.size(); ++i) {
    // Tuning costs a tangent, so it is done every 32 samples, the first time before any sample
    // passes.
    if (i % 32 == 0) resonator.Tune(hertz.At(i, sound.size()), sharpness);
    sound[i] = resonator.Pass(sound[i]).*output;
  }
}

template <class SpeedAt>
void Resample(Samples& sound, SpeedAt speedAt) {
  Samples result;
  // The test keeps `index + 1` within the sound. At speed 2, ten samples are read at 0, 2, 4, 6
  // and 8, giving five. The speed must stay above zero, or the loop would not end.
  for (double place = 0; place + 1 < sound.size();) {
    const auto index = static_cast<size_t>(place);
    result.push_back(std::lerp(sound[index], sound[index + 1], static_cast<float>(place - index)));
    place += speedAt(index);
  }
  sound = std::move(result);
}

// Sound going round between two walls, losing treble each time.
void AddComb(Samples& room, const Samples& sound, size_t delay, float seconds) {
  // Chosen so that the sound falls to a thousandth in `seconds`. If it goes round ten times in
  // that time, each round keeps about 0.5.
  const float feedback = std::pow(0.001f, delay / (seconds * kSampleRate));
  Samples line(delay);
  float dulled = 0;
  for (size_t i = 0, place = 0; i < room.size(); ++i, place = place + 1 < delay ? place + 1 : 0) {
    room[i] += line[place];
    dulled += (line[place] - dulled) * 0.6f;
    // The tiny constant keeps the fading line out of denormal numbers, which are slow to compute
    // with.
    line[place] = (i < sound.size() ? sound[i] : 0) + dulled * feedback + 1e-15f;
  }
}

// An all-pass filter: it smears each reflection into many without favouring any pitch.
void Diffuse(Samples& room, size_t delay) {
  Samples line(delay);
  for (size_t i = 0, place = 0; i < room.size(); ++i, place = place + 1 < delay ? place + 1 : 0) {
    const float delayed = line[place];
    line[place] = room[i] + delayed * 0.6f;
    room[i] = delayed - line[place] * 0.6f;
  }
}

}  // namespace

void LowPass(Samples& sound, const Glide& hertz) {
  Filter(sound, hertz, kFlat, &Resonator::Outputs::low);
}

void HighPass(Samples& sound, const Glide& hertz) {
  Filter(sound, hertz, kFlat, &Resonator::Outputs::high);
}

void BandPass(Samples& sound, const Glide& hertz, float sharpness) {
  Filter(sound, hertz, sharpness, &Resonator::Outputs::band);
}

void Shape(Samples& sound, const Glide& gain) {
  for (size_t i = 0; i < sound.size(); ++i) sound[i] *= gain.At(i, sound.size());
}

void Decay(Samples& sound) {
  for (size_t i = 0; i < sound.size(); ++i) sound[i] *= std::exp(-4.6f * i / sound.size());
}

void FadeEnds(Samples& sound, float inSeconds, float outSeconds) {
  // Capped at half the sound, so the two fades never overlap. A fade of no samples skips its loop
  // and the division in it.
  const size_t in = std::min(SamplesIn(inSeconds), sound.size() / 2);
  const size_t out = std::min(SamplesIn(outSeconds), sound.size() / 2);
  for (size_t i = 0; i < in; ++i) sound[i] *= static_cast<float>(i) / in;
  for (size_t i = 0; i < out; ++i) sound[sound.size() - 1 - i] *= static_cast<float>(i) / out;
}

void Tremolo(Samples& sound, const Glide& hertz, float depth) {
  double phase = 0;
  for (size_t i = 0; i < sound.size(); ++i) {
    // The gain swings between 1 - depth and 1, starting at its lowest. Adding up the phase keeps a
    // gliding rate free of jumps.
    sound[i] *= 1 - depth * (0.5 + 0.5 * std::cos(phase * kTurn));
    phase += hertz.At(i, sound.size()) / kSampleRate;
  }
}

void Overdrive(Samples& sound, float amount) {
  // Levelling by the peak makes `amount` act alike on quiet and loud sounds.
  const float gain = amount / std::max(Peak(sound), 1e-6f);
  for (float& sample : sound) sample = std::tanh(sample * gain);
}

void Speed(Samples& sound, const Glide& speed) {
  // Resample replaces `sound` only at its end, so the size read here stays the old one.
  Resample(sound, [&](size_t index) { return speed.At(index, sound.size()); });
}

void Vibrato(Samples& sound, float hertz, float depth) {
  Resample(sound,
           [=](size_t index) { return 1 + depth * std::sin(kTurn * hertz * index / kSampleRate); });
}

void Repeat(Samples& sound, int times, float everySeconds) {
  Dice dice(times);
  Samples result;
  for (int i = 0; i < times; ++i) {
    // Each repeat starts from the original, so the small speed changes do not add up.
    Samples copy = sound;
    Speed(copy, {{dice.Between(0.985f, 1.015f)}});
    MixInto(result, copy, SamplesIn(i * everySeconds), dice.Between(0.75f, 1));
  }
  sound = std::move(result);
}

void Echo(Samples& sound, float everySeconds) {
  // Without this copy, later echoes would repeat the earlier ones too. The four are at 0.4, 0.16,
  // 0.064 and 0.0256.
  const Samples dry = sound;
  for (int i = 1; i <= 4; ++i) MixInto(sound, dry, SamplesIn(i * everySeconds), std::pow(0.4f, i));
}

Samples Reflections(const Samples& sound, float seconds, int side) {
  Samples room(sound.size() + SamplesIn(seconds));
  // Unequal delays keep the echoes from falling together, and `side` shifts them all so that the
  // ears differ.
  for (size_t delay : {1109, 1193, 1283, 1361, 1433, 1499, 1583, 1699}) {
    AddComb(room, sound, delay + side * 26, seconds);
  }
  for (size_t delay : {563, 431, 331, 223}) Diffuse(room, delay + side * 14);
  HighPass(room, {{180}});
  Scale(room, 0.2f);
  return room;
}

void CrossfadeLoop(Samples& sound) {
  const size_t overlap = std::min(SamplesIn(0.3), sound.size() / 3);
  const size_t length = sound.size() - overlap;
  for (size_t i = 0; i < overlap; ++i) {
    const float share = static_cast<float>(i) / overlap;
    // At i = 0 this is purely the sample that followed the new last one, so the wrap is seamless.
    // Square roots hold the power steady while two unlike sounds cross.
    sound[i] = sound[i] * std::sqrt(share) + sound[length + i] * std::sqrt(1 - share);
  }
  sound.resize(length);
}

void FoldLoop(Samples& sound, size_t length) {
  // With a length of 100, sample 250 lands on 50. The length must not be zero, and a shorter sound
  // is padded with silence.
  for (size_t i = length; i < sound.size(); ++i) sound[i % length] += sound[i];
  sound.resize(length);
}

}  // namespace quandrel::bake
