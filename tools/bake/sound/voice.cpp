/*
 * Sings or speaks a string of letters by imitating a voice. Each letter names a mouth shape, and
 * the current mouth slides towards the shape whose turn it is. For each sample, VocalCords makes a
 * buzz, noise makes the breath and the hiss, and Tract colours them. All randomness comes from the
 * caller's Dice, so adding, dropping or reordering a draw changes the sound.
 */
#include "bake/sound/voice.h"

#include <fmt/core.h>

#include <array>
#include <stdexcept>

#include "bake/sound/filters.h"
#include "bake/sound/generators.h"

namespace quandrel::bake {
namespace {

// The mix for one letter: buzz and breath pass through the formants, while hiss has a filter of
// its own at hissHertz.
struct Mouth {
  char letter;
  std::array<float, 3> formants;  // a man's; none when the letter takes those of its neighbour
  float buzz;
  float breath;
  float hiss = 0;
  float hissHertz = 4000;
};

constexpr Mouth kMouths[] = {
    {'a', {750, 1200, 2550}, 1, 0},     // father
    {'A', {690, 1700, 2450}, 1, 0},     // cat
    {'e', {520, 1850, 2500}, 1, 0},     // bed
    {'i', {290, 2250, 3000}, 0.9f, 0},  // see
    {'o', {500, 850, 2450}, 1, 0},      // more
    {'u', {320, 800, 2300}, 0.9f, 0},   // soon
    {'U', {600, 1250, 2450}, 1, 0},     // uh
    {'r', {430, 1200, 1600}, 0.8f, 0},
    {'l', {350, 1100, 2700}, 0.6f, 0},
    {'w', {290, 620, 2200}, 0.6f, 0},
    {'m', {230, 1000, 2200}, 0.4f, 0},
    {'n', {240, 1500, 2500}, 0.4f, 0},
    {'b', {200, 800, 2200}, 0.1f, 0},
    {'d', {200, 1700, 2600}, 0.1f, 0},
    {'g', {200, 1900, 2200}, 0.1f, 0},
    {'h', {}, 0, 1},
    {'s', {}, 0, 0, 1, 6500},
    {'S', {}, 0, 0, 1.4f, 3000},  // ship
    {'f', {}, 0, 0.3f, 0.4f, 4500},
    {'k', {}, 0, 0.5f, 1, 1800},
    {'_', {}, 0, 0},  // a pause
};

// What the speaker adds to every letter; buzz multiplies the mouth's own.
struct Throat {
  float formantScale;  // smaller throats ring higher
  float buzz;
  float breath;
  float roughness;  // how much one cycle of the buzz differs from the next
  float quaver;
};

Throat ThroatOf(Speaker speaker) {
  switch (speaker) {
    case Speaker::Man: return {1, 1, 0.1f, 0.015f, 0.008f};
    case Speaker::Woman: return {1.18f, 1, 0.2f, 0.01f, 0.012f};
    case Speaker::Child: return {1.45f, 1, 0.15f, 0.02f, 0.015f};
    case Speaker::Elder: return {1.1f, 1, 0.3f, 0.04f, 0.045f};
    case Speaker::Monster: return {0.74f, 1, 0.6f, 0.25f, 0.02f};
    case Speaker::Ghost: return {1.08f, 0.8f, 0.5f, 0.004f, 0.05f};
    case Speaker::Whisper: return {1.1f, 0, 1, 0, 0};
  }
  return {};
}

std::vector<Mouth> MouthsFor(std::string_view letters) {
  std::vector<Mouth> mouths;
  for (char letter : letters) {
    const Mouth* mouth = std::ranges::find(kMouths, letter, &Mouth::letter);
    if (mouth == std::end(kMouths)) {
      throw std::invalid_argument(fmt::format("a voice cannot say '{}'", letter));
    }
    mouths.push_back(*mouth);
  }
  // The mouth is already shaped for the next voiced letter, or still for the last.
  std::array<float, 3> shape = {600, 1250, 2450};
  // Leaves the last voiced letter's shape, or the neutral one if there is none, for the letters at
  // the end.
  for (const Mouth& mouth : mouths) {
    if (mouth.formants[0] > 0) shape = mouth.formants;
  }
  // Backwards, so that an unvoiced letter finds the shape of the next voiced one. In "sik" the s
  // takes the shape of i, and so does the k.
  for (auto mouth = mouths.rbegin(); mouth != mouths.rend(); ++mouth) {
    if (mouth->formants[0] == 0) mouth->formants = shape;
    shape = mouth->formants;
  }
  return mouths;
}

class VocalCords {
 public:
  explicit VocalCords(float roughness) : _roughness(roughness) {}

