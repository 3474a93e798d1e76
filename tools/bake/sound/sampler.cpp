#include "bake/sound/sampler.h"

#include <fluidsynth.h>
#include <fmt/core.h>

#include <filesystem>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>

namespace quandrel::bake {
namespace {

namespace fs = std::filesystem;

constexpr double kLongestRelease = 4;

const char* PathOf(SoundFont font) {
  return font == SoundFont::Instruments ? "/usr/share/sounds/sf2/FluidR3_GM.sf2"
                                        : "/usr/share/sounds/sf2/FluidR3_GS.sf2";
}

// The library sets up its tables, unguarded, when the first synthesizer is made. Its synthesizers
// also share a cache of the samples that they have read, which several threads at once put out of
// step: an instrument is freed that the cache no longer holds. So whatever reads or frees samples
// holds this: making a synthesizer, changing a program and deleting the synthesizer.
std::mutex& LibraryMutex() {
  static std::mutex mutex;
  return mutex;
}

void DeleteGuarded(fluid_synth_t* synth) {
  const std::lock_guard lock(LibraryMutex());
  delete_fluid_synth(synth);
}

class Synthesizer {
 public:
  explicit Synthesizer(SoundFont font) {
    const std::lock_guard lock(LibraryMutex());
    for (int level : {FLUID_WARN, FLUID_INFO}) fluid_set_log_function(level, nullptr, nullptr);
    _settings.reset(new_fluid_settings());
    fluid_settings_setnum(_settings.get(), "synth.sample-rate", kSampleRate);
    for (const char* off : {"synth.reverb.active", "synth.chorus.active", "synth.lock-memory"}) {
      fluid_settings_setint(_settings.get(), off, 0);
    }
    // Reads only the instruments that are played, not 140 MB for each sound.
    fluid_settings_setint(_settings.get(), "synth.dynamic-sample-loading", 1);
    fluid_settings_setint(_settings.get(), "synth.polyphony", 96);
    _synth.reset(new_fluid_synth(_settings.get()));

    if (fluid_synth_sfload(_synth.get(), PathOf(font), /*reset_presets=*/0) == FLUID_FAILED) {
      throw std::runtime_error(fmt::format("cannot load {}: run scripts/setup", PathOf(font)));
    }
  }

  void Send(const MidiEvent& event) {
    fluid_synth_t* synth = _synth.get();
    const auto& [seconds, kind, channel, first, second] = event;
    switch (kind) {
      case MidiEvent::NoteOn: fluid_synth_noteon(synth, channel, first, second); break;
      case MidiEvent::NoteOff: fluid_synth_noteoff(synth, channel, first); break;
      case MidiEvent::Control: fluid_synth_cc(synth, channel, first, second); break;
      case MidiEvent::Program: {
        const std::lock_guard lock(LibraryMutex());
        fluid_synth_program_change(synth, channel, first);
        break;
      }
      case MidiEvent::Bend: fluid_synth_pitch_bend(synth, channel, second << 7 | first); break;
    }
  }

  void RenderUntil(double seconds, Stereo& sound) {
    const size_t start = sound.left.size(), end = SamplesIn(seconds);
    if (end <= start) return;
    sound.left.resize(end);
    sound.right.resize(end);
    fluid_synth_write_float(_synth.get(), static_cast<int>(end - start), &sound.left[start], 0, 1,
                            &sound.right[start], 0, 1);
  }

  bool IsSounding() const { return fluid_synth_get_active_voice_count(_synth.get()) > 0; }

 private:
  template <class T>
  using Owned = std::unique_ptr<T, void (*)(T*)>;

  Owned<fluid_settings_t> _settings{nullptr, delete_fluid_settings};
  Owned<fluid_synth_t> _synth{nullptr, DeleteGuarded};
};

}  // namespace

Stereo Perform(const std::vector<MidiEvent>& events, SoundFont font) {
  Stereo sound;
  if (events.empty()) return sound;
  Synthesizer synthesizer(font);
  synthesizer.Send({0, MidiEvent::Program, events.front().channel, 0});
  for (const MidiEvent& event : events) {
    synthesizer.RenderUntil(event.seconds, sound);
    synthesizer.Send(event);
  }
  for (double tail = 0.1; tail < kLongestRelease && synthesizer.IsSounding(); tail += 0.1) {
    synthesizer.RenderUntil(events.back().seconds + tail, sound);
  }
  return sound;
}

Samples ToMono(const Stereo& sound) {
  Samples mono = sound.left;
  MixInto(mono, sound.right);
  return mono;
}

std::string SamplerVersion() {
  std::string version = fmt::format("FluidSynth {}", fluid_version_str());
  // The fonts have no version of their own, but a new one is another file.
  for (const SoundFont font : {SoundFont::Instruments, SoundFont::Effects}) {
    std::error_code error;
    const auto time = fs::last_write_time(PathOf(font), error).time_since_epoch().count();
    const auto size = fs::file_size(PathOf(font), error);
    version += error ? fmt::format(", no {}", PathOf(font))
                     : fmt::format(", {} of {} bytes from {}", PathOf(font), size, time);
  }
  return version;
}

}  // namespace quandrel::bake
