#include "bake/sound/tune.h"

#include <fmt/format.h>

#include <map>

#include "bake/sound/abc.h"
#include "bake/sound/filters.h"
#include "bake/sound/sampler.h"

namespace quandrel::bake {
namespace {

constexpr float kHallSeconds = 1.6f;
constexpr float kHighestPeak = 0.8f;

struct Place {
  float loudness;
  float pan;  // -1 is left
  float reverb;
};

constexpr Place kMelody = {1, 0, 0.3f};
constexpr Place kBass = {0.62f, 0, 0.05f};
constexpr Place kHarmony = {0.48f, 0.35f, 0.4f};
constexpr Place kDrums = {0.36f, 0, 0.12f};

struct Part {
  std::vector<MidiEvent> events;
  float keySum = 0;
  int notes = 0;
};

std::map<int, Part> PartsByChannel(const Score& score) {
  std::map<int, Part> parts;
  for (const MidiEvent& event : score.events) {
    Part& part = parts[event.channel];
    part.events.push_back(event);
    if (event.kind != MidiEvent::NoteOn) continue;
    part.keySum += event.first;
    ++part.notes;
  }
  std::erase_if(parts, [](const auto& entry) { return entry.second.notes == 0; });
  return parts;
}

int BassChannel(const std::map<int, Part>& parts) {
  int bass = -1;
  float lowest = 128;
  for (const auto& [channel, part] : parts) {
    if (channel == kDrumChannel || part.keySum / part.notes >= lowest) continue;
    lowest = part.keySum / part.notes;
    bass = channel;
  }
  return bass;
}

// Rests do not count, so a sparse part is not made up for by being loud.
float LoudnessWhilePlaying(const Stereo& sound) {
  std::vector<float> loudnesses = Loudnesses(ToMono(sound));
  const float gate = std::ranges::max(loudnesses) / 4;
  std::erase_if(loudnesses, [&](float loudness) { return loudness < gate; });
  float energy = 0;
  for (float loudness : loudnesses) energy += loudness * loudness;
  return std::max(std::sqrt(energy / loudnesses.size()) / 2, 1e-6f);
}

Stereo MixParts(const std::map<int, Part>& parts) {
  const int bass = BassChannel(parts);
  Stereo mix;
  Samples hall;
  float side = 1;
  for (const auto& [channel, part] : parts) {
    const Place place = channel == parts.begin()->first ? kMelody
                        : channel == kDrumChannel       ? kDrums
                        : channel == bass               ? kBass
                                                        : kHarmony;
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
  const auto& lengths = score.trackSeconds;
  if (lengths.empty() || lengths.front() <= 0) throw ContentError(file, "the tune is silent");
  if (std::ranges::max(lengths) != std::ranges::min(lengths)) {
    throw ContentError(file, fmt::format("the voices do not end together: they take {:.1f} s",
                                         fmt::join(lengths, ", ")));
  }

  Stereo loop = MixParts(PartsByChannel(score));
  for (Samples* side : {&loop.left, &loop.right}) FoldLoop(*side, SamplesIn(lengths.front()));
  const float peak = std::max(Peak(loop.left), Peak(loop.right));
  const float gain = std::min(kMusicLoudness / LoudnessWhilePlaying(loop), kHighestPeak / peak);
  for (Samples* side : {&loop.left, &loop.right}) Scale(*side, gain);
  return loop;
}

}  // namespace quandrel::bake