  float Buzz(float hertz, Dice& dice) {
    // The part of a cycle that one sample covers: 441 Hz gives 0.01, or 100 samples a cycle.
    const float step = hertz * _pitch / kSampleRate;
    _phase += step;
    if (_phase >= 1) {
      _phase -= 1;
      // Drawn once a cycle, not once a sample, so the voice turns rough instead of noisy. Strength
      // strays three times as far as pitch.
      _pitch = 1 + dice.Noise() * _roughness;
      _strength = 1 + dice.Noise() * _roughness * 3;
    }
    return Saw(_phase, step) * _strength;
  }

 private:
  float _roughness, _phase = 0.5f, _pitch = 1, _strength = 1;
};

// The resonances of throat and mouth, one after another.
class Tract {
 public:
  void Tune(const Mouth& mouth, float scale, float pitch) {
    const auto [first, second, third] = mouth.formants;
    // The letter sets the lowest three; the four above are the same for every letter and differ
    // only by the throat's scale.
    const std::array hertz = {first, second, third, 3500.f, 4500.f, 5500.f, 6500.f};
    for (size_t i = 0; i < hertz.size(); ++i) {
      // A singer opens wider on high notes, and wide resonances keep sparse harmonics even.
      const float formant = std::max(hertz[i] * scale, pitch * (i + 1));
      // The divisor is the width in hertz. At a pitch of 200 the first is 70 + 50 = 120 wide, and
      // each one above is 55 wider.
      _formants[i].Tune(formant, formant / (70 + 55 * i + pitch * 0.25f));
    }
    _teeth.Tune(mouth.hissHertz, 2);
  }

  float Pass(float sample, float hiss) {
    for (Resonator& formant : _formants) sample = formant.Pass(sample).low;
    // Hiss arises at the teeth, so it skips the formants and is added after them.
    return sample + _teeth.Pass(hiss).band;
  }

 private:
  std::array<Resonator, 7> _formants;
  Resonator _teeth;
};

// Covers a fixed fraction of the remaining distance at each sample, so changes start fast and
// settle gently. Buzz, breath and hiss have a quicker rate of their own, about 63% of the way in
// 12 ms.
void MoveTowards(Mouth& mouth, const Mouth& goal, float shapeRate) {
  constexpr float kAirRate = 1 / (0.012f * kSampleRate);
  for (size_t i = 0; i < mouth.formants.size(); ++i) {
    mouth.formants[i] = std::lerp(mouth.formants[i], goal.formants[i], shapeRate);
  }
  mouth.buzz = std::lerp(mouth.buzz, goal.buzz, kAirRate);
  mouth.breath = std::lerp(mouth.breath, goal.breath, kAirRate);
  mouth.hiss = std::lerp(mouth.hiss, goal.hiss, kAirRate);
  // Jumps at once, but only for a letter that hisses, so a hiss that is fading out keeps its own
  // pitch.
  if (goal.hiss > 0) mouth.hissHertz = goal.hissHertz;
}

}  // namespace

Samples Speak(Speaker speaker, float seconds, std::string_view letters, const Glide& hertz,
              Dice& dice) {
  const Throat throat = ThroatOf(speaker);
  const std::vector<Mouth> mouths = MouthsFor(letters);
  // Half of a letter's share, within limits: four letters in 0.6 s have 0.15 s each and glide at
  // 0.075. There must be at least one letter.
  const float glideSeconds = std::clamp(seconds / mouths.size() * 0.5f, 0.015f, 0.12f);
  Mouth mouth = mouths.front();
  VocalCords cords(throat.roughness);
  Tract tract;
  float air = 0;

  Samples sound(SamplesIn(seconds));
  for (size_t i = 0; i < sound.size(); ++i) {
    // Letters get equal shares: with 3 letters and 9000 samples, the second begins at sample 3000.
    MoveTowards(mouth, mouths[i * mouths.size() / sound.size()], 1 / (glideSeconds * kSampleRate));
    const float quaver = throat.quaver * std::sin(kTurn * 5.7f * i / kSampleRate);
    const float pitch = hertz.At(i, sound.size()) * (1 + quaver);
    // Retuning every 16th sample saves work and is still fine enough for the glides. Sample 0 is
    // among them, so the filters are tuned before their first use.
    if (i % 16 == 0) tract.Tune(mouth, throat.formantScale, pitch);
    // Smoothed noise, duller than the raw noise of the hiss.
    air += (dice.Noise() - air) * 0.2f;
    const float buzz = cords.Buzz(pitch, dice) * mouth.buzz * throat.buzz;
    // The throat's breath follows the mouth's buzz, so voiced letters are still heard from a
    // whisper, whose own buzz is 0.
    const float breath = air * (mouth.breath * 0.45f + mouth.buzz * throat.breath);
    sound[i] = tract.Pass(buzz + breath, dice.Noise() * mouth.hiss);
  }
  // The fade at the end takes at most a quarter of the sound: 0.1 s of 0.4 s.
  FadeEnds(sound, 0.02f, std::min(0.2f, seconds / 4));
  return sound;
}

}  // namespace quandrel::bake
