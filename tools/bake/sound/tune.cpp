/*
 * Renders a tune as a stereo loop of even loudness. The score's events are sorted into parts by
 * channel and instrument, and each part is performed alone, measured and mixed at the level of its
 * place, with a share sent to one common hall. The mix is then folded to the length of the score,
 * and only after that measured and scaled.
 */
#include "bake/sound/tune.h"

#include <map>

#include "bake/sound/abc.h"
#include "bake/sound/filters.h"
#include "bake/sound/sampler.h"

namespace quandrel::bake {
namespace {

constexpr float kHallSeconds = 1.6f;
constexpr float kHighestPeak = 0.8f;

// Loudness is relative to the melody's 1. A pan other than 0 changes sides from part to part.
struct Place {
  float loudness;
  float pan;  // -1 is left
  float reverb;
};

constexpr Place kMelody = {1, 0, 0.3f};
constexpr Place kBass = {0.62f, 0, 0.05f};
constexpr Place kHarmony = {0.48f, 0.35f, 0.4f};
constexpr Place kDrums = {0.36f, 0, 0.12f};

// What one instrument plays on one channel.
struct Part {
  std::vector<MidiEvent> events;
  float keySum = 0;
  int notes = 0;

  int Channel() const { return events.front().channel; }
};

// In order of channel.
std::vector<Part> PartsOf(const Score& score) {
  std::map<int, int> programs;
  std::map<std::pair<int, int>, Part> byInstrument;
  for (const MidiEvent& event : score.events) {
    // Noted before the part is looked up, so the change goes to the new instrument's part and is
    // played ahead of its notes. A channel without one has program 0.
    if (event.kind == MidiEvent::Program) programs[event.channel] = event.first;
    Part& part = byInstrument[{event.channel, programs[event.channel]}];
    part.events.push_back(event);
    if (event.kind != MidiEvent::NoteOn) continue;
    part.keySum += event.first;
    ++part.notes;
  }
  std::vector<Part> parts;
  for (auto& [instrument, part] : byInstrument) {
    // Parts without notes are dropped, since BassChannel divides by the count and a silent part
    // has no loudness to balance.
    if (part.notes > 0) parts.push_back(std::move(part));
  }
  return parts;
}

int BassChannel(const std::vector<Part>& parts) {
  const auto height = [](const Part& part) {
    // Keys end at 127, so 128 makes the drums the bass only if there is nothing else. Keys 40, 44
    // and 48 average 44.
    return part.Channel() == kDrumChannel ? 128 : part.keySum / part.notes;
  };
  return std::ranges::min_element(parts, {}, height)->Channel();
}

// Rests do not count, so a sparse part is not made up for by being loud.
float LoudnessWhilePlaying(const Stereo& sound) {
  std::vector<float> loudnesses = Loudnesses(ToMono(sound));
  // The sound must not be empty. Stretches of 0.4, 0.3 and 0.05 set the gate at 0.1, which drops
  // the last.
  const float gate = std::ranges::max(loudnesses) / 4;
  std::erase_if(loudnesses, [&](float loudness) { return loudness < gate; });
  float energy = 0;
  for (float loudness : loudnesses) energy += loudness * loudness;
  // Halved because ToMono adds the two sides; the floor keeps callers from dividing by zero.
  return std::max(std::sqrt(energy / loudnesses.size()) / 2, 1e-6f);
}

Stereo MixParts(const std::vector<Part>& parts) {
  const int bass = BassChannel(parts);
  Stereo mix;
  Samples hall;
  float side = 1;
  for (const Part& part : parts) {
    const int channel = part.Channel();
    // The order matters: the lowest channel leads even if it is also the bass or the drums.
    const Place place = channel == parts.front().Channel() ? kMelody
                        : channel == kDrumChannel          ? kDrums
                        : channel == bass                  ? kBass
                                                           : kHarmony;
    // The first harmony part goes left, at 1.35 against 0.65, and the next one right.
    if (place.pan != 0) side = -side;
    const Stereo sound = Perform(part.events, SoundFont::Instruments);
    const float gain = place.loudness / LoudnessWhilePlaying(sound);
    MixInto(mix.left, sound.left, 0, gain * (1 - place.pan * side));
    MixInto(mix.right, sound.right, 0, gain * (1 + place.pan * side));
    MixInto(hall, ToMono(sound), 0, gain * place.reverb / 2);
  }
  MixInto(mix.left, Reflections(hall, kHallSeconds, 0));
  MixInto(mix.right, Reflections(hall, kHallSeconds, 1));
  return mix;
}

}  // namespace

Stereo RenderTune(std::string_view abc, SourceLine file) {
  const Score score = ReadAbc(abc, file);
  if (score.seconds == 0) throw ContentError(file, "the tune is silent");

  Stereo loop = MixParts(PartsOf(score));
  // Perform plays on past the last event until the notes have died away, so the sides are longer
  // than the score.
  for (Samples* side : {&loop.left, &loop.right}) FoldLoop(*side, SamplesIn(score.seconds));
  const float peak = std::max(Peak(loop.left), Peak(loop.right));
  // The lower gain wins: at loudness 0.3 and peak 2 it is 0.3, but at peak 4 it is 0.2, and the
  // loop stays below the common loudness. Both sides share it to keep their balance.
  const float gain = std::min(kMusicLoudness / LoudnessWhilePlaying(loop), kHighestPeak / peak);
  for (Samples* side : {&loop.left, &loop.right}) Scale(*side, gain);
  return loop;
}

}  // namespace quandrel::bake
