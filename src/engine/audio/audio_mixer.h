#pragma once

#include <array>
#include <cmath>
#include <memory>

#include "engine/audio/sound.h"
#include "engine/base/enum.h"
#include "engine/base/per_engine.h"
#include "engine/scene/event.h"

namespace quandrel {

class AudioSource;

NAMED_ENUM(AudioGroup, Sfx, Bgm);

// One playing of a sound, from its first sample.
struct Playback {
  enum class State { Playing, Finished, Stopped };

  Sound sound;
  Ref<AudioSource> source;
  State state = State::Playing;
};

// Where all sources meet: the level of each group, and news of what starts to sound.
class AudioMixer : public PerEngine<AudioMixer> {
 public:
  static constexpr float kSilenceDecibels = -80;

  static float Decibels(AudioGroup group) { return Current()._decibels[Index(group)]; }
  static void SetDecibels(AudioGroup group, float level) {
    Current()._decibels[Index(group)] = level;
  }
  static float Gain(AudioGroup group) {
    return Decibels(group) <= kSilenceDecibels ? 0 : std::pow(10.f, Decibels(group) / 20);
  }

  Event<std::shared_ptr<const Playback>> onStarted;

 private:
  static size_t Index(AudioGroup group) { return static_cast<size_t>(group); }

  std::array<float, 2> _decibels{};
};

}  // namespace quandrel
